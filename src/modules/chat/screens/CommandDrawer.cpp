/*
 * Turns a list of label and action pairs into a column of links and runs an action when its link
 * is clicked or Activate is called. Open rebuilds the links, the wanted height and the open flag
 * together, so a row's index is also the index of its item. Keys pressed on a focused row move the
 * focus through FocusRow or raise Dismissed, which leaves the closing to the subscriber.
 */
#include "modules/chat/screens/CommandDrawer.h"

#include <algorithm>

#include "tirsane/controls/HyperlinkButton.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/scene/KeyEvent.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/ColorTokens.h"

namespace modules::chat {

CommandDrawer::CommandDrawer() : rows_(std::make_shared<tirsane::StackPanel>()) {
  SetCornerRadius(10);
  rows_->SetSpacing(2);
  rows_->SetPadding(8);
  AddChild(rows_);
}

void CommandDrawer::Open(std::vector<Item> items) {
  CheckDrawThread();
  items_ = std::move(items);
  rows_->ClearChildren();
  for (std::size_t i = 0; i < items_.size(); ++i) {
    auto link = std::make_shared<tirsane::HyperlinkButton>();
    link->SetText(items_[i].first);
    link->SetFontSize(12);
    link->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 0, 22));
    link->SetHorizontalAlignment(tirsane::Alignment::Start);
    // The link captures its index, not its action, so a click takes the same path as a call to
    // Activate.
    link->Clicked.Subscribe([this, i] { Activate(i); });
    rows_->AddChild(link);
  }
  // Each row counts 22 for the link and 2 for the spacing, plus the padding of 8 above and below:
  // three rows give 88.
  preferredHeight_ = 24 * static_cast<float>(items_.size()) + 16;
  open_ = !items_.empty();
}

std::vector<std::string> CommandDrawer::Labels() const {
  std::vector<std::string> labels;
  for (const auto& item : items_) labels.push_back(item.first);
  return labels;
}

void CommandDrawer::Activate(std::size_t index) {
  CheckDrawThread();
  if (index >= items_.size()) return;
  // The action may replace the rows: run a copy.
  auto action = items_[index].second;
  if (action) action();
}

bool CommandDrawer::FocusRow(std::size_t index) {
  CheckDrawThread();
  const auto& rows = rows_->Children();
  if (rows.empty() || !Scene()) return false;
  // The drawer opened by this key's own frame is shown before its row takes the keys.
  SetIsVisible(open_);
  Scene()->SetFocusByKeyboard(rows[std::min(index, rows.size() - 1)].get());
  return true;
}

std::optional<std::size_t> CommandDrawer::FocusedRow() const {
  const tirsane::UiElement* focused = Scene() ? Scene()->Focused() : nullptr;
  const auto& rows = rows_->Children();
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].get() == focused) return i;
  return std::nullopt;
}

bool CommandDrawer::OnDescendantKeyDown(const tirsane::KeyEvent& e) {
  // A key with a modifier is left unhandled.
  if (e.Modifiers != tirsane::KeyModifiers::None) return false;
  const std::optional<std::size_t> at = FocusedRow();
  if (!at) return false;
  const std::size_t count = rows_->Children().size();
  switch (e.Key) {
    case tirsane::Key::Down:
      return FocusRow((*at + 1) % count);
    case tirsane::Key::Up:
      // Adding count before subtracting keeps the unsigned index from wrapping below zero: with
      // five rows, Up on row 0 gives 4.
      return FocusRow((*at + count - 1) % count);
    case tirsane::Key::Home:
      return FocusRow(0);
    case tirsane::Key::End:
      return FocusRow(count - 1);
    case tirsane::Key::Escape:
      Dismissed.Invoke();
      return true;
    default:
      return false;
  }
}

tirsane::gfx::Color CommandDrawer::ResolveBackground(const tirsane::ColorTokens& colors) const {
  return Background().value_or(colors.Surface);
}

void CommandDrawer::Layout() {
  const auto& b = Bounds();
  // The panel reaches 2 beyond the drawer at top and bottom, so its padding of 8 leaves 6 visible.
  Place(*rows_, tirsane::gfx::Rect::FromLTRB(b.Left, b.Top + 6 - 8, b.Right, b.Bottom - 6 + 8));
  tirsane::Panel::Layout();
}

}  // namespace modules::chat
