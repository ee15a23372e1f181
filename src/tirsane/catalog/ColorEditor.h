#pragma once

#include <memory>
#include <optional>

#include "tirsane/controls/Flyout.h"
#include "tirsane/gfx/Color.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

class ColorPicker;
class InspectableProperty;
class PropertyGrid;
class TextBox;

// A property grid's colour editor: a swatch that opens a picker and a hex field applied on Enter. A
// nullable colour may be cleared (the theme then decides it).
class ColorEditor : public UiElement {
 public:
  static constexpr float kHeight = 28;

  ColorEditor(PropertyGrid& grid, std::shared_ptr<const InspectableProperty> property, bool nullable);
  ~ColorEditor() override;

  const std::shared_ptr<TextBox>& HexBox() const { return hexBox_; }
  const std::shared_ptr<ColorPicker>& Picker() const { return picker_; }
  Flyout& PickerFlyout() {
    CheckDrawThread();
    return flyout_;
  }
  bool IsNullable() const { return nullable_; }

  // None without a selected object or when the property's value is not a colour.
  std::optional<gfx::Color> CurrentColor() const;
  // Applies the hex field's text; text that does not read as a colour changes nothing.
  void ApplyHex();
  gfx::Rect SwatchRect() const;

  void Layout() override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnClick() override;
  void OnDraw(gfx::Canvas& canvas) override;

 private:
  PropertyGrid& grid_;
  std::shared_ptr<const InspectableProperty> property_;
  bool nullable_;
  std::shared_ptr<TextBox> hexBox_;
  std::shared_ptr<ColorPicker> picker_;
  Flyout flyout_;
  gfx::Point pressedAt_{-1, -1};
};

}  // namespace tirsane
