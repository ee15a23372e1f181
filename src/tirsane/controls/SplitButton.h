#pragma once

#include <string>

#include "base/Event.h"
#include "tirsane/controls/MenuItem.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

// A main action with a chevron zone at the right that opens a menu of secondary actions. Enter and
// Space run the main action while it has focus; Down or Alt+Down opens the menu.
class SplitButton : public UiElement {
 public:
  SplitButton() { SetIsFocusable(true); }

  const std::string& Text() const { return text_; }
  void SetText(std::string value) { Assign(text_, std::move(value)); }
  MenuItemList& Items() {
    CheckDrawThread();
    return items_;
  }
  const MenuItemList& Items() const { return items_; }
  // The main action.
  base::Event<> Clicked;
  float FontSize() const { return fontSize_; }
  void SetFontSize(float value) { Assign(fontSize_, value); }
  bool IsOpen() const { return isOpen_; }
  // Everything right of this x is the chevron zone.
  float ChevronZoneLeft() const { return Bounds().Right - 30; }

  void Update(float elapsedSeconds) override;
  void OnDraw(gfx::Canvas& canvas) override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnClick() override;
  bool OnKeyDown(const KeyEvent& e) override;

 private:
  void Open();

  std::string text_;
  MenuItemList items_;
  float fontSize_ = 13;
  bool isOpen_ = false;
  bool pressInZone_ = false;
  float hover_ = 0;
  float press_ = 0;
};

}  // namespace tirsane
