/*
 * Shows a tool approval as a question over two buttons, or over a result line once it is decided.
 * The buttons pass the decision to the shared ChatApproval and then raise Answered; they change
 * nothing on the card themselves. Layout reads the approval each time, switches between the two
 * states and sets the card's height from what it placed.
 */
#include "modules/chat/screens/ApprovalView.h"

#include <algorithm>

#include "modules/chat/contracts/ChatApproval.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/theme/ColorTokens.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {

using tirsane::gfx::Rect;

// The approval must not be null: its question is read here, once, and its flags at each layout.
ApprovalView::ApprovalView(std::shared_ptr<ChatApproval> approval)
    : approval_(std::move(approval)),
      question_(std::make_shared<tirsane::TextBlock>()),
      approve_(std::make_shared<tirsane::Button>()),
      deny_(std::make_shared<tirsane::Button>()),
      result_(std::make_shared<tirsane::TextBlock>()) {
  SetCornerRadius(8);
  question_->SetFontSize(12);
  question_->SetText(approval_->Question());
  approve_->SetText("Approve");
  // Reached from the composer in one key: Tab there comes straight here while the card waits.
  SetTooltip("Tab from the composer reaches Approve and Deny");
  approve_->SetVariant(tirsane::ButtonVariant::Primary);
  deny_->SetText("Deny");
  deny_->SetVariant(tirsane::ButtonVariant::Secondary);
  result_->SetFontSize(11);
  // The result line is 14 high: a line of 11 px text keeps that height rather than its usual 15.4, and
  // its glyphs, centred in it, still fit.
  result_->SetLineSpacing(14.0f / 11.0f);
  // The approval is told before Answered is raised, so a handler finds the decision already made.
  approve_->Clicked.Subscribe([this] {
    approval_->Approve();
    Answered.Invoke();
  });
  deny_->Clicked.Subscribe([this] {
    approval_->Deny();
    Answered.Invoke();
  });
  AddChild(question_);
  AddChild(approve_);
  AddChild(deny_);
  AddChild(result_);
}

tirsane::gfx::Color ApprovalView::ResolveBackground(const tirsane::ColorTokens& colors) const {
  return Background().value_or(colors.Accent.WithAlpha(20));
}

void ApprovalView::Layout() {
  const Rect b = Bounds();
  // The height of wrapped text depends on its width, so the question is first laid out at the full
  // width and then placed again at its measured height, never under 16.
  Place(*question_, Rect::FromXYWH(b.Left, b.Top + 10, b.Width(), 16));
  question_->Layout();
  const float questionHeight = std::max(16.0f, question_->SizeRequest().Height);
  Place(*question_, Rect::FromXYWH(b.Left, b.Top + 10, b.Width(), questionHeight));
  const float a = b.Top + 10 + questionHeight + 6;
  float bottom;
  if (!approval_->Decided()) {
    Place(*approve_, Rect::FromXYWH(b.Left + 10, a, 84, 26));
    Place(*deny_, Rect::FromXYWH(b.Left + 102, a, 70, 26));
    approve_->SetIsVisible(true);
    deny_->SetIsVisible(true);
    result_->SetIsVisible(false);
    // The hidden part gets an empty rectangle, so it keeps no bounds from the other state.
    Place(*result_, Rect{});
    bottom = a + 26;
  } else {
    approve_->SetIsVisible(false);
    deny_->SetIsVisible(false);
    Place(*approve_, Rect{});
    Place(*deny_, Rect{});
    const auto& colors = tirsane::Theme::Current()->Colors;
    const bool approved = approval_->Approved();
    result_->SetText(approved ? "● approved" : "× denied");
    result_->SetColor(approved ? colors.StatusPassText : colors.StatusFail);
    result_->SetIsVisible(true);
    Place(*result_, Rect::FromXYWH(b.Left, a, b.Width(), 14));
    bottom = a + 14;
  }
  // With a one-line question 16 high, the undecided card is 10 + 16 + 6 + 26 + 10 = 68 high, and
  // the decided one 56.
  SelfSize(*this, Rect::FromXYWH(b.Left, b.Top, b.Width(), bottom + 10 - b.Top));
  tirsane::Panel::Layout();
}

}  // namespace modules::chat
