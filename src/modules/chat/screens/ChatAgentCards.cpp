/*
 * Builds and draws the pieces the agents page is made of: a bordered box, a small text chip, a
 * card for one agent and a tick row for one project. The card and the tick row create their child
 * controls once in the constructor from a copied row of data, and their Layout then gives each
 * child a rectangle from the current bounds. Input flows outwards as events: presses and keys end
 * in Clicked, while menu items and the "off" chip raise ActionRequested. Widths come from
 * ChatTextWidth with the font sizes the labels were given, so the two must agree.
 */
#include "modules/chat/screens/ChatAgentCards.h"

#include <algorithm>

#include "modules/chat/screens/ChatActivityBlock.h"
#include "modules/chat/screens/ChatTextWidth.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/CheckBox.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/MenuItem.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/Paint.h"
#include "tirsane/icons/Icon.h"
#include "tirsane/scene/KeyEvent.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {
namespace {

using tirsane::gfx::Rect;

// The colour is resolved by the caller when the label is made and stays with it until the label is
// built again.
std::shared_ptr<tirsane::Label> CardLabel(std::string text, float size, tirsane::gfx::Color color) {
  auto label = std::make_shared<tirsane::Label>();
  label->SetText(std::move(text));
  label->SetFontSize(size);
  label->SetColor(color);
  return label;
}

}  // namespace

// Padding is zero because the owner positions the children itself, with the insets already counted
// in its own coordinates.
BorderedSurface::BorderedSurface() {
  SetCornerRadius(8);
  SetPadding(0);
}

ChatAgentsPage::ScopeChip::ScopeChip(std::string text, bool filled, bool square)
    : text_(std::move(text)), filled_(filled), square_(square) {
  SetCursor(tirsane::CursorType::Hand);
}

// Adds 7 units of room on either side of the centred text: text 20 wide gives a chip 34 wide.
float ChatAgentsPage::ScopeChip::MeasuredWidth() const {
  return ChatTextWidth(text_, 9.5f) + 14;
}

void ChatAgentsPage::ScopeChip::OnDraw(tirsane::gfx::Canvas& canvas) {
  const auto& colors = tirsane::Theme::Current()->Colors;
  const Rect& b = Bounds();
  // A round chip takes half its height as radius, so a chip 15 high gets 7.5 and its ends become
  // half circles.
  const float radius = square_ ? 3.0f : b.Height() / 2;
  if (filled_) canvas.DrawRoundRect(b, radius, radius, tirsane::gfx::FillPaint(colors.ControlDisabled));
  canvas.DrawRoundRect(b, radius, radius, tirsane::gfx::StrokePaint(colors.Border, 1));
  // Text is drawn from its baseline, so it is lowered from the middle by 0.36 of the font size to
  // look centred. In a chip 15 high that is 7.5 + 3.42 = 10.92 below the top.
  const float baseline = b.Top + b.Height() / 2 + 0.36f * 9.5f;
  canvas.DrawText(text_, b.Left + b.Width() / 2, baseline, tirsane::gfx::TextAlign::Center,
                  tirsane::Theme::Current()->Typography.Font(9.5f),
                  tirsane::gfx::FillPaint(colors.TextMuted));
}

void ChatAgentsPage::ScopeChip::OnClick() {
  Clicked.Invoke();
}

// The parameter is moved into row_ first, so the body reads row_ and not row. Which children exist
// depends on the row: off_ stays null for an enabled agent and summary_ stays null when both Note
// and Summary are empty, and Layout tests both pointers for that reason.
ChatAgentsPage::AgentCard::AgentCard(ChatAgentRow row, bool selected)
    : row_(std::move(row)), selected_(selected), icon_(std::make_shared<tirsane::Icon>()) {
  const auto& colors = tirsane::Theme::Current()->Colors;
  SetCornerRadius(8);
  // A stop of its own: Tab reaches the card, and the list's keys move between cards.
  SetIsFocusable(true);
  icon_->SetGlyph(tirsane::IconGlyph::Agent);
  icon_->SetStrokeWidth(1.6f);
  // The icon takes no hits, so a press on it lands on the card.
  icon_->SetIsHitTestVisible(false);
  AddChild(icon_);
  name_ = CardLabel(row_.Name, 12.5f, row_.Enabled ? colors.Text : colors.TextMuted);
  AddChild(name_);
  if (!row_.Enabled) {
    off_ = std::make_shared<ScopeChip>("off", true, true);
    off_->Clicked.Subscribe([this] { ActionRequested.Invoke(ChatAgentAction::ToggleEnabled); });
    AddChild(off_);
  }
  scope_ = std::make_shared<ScopeChip>(row_.Scope, false, false);
  AddChild(scope_);
  // A note wins over the summary, and only a note sets the tooltip. HeightOf applies the same
  // "either one is present" test, so the two conditions have to change together.
  if (!row_.Note.empty()) {
    summary_ = CardLabel(row_.Note, 10.5f, colors.StatusWarnText);
    SetTooltip(row_.Note);
    AddChild(summary_);
  } else if (!row_.Summary.empty()) {
    summary_ = CardLabel(row_.Summary, 10.5f, colors.TextMuted);
    AddChild(summary_);
  }
  meta_ = CardLabel(row_.Meta, 10.5f, colors.TextDisabled);
  AddChild(meta_);
  overflow_ = std::make_shared<tirsane::Button>();
  overflow_->SetGlyph(tirsane::IconGlyph::More);
  overflow_->SetVariant(tirsane::ButtonVariant::Subtle);
  overflow_->Clicked.Subscribe([this] { ShowOverflow(); });
  AddChild(overflow_);
}

void ChatAgentsPage::AgentCard::SetSelected(bool selected) {
  Assign(selected_, selected);
}

// Static and free of any scene, so the titles can be read without opening the menu. Both toggle
// titles carry the same action; only the wording follows row.Enabled.
std::vector<std::pair<std::string, ChatAgentAction>> ChatAgentsPage::AgentCard::OverflowItems(
    const ChatAgentRow& row) {
  return {{"Edit", ChatAgentAction::Edit},
          {"Duplicate", ChatAgentAction::Duplicate},
          {row.Enabled ? "Turn off" : "Turn on", ChatAgentAction::ToggleEnabled},
          {"Delete", ChatAgentAction::Delete}};
}

void ChatAgentsPage::AgentCard::ShowOverflow() {
  CheckDrawThread();
  auto* scene = Scene();
  if (!scene) return;
  std::vector<std::shared_ptr<tirsane::MenuItem>> items;
  for (const auto& [title, action] : OverflowItems(row_)) {
    auto item = std::make_shared<tirsane::MenuItem>(title);
    // The action is copied into the lambda because the list being looped over is gone by the time
    // an item is clicked.
    item->Clicked.Subscribe([this, action = action] {
      CheckDrawThread();
      ActionRequested.Invoke(action);
    });
    items.push_back(item);
  }
  const Rect b = overflow_->Bounds();
  scene->OpenContextMenu(items, {b.Left, b.Bottom + 4});
}

tirsane::gfx::Color ChatAgentsPage::AgentCard::ResolveBackground(const tirsane::ColorTokens& colors) const {
  return colors.Surface;
}

// Places the children from left to right on the title line, then the summary and meta below. With
// a name 60 wide, the name ends at l + 100 and the next chip starts at l + 108; an "off" chip 30
// wide moves the scope chip to l + 144.
void ChatAgentsPage::AgentCard::Layout() {
  const Rect& b = Bounds();
  const float l = b.Left;
  const float t = b.Top;
  Place(*icon_, Rect::FromLTRB(l + 12, t + 10, l + 32, t + 30));
  Place(*overflow_, Rect::FromLTRB(b.Right - 32, t + 10, b.Right - 12, t + 30));
  const float nameRight = l + 40 + ChatTextWidth(row_.Name, 12.5f);
  Place(*name_, Rect::FromLTRB(l + 40, t + 10, nameRight, t + 27));
  float x = nameRight + 8;
  if (off_) {
    Place(*off_, Rect::FromLTRB(x, t + 11, x + off_->MeasuredWidth(), t + 26));
    x += off_->MeasuredWidth() + 6;
  }
  Place(*scope_, Rect::FromLTRB(x, t + 11, x + scope_->MeasuredWidth(), t + 26));
  // Keeps the text column from turning inside out on a narrow card: at a width of 60 the right
  // edge is l + 40 rather than l + 20, which leaves a width of zero.
  const float right = std::max(l + 40, b.Right - 40);
  float metaTop = t + 30;
  if (summary_) {
    // Fitted again from the full text in row_ on every layout, not from the label's already cut
    // text, so a card that grows wider shows more of it.
    summary_->SetText(
        ChatActivityBlock::Fit(row_.Note.empty() ? row_.Summary : row_.Note, 10.5f, right - l - 40));
    Place(*summary_, Rect::FromLTRB(l + 40, t + 30, right, t + 46));
    metaTop = t + 49;
  }
  Place(*meta_, Rect::FromLTRB(l + 40, metaTop, right, metaTop + 14));
  tirsane::Panel::Layout();
}

void ChatAgentsPage::AgentCard::OnDraw(tirsane::gfx::Canvas& canvas) {
  // The base draws first, so that the border lies on top of the fill.
  tirsane::Panel::OnDraw(canvas);
  const auto& colors = tirsane::Theme::Current()->Colors;
  canvas.DrawRoundRect(Bounds(), 8, 8,
                       tirsane::gfx::StrokePaint(selected_ ? colors.Accent : colors.Border, 1));
}

void ChatAgentsPage::AgentCard::OnPointerDown(const tirsane::PointerEvent& e) {
  if (e.Button != tirsane::PointerButton::Left) return;
  // The overflow button has its own click. Without this test, opening the menu would select the
  // card as well.
  if (overflow_->Bounds().Contains(e.Position.X, e.Position.Y)) return;
  Clicked.Invoke();
}

// Presses that land on a child are treated as presses on the card; the position test in
// OnPointerDown is what excludes the overflow button.
void ChatAgentsPage::AgentCard::OnDescendantPointerDown(const tirsane::PointerEvent& e) {
  OnPointerDown(e);
}

// Enter or Space held with a modifier goes to the base class like any other key, so shortcuts
// built on them don't select the card.
bool ChatAgentsPage::AgentCard::OnKeyDown(const tirsane::KeyEvent& e) {
  if ((e.Key != tirsane::Key::Enter && e.Key != tirsane::Key::Space) ||
      e.Modifiers != tirsane::KeyModifiers::None)
    return tirsane::Panel::OnKeyDown(e);
  Clicked.Invoke();
  return true;
}

ChatAgentsPage::ProjectTickRow::ProjectTickRow(const ChatAgentProjectTick& tick)
    : check_(std::make_shared<tirsane::CheckBox>()) {
  check_->SetText(tick.Name);
  // The tick is set before the event is connected, so filling in the initial state is not reported
  // as a change by the user.
  check_->SetIsChecked(tick.Ticked);
  check_->SetFontSize(11.5f);
  check_->CheckedChanged.Subscribe([this](bool value) { CheckedChanged.Invoke(value); });
  AddChild(check_);
  count_ = CardLabel(std::to_string(tick.ChatCount) + (tick.ChatCount == 1 ? " chat" : " chats"), 10.5f,
                     tirsane::Theme::Current()->Colors.TextDisabled);
  AddChild(count_);
}

// The count keeps its full width at the right and the check box gets the remainder, never less
// than zero. In a row 300 wide with cw at 40, the check box spans 12 to 248 and the count 248 to
// 288.
void ChatAgentsPage::ProjectTickRow::Layout() {
  const Rect& b = Bounds();
  const float my = b.Top + b.Height() / 2;
  const float cw = ChatTextWidth(count_->Text(), 10.5f) + 4;
  Place(*check_,
        Rect::FromLTRB(b.Left + 12, my - 9, b.Left + 12 + std::max(0.0f, b.Width() - 24 - cw), my + 9));
  Place(*count_, Rect::FromLTRB(b.Right - 12 - cw, my - 8, b.Right - 12, my + 8));
  tirsane::Panel::Layout();
}

}  // namespace modules::chat
