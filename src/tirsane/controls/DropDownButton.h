#pragma once

#include <string>

#include "tirsane/controls/MenuItem.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

// A button that opens a menu of its items below itself on press (or on Enter, Space, Down or Alt+Down
// while it has focus).
class DropDownButton : public UiElement {
 public:
  DropDownButton() { SetIsFocusable(true); }

  // Shown before the chevron.
  const std::string& Text() const { return text_; }
  void SetText(std::string value) { Assign(text_, std::move(value)); }
  MenuItemList& Items() {
    CheckDrawThread();
    return items_;
  }
  const MenuItemList& Items() const { return items_; }
  float FontSize() const { return fontSize_; }
  void SetFontSize(float value) { Assign(fontSize_, value); }
  bool IsOpen() const { return isOpen_; }
  float HoverValue() const { return hover_; }

  void Update(float elapsedSeconds) override;
  void OnDraw(gfx::Canvas& canvas) override;
  void OnPointerDown(const PointerEvent& e) override;
  bool OnKeyDown(const KeyEvent& e) override;

 private:
  void Open();

  std::string text_;
  MenuItemList items_;
  float fontSize_ = 13;
  bool isOpen_ = false;
  float hover_ = 0;
};

}  // namespace tirsane
