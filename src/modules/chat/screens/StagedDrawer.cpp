/*
 * Shows the staged prompts as a scrolling list and reports which one the user wants back or gone.
 * Opening copies the prompts and hands the windowed stack a builder, which makes each row from the
 * copy when the stack asks for it. A row's click becomes an event carrying the prompt's index; the
 * drawer itself does not change the list, so its owner must open it again with the new prompts.
 * Closing drops both the copy and the builder.
 */
#include "modules/chat/screens/StagedDrawer.h"

#include <algorithm>

#include "base/Utf16.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/HyperlinkButton.h"
#include "tirsane/controls/Label.h"
#include "tirsane/data/WindowedStack.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/scene/KeyEvent.h"
#include "tirsane/theme/ColorTokens.h"

namespace modules::chat {

using tirsane::gfx::Rect;

StagedDrawer::StagedDrawer()
    : title_(std::make_shared<tirsane::Label>()),
      scroll_(std::make_shared<tirsane::ScrollView>()),
      rows_(std::make_shared<tirsane::WindowedStack>()) {
  SetCornerRadius(10);
  title_->SetText("Staged prompts");
  title_->SetFontSize(11);
  title_->SetBold(true);
  rows_->SetSpacing(4);
  rows_->SetPadding(8);
  rows_->SetStretchCross(true);
  scroll_->SetContent(rows_);
  AddChild(title_);
  AddChild(scroll_);
}

std::string StagedDrawer::LabelFor(const std::string& prompt) {
  std::string line = prompt;
  std::replace(line.begin(), line.end(), '\r', ' ');
  std::replace(line.begin(), line.end(), '\n', ' ');
  // The limit counts UTF-16 units, not bytes, so accented or Asian text is not cut early.
  std::u16string units = base::Utf8ToUtf16(line);
  if (units.size() <= 52) return line;
  // If an emoji fills units 51 and 52, unit 52 is its low half, so the cut moves back to 51 and
  // the whole emoji goes.
  std::size_t cut = 52;
  // Never split a surrogate pair.
  if (base::IsLowSurrogate(units[cut])) --cut;
  return base::Utf16ToUtf8(units.substr(0, cut)) + "…";
}

void StagedDrawer::Open(const std::vector<std::string>& prompts) {
  CheckDrawThread();
  // Only a closed drawer starts at the top. This must run before open_ is set below.
  if (!open_) scroll_->SetScrollOffset(0);
  // The copy must be in place before SetItems, because the builder reads prompts_ by index, then
  // and later while scrolling.
  prompts_ = prompts;
  rows_->SetItems(
      prompts_.size(), [](std::size_t) { return 26.0f; },
      [this](std::size_t index, std::shared_ptr<tirsane::UiElement>) {
        CheckDrawThread();
        return BuildRow(index);
      });
  // Three prompts give 28 * 3 + 44 = 128.
  preferredHeight_ = 28 * static_cast<float>(prompts_.size()) + 44;
  open_ = true;
}

void StagedDrawer::Close() {
  CheckDrawThread();
  open_ = false;
  prompts_.clear();
  // Replaces the builder as well as the count, so nothing left in the stack can index the emptied
  // prompts_.
  rows_->SetItems(
      0, [](std::size_t) { return 26.0f; },
      [](std::size_t, std::shared_ptr<tirsane::UiElement>) { return std::shared_ptr<tirsane::UiElement>(); });
}

std::shared_ptr<tirsane::UiElement> StagedDrawer::BuildRow(std::size_t index) {
  auto row = std::make_shared<StagedRow>(LabelFor(prompts_[index]));
  // The index is the prompt's place in the list last given to Open. It is fixed in the row's
  // handlers, so rows must be rebuilt when the list changes. The handlers hold a bare this and
  // must not fire after the drawer is gone.
  const int at = static_cast<int>(index);
  row->Restored.Subscribe([this, at] { Restore.Invoke(at); });
  row->Removed.Subscribe([this, at] { Remove.Invoke(at); });
  return row;
}

bool StagedDrawer::OnDescendantKeyDown(const tirsane::KeyEvent& e) {
  // Escape with a modifier, or with the drawer already closed, goes on to the base panel.
  if (e.Key == tirsane::Key::Escape && e.Modifiers == tirsane::KeyModifiers::None && open_) {
    Close();
    return true;
  }
  return tirsane::Panel::OnDescendantKeyDown(e);
}

tirsane::gfx::Color StagedDrawer::ResolveBackground(const tirsane::ColorTokens& colors) const {
  return Background().value_or(colors.Surface);
}

void StagedDrawer::Layout() {
  const auto& b = Bounds();
  // The scroll view starts 18 below the top, and the stack's padding of 8 puts the first row at
  // 26. In a drawer lower than 18 the top is held at the bottom edge, so the rectangle never turns
  // inside out.
  Place(*title_, Rect::FromXYWH(b.Left + 10, b.Top + 8, b.Width() - 20, 14));
  // The stack's own padding stands the first row at the title's foot; the scroll view keeps the rows
  // inside the panel.
  Place(*scroll_, Rect::FromLTRB(b.Left, std::min(b.Bottom, b.Top + 26 - 8), b.Right, b.Bottom));
  tirsane::Panel::Layout();
}

StagedDrawer::StagedRow::StagedRow(const std::string& label)
    : link_(std::make_shared<tirsane::HyperlinkButton>()), discard_(std::make_shared<tirsane::Button>()) {
  SetBounds(Rect::FromXYWH(0, 0, 0, 26));
  link_->SetText(label);
  link_->SetFontSize(11.5f);
  discard_->SetText("×");
  discard_->SetVariant(tirsane::ButtonVariant::Subtle);
  discard_->SetFontSize(13);
  discard_->SetTooltip("Discard");
  link_->Clicked.Subscribe([this] { Restored.Invoke(); });
  discard_->Clicked.Subscribe([this] { Removed.Invoke(); });
  AddChild(link_);
  AddChild(discard_);
}

void StagedDrawer::StagedRow::Layout() {
  const auto& b = Bounds();
  // The link ends 36 short of the right edge and the button starts 30 short of it, which leaves a
  // gap of 6. The row is built with width 0, so the link's width is held at zero or more.
  Place(*link_, Rect::FromXYWH(b.Left + 4, b.Top + 4, std::max(0.0f, b.Width() - 40), 16));
  Place(*discard_, Rect::FromXYWH(b.Right - 30, b.Top + 2, 22, 22));
  tirsane::Panel::Layout();
}

}  // namespace modules::chat
