/*
 * Implements one grant row of the agent editor and the text form of two of its records. The user's
 * choice lives in wanted_ and usability in the check box's enabled state; IsChecked joins them,
 * and SetChecked and Gate redraw the tick from that result. Clicks go the other way, from the
 * controls to the row's two events.
 */
#include "base/RecordText.h"
#include "base/Text.h"
#include "modules/chat/screens/ChatAgentEditor.h"
#include "tirsane/controls/CheckBox.h"
#include "tirsane/controls/HyperlinkButton.h"
#include "tirsane/controls/Label.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {

using tirsane::gfx::Rect;

std::string ChatAgentSkillTick::ToString() const {
  return base::RecordText("ChatAgentSkillTick")
      .Add("Name", Name)
      .Add("Description", Description)
      .Add("BuiltIn", BuiltIn)
      .Add("Ticked", Ticked)
      .Build();
}

std::string ChatAgentRunnerOption::ToString() const {
  return base::RecordText("ChatAgentRunnerOption")
      .Add("Id", Id)
      .Add("Name", Name)
      .Add("ReachNote", ReachNote.value_or(""))
      .Add("Refusal", Refusal.value_or(""))
      .Build();
}

ChatAgentGrantRow::ChatAgentGrantRow(const ChatToolGrant& grant)
    : grant_(grant),
      check_(std::make_shared<tirsane::CheckBox>()),
      detail_(std::make_shared<tirsane::Label>()),
      link_(std::make_shared<tirsane::HyperlinkButton>()) {
  check_->SetText(grant_.Name);
  check_->SetFontSize(11.5f);
  check_->SetIsChecked(wanted_);
  check_->CheckedChanged.Subscribe([this](bool value) {
    // Stored before the event goes out, so a listener that asks IsChecked gets the new answer.
    wanted_ = value;
    CheckedChanged.Invoke(value);
  });
  detail_->SetText(grant_.Risk);
  detail_->SetFontSize(10.5f);
  link_->SetText("Enable app-wide");
  link_->SetFontSize(10.5f);
  link_->Clicked.Subscribe([this] { EnableAppWideRequested.Invoke(); });
  if (grant_.ApprovalQuestion) SetTooltip(*grant_.ApprovalQuestion);
  AddChild(check_);
  AddChild(detail_);
}

bool ChatAgentGrantRow::IsChecked() const {
  return wanted_ && check_->IsEnabled();
}

void ChatAgentGrantRow::SetChecked(bool value) {
  CheckDrawThread();
  wanted_ = value;
  // Draws the effective state, not value: SetChecked(true) on a disabled row stores true in
  // wanted_ but shows no tick.
  check_->SetIsChecked(IsChecked());
}

bool ChatAgentGrantRow::OffersLink() const {
  // Being a child is the only record of the offer, so no flag can drift from what is shown.
  return link_->Parent() == this;
}

void ChatAgentGrantRow::Gate(const std::string& detail, bool disabled, bool offerLink) {
  CheckDrawThread();
  const auto& colors = tirsane::Theme::Current()->Colors;
  // Has to come before IsChecked is read: when a wanted row becomes usable again, the old disabled
  // state would leave it unticked.
  check_->SetIsEnabled(!disabled);
  // The box shows what is granted: an unusable row keeps its choice for when it is usable again, unticked.
  check_->SetIsChecked(IsChecked());
  detail_->SetText(detail);
  detail_->SetColor(disabled                                ? colors.TextDisabled
                    : base::StartsWith(detail, "read-only") ? colors.TextMuted
                                                            : colors.StatusPassText);
  if (offerLink && !OffersLink())
    AddChild(link_);
  else if (!offerLink)
    RemoveChild(link_.get());
}

void ChatAgentGrantRow::Layout() {
  const Rect& b = Bounds();
  if (b.Width() <= 0 || b.Height() <= 0) {
    for (const auto& child : Children()) Place(*child, Rect{});
  } else {
    const float my = b.Top + b.Height() / 2;
    // Both are centred on the row: with Top 0 and height 30, my is 15, so the check box spans 6 to
    // 24 and the detail 7 to 23.
    Place(*check_, Rect::FromLTRB(b.Left, my - 9, b.Left + 150, my + 9));
    Place(*detail_, Rect::FromLTRB(b.Left + 162, my - 8, b.Left + 382, my + 8));
    if (OffersLink()) Place(*link_, Rect::FromLTRB(b.Right - 110, my - 9, b.Right, my + 9));
  }
  tirsane::Panel::Layout();
}

}  // namespace modules::chat
