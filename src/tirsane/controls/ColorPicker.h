#pragma once

#include "base/Event.h"
#include "tirsane/gfx/Color.h"
#include "tirsane/gfx/Point.h"
#include "tirsane/gfx/Rect.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

// Chooses an opaque colour in the HSV model: a saturation/value square on the left and a hue bar on the
// right, both dragged with the pointer.
class ColorPicker : public UiElement {
 public:
  enum class DragTarget { None, Square, HueBar };

  // Raised on every pointer change with the new colour.
  base::Event<gfx::Color> ColorChanged;
  // Degrees, 0 to 360.
  float Hue() const { return hue_; }
  float Saturation() const { return saturation_; }
  float Value() const { return value_; }
  // The colour of the hue, saturation and value, opaque.
  gfx::Color Color() const;
  // Moves the markers to the colour's hue, saturation and value; alpha is dropped and nothing is raised.
  void SetColor(gfx::Color color);
  DragTarget Target() const { return target_; }

  // The rightmost 18 px, full height.
  gfx::Rect HueBarRect() const;
  // The rest, less a 10 px gap.
  gfx::Rect SquareRect() const;

  // The drawing library's conversions: hue in degrees, saturation and value 0 to 1.
  static gfx::Color HsvToColor(float hue, float saturation, float value);
  struct Hsv {
    float Hue = 0;
    float Saturation = 0;
    float Value = 0;
  };
  static Hsv ColorToHsv(gfx::Color color);

  void OnDraw(gfx::Canvas& canvas) override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnPointerMove(const PointerEvent& e) override;

 private:
  void Apply(gfx::Point position);

  float hue_ = 0;
  float saturation_ = 1;
  float value_ = 1;
  DragTarget target_ = DragTarget::None;
};

}  // namespace tirsane
