#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "tirsane/scene/Panel.h"
#include "tirsane/shell/NavigationDisplayMode.h"
#include "tirsane/shell/NavigationItem.h"

namespace tirsane {

// The vertical rail of destinations at the left of a module shell and of the host shell. Expanded it
// shows icon and caption rows under group headings; compact it shows icons only, with hairlines
// between groups and captions as tooltips. Trailing items can be pinned to the bottom, the run above
// them scrolls when it does not fit, and an optional toggle row at the top flips the mode. The host
// arranges the rail at PreferredWidth. The rail is one Tab stop: the arrow keys, Home and End move the
// keyboard's item (ringed, scrolled into view), and Enter or Space opens it as a click does. The mode
// toggle, when shown, is the first stop of that walk (Up from the first item, or Home), and Enter or
// Space flips the mode there.
class NavigationView : public Panel {
 public:
  using ItemList = std::vector<std::shared_ptr<NavigationItem>>;

  NavigationView();
  ~NavigationView() override;

  // Title above the items, expanded mode only.
  const std::string& Header() const { return header_; }
  void SetHeader(std::string value) { Assign(header_, std::move(value)); }
  // Rows follow the list at the next layout.
  ItemList& Items() {
    CheckDrawThread();
    return items_;
  }
  const ItemList& Items() const { return items_; }
  NavigationDisplayMode DisplayMode() const { return displayMode_; }
  // Raises DisplayModeChanged when the mode changes.
  void SetDisplayMode(NavigationDisplayMode value);
  bool ShowModeToggle() const { return showModeToggle_; }
  void SetShowModeToggle(bool value) { Assign(showModeToggle_, value); }
  // Clicking the selected item deselects it.
  bool AllowDeselect() const { return allowDeselect_; }
  void SetAllowDeselect(bool value) { Assign(allowDeselect_, value); }
  std::int32_t SelectedIndex() const { return selectedIndex_; }
  // Clamped to the items (−1 allowed only with AllowDeselect); a change scrolls the item into view at
  // the next layout and raises SelectionChanged.
  void SetSelectedIndex(std::int32_t value);
  // Trailing items pinned to the bottom of the rail.
  std::int32_t BottomItemCount() const { return bottomItemCount_; }
  void SetBottomItemCount(std::int32_t value) { Assign(bottomItemCount_, value); }
  float ExpandedWidth() const { return expandedWidth_; }
  void SetExpandedWidth(float value) { Assign(expandedWidth_, value); }
  float CompactWidth() const { return compactWidth_; }
  void SetCompactWidth(float value) { Assign(compactWidth_, value); }
  // Row pitch in both modes.
  float ItemHeight() const { return itemHeight_; }
  void SetItemHeight(float value) { Assign(itemHeight_, value); }
  float PreferredWidth() const {
    return displayMode_ == NavigationDisplayMode::Compact ? compactWidth_ : expandedWidth_;
  }
  // Eases towards PreferredWidth, for hosts that animate the rail's column.
  float AnimatedWidth() const { return animatedWidth_; }

  base::Event<NavigationDisplayMode>& DisplayModeChanged() { return displayModeChanged_; }
  base::Event<std::int32_t>& SelectionChanged() { return selectionChanged_; }
  base::Event<std::int32_t>& ItemInvoked() { return itemInvoked_; }

  // What a click on the item's row does: select (or deselect) it, then ItemInvoked in every case.
  void ItemClicked(std::int32_t index);
  // KeyboardIndex while the keys are on the mode toggle.
  static constexpr std::int32_t ToggleKeyboardIndex = -2;
  // The item the keys act on: the selected one until an arrow key moves it; −1 for none,
  // ToggleKeyboardIndex on the mode toggle.
  std::int32_t KeyboardIndex() const { return keyboardIndex_; }

  // Layout results, for hosts and tests: the scrolling run's viewport, its offset and its limit.
  const gfx::Rect& RunViewport() const { return runViewport_; }
  float ScrollOffset() const { return scrollOffset_; }
  float MaxScroll() const { return maxScroll_; }
  struct Heading {
    std::string Text;
    gfx::Rect Bounds;
  };
  const std::vector<Heading>& Headings() const { return headings_; }
  // The row element of an item, or null before the first layout.
  UiElement* RowOf(std::int32_t index) const;
  UiElement* ToggleRowElement() const;

  void Update(float elapsedSeconds) override;
  void Layout() override;
  void Draw(gfx::Canvas& canvas) override;
  void OnDraw(gfx::Canvas& canvas) override;
  UiElement* FindElementAt(gfx::Point point) override;
  using Panel::OnScroll;
  bool OnScroll(float deltaY, float deltaX) override;
  bool OnKeyDown(const KeyEvent& e) override;
  void OnFocusGained() override;
  // The ring goes round the keyboard's item, not the whole rail.
  bool DrawsOwnFocus() const override { return true; }
  gfx::Color ResolveBackground(const ColorTokens& colors) const override;

  // True when the item has a group and the previous item's group differs.
  static bool StartsGroup(const ItemList& items, std::size_t index);

 private:
  class ToggleRow;
  class ItemRow;

  void RebuildRows();
  std::size_t RunCount() const;
  bool RunScrolls() const { return maxScroll_ > 0; }
  gfx::Rect RowRect(float y) const;
  void DrawHeadings(gfx::Canvas& canvas) const;
  void DrawKeyboardRing(gfx::Canvas& canvas) const;
  // Scrolls the run at the next layout so that the item's row and its heading are in view.
  void ScrollItemIntoView(std::int32_t index);

  std::string header_;
  ItemList items_;
  NavigationDisplayMode displayMode_ = NavigationDisplayMode::Expanded;
  bool showModeToggle_ = false;
  bool allowDeselect_ = false;
  std::int32_t selectedIndex_ = 0;
  std::int32_t keyboardIndex_ = 0;
  std::int32_t bottomItemCount_ = 0;
  float expandedWidth_ = 220;
  float compactWidth_ = 48;
  float itemHeight_ = 36;
  float animatedWidth_ = 0;
  bool firstUpdate_ = true;

  base::Event<NavigationDisplayMode> displayModeChanged_;
  base::Event<std::int32_t> selectionChanged_;
  base::Event<std::int32_t> itemInvoked_;

  std::shared_ptr<ToggleRow> toggleRow_;
  std::vector<std::shared_ptr<ItemRow>> itemRows_;
  float scrollOffset_ = 0;
  float maxScroll_ = 0;
  gfx::Rect runViewport_;
  std::vector<Heading> headings_;
  std::int32_t bringIntoView_ = -1;
};

}  // namespace tirsane
