#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "tirsane/controls/MenuItem.h"
#include "tirsane/controls/MenuPlacement.h"
#include "tirsane/controls/detail/TypeAhead.h"
#include "tirsane/gfx/Point.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {

class ScrollView;
class UiScene;
class WindowedStack;

// The panel that shows a list of menu items on the scene's popup stack. Hovering an entry with
// sub-items opens its sub-menu in the same popup group; choosing an entry raises its Clicked, then
// closes the whole group. The opener learns of the closing through its on-closed callback. On top, the
// menu takes the keys while focus stays with its opener: Up, Down, Home, End, Page Up and Page Down move
// its highlight, Right or Enter opens a sub-menu with its first entry highlighted, Left closes a
// sub-menu, Enter or Space chooses, and typing jumps to the entry whose label starts with what is typed.
// A menu taller than the window scrolls; only the rows near its view are built, so a menu over a list
// a user stores costs what it shows.
class MenuPopup final : public Panel {
 public:
  class MenuItemRow;

  // The anchor may be null for a menu at a point. Build one, then open it with UiScene::OpenPopup.
  MenuPopup(MenuItemList items, MenuPlacement placement, const std::shared_ptr<UiElement>& anchor,
            gfx::Point anchorPoint, float fontSize);
  // A menu whose entries are made from `source` as their rows are built.
  MenuPopup(MenuItemSource source, MenuPlacement placement, const std::shared_ptr<UiElement>& anchor,
            gfx::Point anchorPoint, float fontSize);

  // Opens `items` as a light-dismiss menu below `anchor`, in the anchor's scene; `onClosed` runs when it
  // closes. False, and nothing opened, when the anchor is in no scene or there is nothing to show.
  static bool OpenBelow(UiElement& anchor, MenuItemList items, float fontSize,
                        std::function<void()> onClosed);
  // Opens a menu over `source` at a point, as a context menu opens. False, and nothing opened, when
  // there is nothing to show.
  static bool OpenAt(UiScene& scene, MenuItemSource source, gfx::Point at);

  // The listed entries; empty for a menu over a source, whose entries ItemAt reaches.
  const MenuItemList& Items() const { return items_; }
  std::size_t ItemCount() const { return count_; }
  // The entry at an index (its row's when built, else made from the source); null past the end.
  std::shared_ptr<MenuItem> ItemAt(std::size_t index) const;
  MenuPlacement Placement() const { return placement_; }
  float FontSize() const { return fontSize_; }
  // The sub-menu open beside one of the rows, or null.
  const std::shared_ptr<MenuPopup>& OpenSubMenu() const { return subMenu_; }
  // Any entry has a glyph or a check column, so every label moves right by 22. Over a source, any entry
  // made so far.
  bool HasGlyphColumn() const { return hasGlyphColumn_; }
  // The scrolled column of rows.
  ScrollView& List() const { return *scroll_; }
  // The row of an entry, built (with the rows around it) when it is outside those built; null past the
  // end.
  MenuItemRow* RowOf(std::size_t index);

  // Called by a row when the pointer enters it.
  void OnRowHovered(MenuItemRow& row);
  // The entry the keys act on (the one last hovered or moved to), or none.
  std::optional<std::size_t> Highlighted() const { return highlighted_; }

  bool OnPopupKeyDown(const KeyEvent& e) override;
  bool OnPopupTextInput(const std::u16string& units) override;

  void Update(float elapsedSeconds) override;
  void Layout() override;
  void OnDraw(gfx::Canvas& canvas) override;
  gfx::Color ResolveBackground(const ColorTokens& colors) const override;

 private:
  friend class MenuItemRow;
  // Either the listed entries or a source.
  MenuPopup(MenuItemList items, MenuItemSource source, MenuPlacement placement,
            const std::shared_ptr<UiElement>& anchor, gfx::Point anchorPoint, float fontSize);
  void Choose(MenuItem& item);
  void OpenSubMenu(MenuItemRow& row);
  void CloseSubMenu();
  // Moves the highlight to an entry and scrolls it into view.
  void Highlight(std::size_t index);
  // The next entry a key can land on from `from` (none: before the first), `step` entries on (±1),
  // round past either end.
  std::optional<std::size_t> Step(std::optional<std::size_t> from, int step) const;
  // The selectable entry nearest `target` in the direction of `step`, else back from it.
  std::optional<std::size_t> Nearest(std::size_t target, int step) const;
  // The width the labels built so far ask for.
  float MeasureRows();
  static bool Selectable(const MenuItem& item) { return !item.IsSeparator && item.IsEnabled; }
  bool Selectable(std::size_t index) const { return Selectable(*ItemAt(index)); }
  float EntryHeight(std::size_t index) const;
  // A fresh entry from the source.
  std::shared_ptr<MenuItem> Made(std::size_t index) const;
  // Builds the rows over the entries and shows them.
  void ListRows();

  MenuItemList items_;
  MenuItemSource source_;
  std::size_t count_ = 0;
  // The label typing compares last, for a source that names its entries.
  std::string typedText_;
  MenuPlacement placement_;
  std::weak_ptr<UiElement> anchor_;
  gfx::Point anchorPoint_;
  float fontSize_;
  bool hasGlyphColumn_ = false;
  // Every entry's height and the padding, summed once: the items do not change.
  float contentHeight_ = 8;
  // The widest label measured so far, at least the minimum; it grows as rows are first built.
  float width_ = 0;
  std::optional<std::size_t> subMenuIndex_;
  std::optional<std::size_t> highlighted_;
  std::shared_ptr<MenuPopup> subMenu_;
  std::shared_ptr<ScrollView> scroll_;
  std::shared_ptr<WindowedStack> rows_;
  detail::TypeAhead typeAhead_;
};

// One entry of a menu popup.
class MenuPopup::MenuItemRow : public UiElement {
 public:
  MenuItemRow(MenuPopup& popup, std::shared_ptr<MenuItem> item, std::size_t index = 0);

  const std::shared_ptr<MenuItem>& Item() const { return item_; }
  std::size_t Index() const { return index_; }

  void OnDraw(gfx::Canvas& canvas) override;
  void OnPointerEnter() override;
  void OnClick() override;

 private:
  friend class MenuPopup;
  MenuPopup& popup_;
  std::shared_ptr<MenuItem> item_;
  std::size_t index_;
  // The width the row's label asks for; negative until measured.
  float proposal_ = -1;
};

}  // namespace tirsane
