/*
 * Holds one pending approval and shows its question until a button answers it, Clear drops it or
 * Ask replaces it. Whether approval_ is set decides what is seen: Layout gives the children room
 * and OnDraw adds the border while it is held. Ask and Clear therefore end in Layout after
 * changing it.
 */
#include "modules/chat/screens/workflows/WorkflowApprovalCard.h"

#include <algorithm>

#include "modules/chat/contracts/ChatApproval.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/icons/Icon.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {

using tirsane::gfx::Rect;

WorkflowApprovalCard::WorkflowApprovalCard()
    : icon_(std::make_shared<tirsane::Icon>()),
      title_(std::make_shared<tirsane::Label>()),
      detail_(std::make_shared<tirsane::TextBlock>()),
      approve_(std::make_shared<tirsane::Button>()),
      deny_(std::make_shared<tirsane::Button>()) {
  SetCornerRadius(6);
  icon_->SetGlyph(tirsane::IconGlyph::Check);
  icon_->SetStrokeWidth(1.6f);
  title_->SetFontSize(12.5f);
  title_->SetBold(true);
  detail_->SetFontSize(11.5f);
  approve_->SetText("Approve");
  approve_->SetVariant(tirsane::ButtonVariant::Primary);
  deny_->SetText("Deny");
  deny_->SetVariant(tirsane::ButtonVariant::Secondary);
  approve_->Clicked.Subscribe([this] { Decide(true); });
  deny_->Clicked.Subscribe([this] { Decide(false); });
  AddChild(icon_);
  AddChild(title_);
  AddChild(detail_);
  AddChild(approve_);
  AddChild(deny_);
}

void WorkflowApprovalCard::Ask(std::string title, std::shared_ptr<ChatApproval> approval,
                               std::string detail) {
  CheckDrawThread();
  approval_ = std::move(approval);
  title_->SetText(std::move(title));
  detail_->SetText(std::move(detail));
  Layout();
}

void WorkflowApprovalCard::Clear() {
  CheckDrawThread();
  approval_.reset();
  title_->SetText(std::string());
  detail_->SetText(std::string());
  Layout();
}

// Both buttons end here. The local copy keeps the approval alive past Clear, which drops the
// member, and a second click finds nothing held and returns.
void WorkflowApprovalCard::Decide(bool approved) {
  const auto approval = approval_;
  if (!approval) return;
  if (approved)
    approval->Approve();
  else
    approval->Deny();
  // Cleared before Decided is raised: a listener may call Ask with the next question, which a
  // later Clear would wipe.
  Clear();
  Decided.Invoke(approved);
}

void WorkflowApprovalCard::Layout() {
  SetBackground(tirsane::Theme::Current()->Colors.Surface);
  const Rect b = Bounds();
  if (approval_) {
    const float x = b.Left + 12;
    const float y = b.Top + 12;
    const float w = std::max(0.0f, b.Right - b.Left - 24);
    Place(*icon_, Rect::FromXYWH(x, y + 1, 14, 14));
    // The title starts 20 in, past the 14 wide icon and a gap of 6. In a card 300 wide, w is 276
    // and the title gets 256.
    Place(*title_, Rect::FromXYWH(x + 20, y, std::max(0.0f, w - 20), 18));
    Place(*detail_, Rect::FromXYWH(x, y + 24, w, 34));
    Place(*approve_, Rect::FromXYWH(x, y + 64, 84, 28));
    Place(*deny_, Rect::FromXYWH(x + 92, y + 64, 66, 28));
  } else {
    // With nothing to ask, each child gets an empty rectangle, so no button keeps an area from the
    // last question.
    for (const auto& child : Children()) Place(*child, Rect{});
  }
  tirsane::Panel::Layout();
}

void WorkflowApprovalCard::OnDraw(tirsane::gfx::Canvas& canvas) {
  tirsane::Panel::OnDraw(canvas);
  if (!approval_) return;
  const Rect b = Bounds();
  // Drawn half a unit inside the bounds, so the whole of the 1 wide stroke stays within the card.
  canvas.DrawRoundRect(b.Inflate(-0.5f, -0.5f), 6, 6,
                       tirsane::gfx::StrokePaint(tirsane::Theme::Current()->Colors.StatusNew, 1));
}

}  // namespace modules::chat
