#pragma once

#include <memory>

#include "tirsane/controls/MenuItem.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

class MenuPopup;

// A horizontal bar of top-level menus. Items with sub-items drop a menu down; items without are
// commands raised on press. Items that do not fit are hidden from the first one that does not fit.
class MenuBar : public UiElement {
 public:
  class MenuBarItem;

  MenuItemList& Items() {
    CheckDrawThread();
    return items_;
  }
  const MenuItemList& Items() const { return items_; }
  float FontSize() const { return fontSize_; }
  void SetFontSize(float value) { Assign(fontSize_, value); }
  // An element kept for the bar's right edge (a compact theme toggle); stored only.
  const std::shared_ptr<UiElement>& TrailingContent() const { return trailingContent_; }
  void SetTrailingContent(std::shared_ptr<UiElement> value) { Assign(trailingContent_, std::move(value)); }
  // −1 when no menu is open.
  int OpenIndex() const { return openIndex_; }
  const std::shared_ptr<MenuPopup>& OpenPopup() const { return openPopup_; }

  // Opens the drop-down of a top-level item, closing the one that is open.
  void OpenMenu(int index);

  void Layout() override;
  void OnDraw(gfx::Canvas& canvas) override;

 private:
  MenuItemList items_;
  std::shared_ptr<UiElement> trailingContent_;
  float fontSize_ = 12.5f;
  int openIndex_ = -1;
  std::shared_ptr<MenuPopup> openPopup_;
};

class MenuBar::MenuBarItem : public UiElement {
 public:
  MenuBarItem(MenuBar& bar, int index) : bar_(bar), index_(index) {}

  int Index() const { return index_; }

  void OnDraw(gfx::Canvas& canvas) override;
  void OnPointerEnter() override;
  void OnPointerDown(const PointerEvent& e) override;

 private:
  MenuBar& bar_;
  int index_;
};

}  // namespace tirsane
