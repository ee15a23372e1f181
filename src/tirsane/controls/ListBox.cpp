/*
 * Shows strings as row elements in a stack inside a scroll view and tracks one selected index.
 * Clicks and keys both go through SetSelectedIndex, which clamps, raises the event and scrolls. A
 * row holds just a pointer to the list and an index, and reads text and selection when it draws.
 * Layout makes the rows again when their number differs from the items, detaching the old ones
 * first so that they stop using the list.
 */
#include "tirsane/controls/ListBox.h"

#include <algorithm>

#include "tirsane/controls/detail/ListChrome.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/text/GlyphFallback.h"
#include "tirsane/theme/HoverFill.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

// One item's row; it reads its text from the owner when it draws.
class ListBox::ItemRow : public UiElement {
 public:
  ItemRow(ListBox& owner, std::int32_t index) : owner_(&owner), index_(index) {}

  // The scene may hold on to a row a moment past its list (hover, capture).
  void Detach() { Assign(owner_, nullptr); }

  void OnClick() override {
    if (owner_) owner_->SetSelectedIndex(index_);
  }

  void OnDraw(gfx::Canvas& canvas) override {
    // Items can shrink before the next Layout, which leaves rows whose index is past the end; they
    // draw nothing.
    if (!owner_ || index_ >= static_cast<std::int32_t>(owner_->items_.size())) return;
    auto theme = Theme::Current();
    const ColorTokens& colors = theme->Colors;
    const bool enabled = IsEffectivelyEnabled();
    const bool selected = owner_->selectedIndex_ == index_;
    const gfx::Rect& b = Bounds();
    gfx::Paint fill = gfx::FillPaint(gfx::Colors::Black);  // coloured at each use
    if (selected) {
      fill.Color = enabled ? colors.Accent : colors.AccentDisabled;
      canvas.DrawRoundRect(b, 5, 5, fill);
    } else if (IsHovered() && enabled) {
      fill.Color = detail::HoverFill(*theme);
      canvas.DrawRoundRect(b, 5, 5, fill);
    }
    gfx::Font font = theme->Typography.Font(owner_->fontSize_);
    const gfx::FontMetrics metrics = font.Metrics();
    gfx::Paint ink = gfx::FillPaint(!enabled   ? colors.TextDisabled
                                    : selected ? colors.TextOnAccent
                                               : colors.Text);
    GlyphFallback::Draw(canvas, owner_->items_[static_cast<std::size_t>(index_)], b.Left + 10,
                        b.MidY() - (metrics.Ascent + metrics.Descent) / 2, gfx::TextAlign::Left, font, ink);
  }

 private:
  // Not owned. Null once detached, after which clicking and drawing do nothing.
  ListBox* owner_;
  std::int32_t index_;
};

ListBox::ListBox() {
  SetIsFocusable(true);
  SetCornerRadius(8);
  stack_ = std::make_shared<StackPanel>();
  // EnsureSelectedVisible places row i at padding plus i times the row height, so spacing between
  // rows would make it scroll to the wrong place.
  stack_->SetSpacing(0);
  stack_->SetPadding(4);
  stack_->SetStretchCross(true);
  stack_->SetAutoSize(true);
  scrollView_ = std::make_shared<ScrollView>();
  scrollView_->SetScrollSpeed(40);
  scrollView_->SetCornerRadius(8);
  scrollView_->SetContent(stack_);
  AddChild(scrollView_);
}

ListBox::~ListBox() {
  // The cast holds because Layout adds nothing but ItemRow objects to the stack.
  for (const auto& row : stack_->Children()) static_cast<ItemRow&>(*row).Detach();
}

void ListBox::SetSelectedIndex(std::int32_t value) {
  CheckDrawThread();
  // With 3 items, 7 becomes 2 and -5 becomes -1. The size is made signed before 1 is subtracted,
  // so an empty list gives the range -1 to -1 instead of wrapping.
  const std::int32_t clamped = std::clamp(value, -1, static_cast<std::int32_t>(items_.size()) - 1);
  if (clamped == selectedIndex_) return;
  selectedIndex_ = clamped;
  // The index is stored before the event is raised, so a handler that reads SelectedIndex gets the
  // new value. If a handler selects something else, the scroll below follows that later choice.
  SelectionChanged.Invoke(selectedIndex_);
  EnsureSelectedVisible();
}

std::optional<std::string> ListBox::SelectedItem() const {
  // Items can be edited in place without touching the selected index, so it may lie past the end
  // here.
  if (selectedIndex_ < 0 || selectedIndex_ >= static_cast<std::int32_t>(items_.size())) return std::nullopt;
  return items_[static_cast<std::size_t>(selectedIndex_)];
}

void ListBox::EnsureSelectedVisible(bool withPadding) {
  CheckDrawThread();
  // Rows are made in Layout; until an index has its row there is nothing to scroll to.
  if (selectedIndex_ < 0 || static_cast<std::size_t>(selectedIndex_) >= stack_->Children().size()) return;
  const gfx::Rect& view = scrollView_->Bounds();
  const float padding = stack_->Padding();
  // The row's top after scrolling: view top 100, offset 50, padding 4, index 3 and row height 28
  // give 100 - 50 + 4 + 84 = 138.
  const float top =
      view.Top - scrollView_->ScrollOffset() + padding + static_cast<float>(selectedIndex_) * rowHeight_;
  const float margin = withPadding ? padding : 0;
  scrollView_->ScrollIntoView(
      gfx::Rect::FromLTRB(view.Left, top - margin, view.Right, top + rowHeight_ + margin));
}

void ListBox::Layout() {
  if (stack_->Children().size() != items_.size()) {
    for (const auto& row : stack_->Children()) static_cast<ItemRow&>(*row).Detach();
    stack_->ClearChildren();
    for (std::size_t i = 0; i < items_.size(); ++i) {
      auto row = std::make_shared<ItemRow>(*this, static_cast<std::int32_t>(i));
      row->SetBounds(gfx::Rect::FromXYWH(0, 0, 0, rowHeight_));
      stack_->AddChild(std::move(row));
    }
  }
  Place(*scrollView_, Bounds());
  scrollView_->SetPlacedThisFrame(true);
  UiElement::Layout();
}

gfx::Color ListBox::ResolveBackground(const ColorTokens& colors) const {
  return detail::ListBackground(*this, Background(), colors);
}

void ListBox::OnDraw(gfx::Canvas& canvas) {
  Panel::OnDraw(canvas);
  detail::DrawListBorder(canvas, *this, CornerRadius());
}

bool ListBox::OnKeyDown(const KeyEvent& e) {
  if (items_.empty()) return false;
  std::optional<int> target = detail::ListKeyTarget(e.Key, static_cast<int>(items_.size()), selectedIndex_);
  if (!target) return false;
  // A key that yields a target counts as handled even when the selection is already there.
  SetSelectedIndex(*target);
  return true;
}

}  // namespace tirsane
