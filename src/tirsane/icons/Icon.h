#pragma once

#include <optional>

#include "tirsane/gfx/Color.h"
#include "tirsane/icons/IconGlyph.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

// One glyph in the element tree, drawn into Bounds. Pointer input passes through it.
class Icon : public UiElement {
 public:
  Icon();

  IconGlyph Glyph() const { return glyph_; }
  void SetGlyph(IconGlyph value) { Assign(glyph_, value); }
  // None draws in the theme's Text colour. A disabled icon draws in TextDisabled whatever is set.
  const std::optional<gfx::Color>& Color() const { return color_; }
  void SetColor(std::optional<gfx::Color> value) { Assign(color_, value); }
  // Stroke weight of the built-in drawings, in logical pixels.
  float StrokeWidth() const { return strokeWidth_; }
  void SetStrokeWidth(float value) { Assign(strokeWidth_, value); }

  void OnDraw(gfx::Canvas& canvas) override;

 private:
  IconGlyph glyph_ = IconGlyph::None;
  std::optional<gfx::Color> color_;
  float strokeWidth_ = 1.6f;
};

}  // namespace tirsane
