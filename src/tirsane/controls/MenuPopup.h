#pragma once

#include <functional>

#include <memory>

#include "tirsane/controls/MenuItem.h"
#include "tirsane/controls/MenuPlacement.h"
#include "tirsane/gfx/Point.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {

// The panel that shows a list of menu items on the scene's popup stack. Hovering an entry with
// sub-items opens its sub-menu in the same popup group; choosing an entry raises its Clicked, then
// closes the whole group. The opener learns of the closing through its on-closed callback. On top, the
// menu takes the keys while focus stays with its opener: Up, Down, Home and End move its highlight,
// Right or Enter opens a sub-menu with its first entry highlighted, Left closes a sub-menu, and Enter or
// Space chooses.
class MenuPopup final : public Panel {
 public:
  class MenuItemRow;

  // The anchor may be null for a menu at a point. Build one, then open it with UiScene::OpenPopup.
  MenuPopup(MenuItemList items, MenuPlacement placement, const std::shared_ptr<UiElement>& anchor,
            gfx::Point anchorPoint, float fontSize);

  // Opens `items` as a light-dismiss menu below `anchor`, in the anchor's scene; `onClosed` runs when it
  // closes. False, and nothing opened, when the anchor is in no scene or there is nothing to show.
  static bool OpenBelow(UiElement& anchor, MenuItemList items, float fontSize,
                        std::function<void()> onClosed);

  const MenuItemList& Items() const { return items_; }
  MenuPlacement Placement() const { return placement_; }
  float FontSize() const { return fontSize_; }
  // The sub-menu open beside one of the rows, or null.
  const std::shared_ptr<MenuPopup>& OpenSubMenu() const { return subMenu_; }
  // Any entry has a glyph or a check column, so every label moves right by 22.
  bool HasGlyphColumn() const { return hasGlyphColumn_; }

  // Called by a row when the pointer enters it.
  void OnRowHovered(MenuItemRow& row);
  // The row the keys act on (the one last hovered or moved to), or null.
  const MenuItemRow* Highlighted() const { return highlighted_; }

  bool OnPopupKeyDown(const KeyEvent& e) override;

  void Layout() override;
  void OnDraw(gfx::Canvas& canvas) override;
  gfx::Color ResolveBackground(const ColorTokens& colors) const override;

 private:
  friend class MenuItemRow;
  void Choose(MenuItem& item);
  void OpenSubMenu(MenuItemRow& row);
  // The next row a key can land on from the highlight, `step` rows on (±1), round past either end.
  MenuItemRow* Step(int step) const;
  static bool Selectable(const MenuItem& item) { return !item.IsSeparator && item.IsEnabled; }

  MenuItemList items_;
  MenuPlacement placement_;
  std::weak_ptr<UiElement> anchor_;
  gfx::Point anchorPoint_;
  float fontSize_;
  bool hasGlyphColumn_ = false;
  MenuItemRow* subMenuRow_ = nullptr;
  MenuItemRow* highlighted_ = nullptr;
  std::shared_ptr<MenuPopup> subMenu_;
};

// One entry of a menu popup.
class MenuPopup::MenuItemRow : public UiElement {
 public:
  MenuItemRow(MenuPopup& popup, std::shared_ptr<MenuItem> item);

  const std::shared_ptr<MenuItem>& Item() const { return item_; }

  void OnDraw(gfx::Canvas& canvas) override;
  void OnPointerEnter() override;
  void OnClick() override;

 private:
  MenuPopup& popup_;
  std::shared_ptr<MenuItem> item_;
};

}  // namespace tirsane
