#pragma once

#include <optional>

#include "tirsane/gfx/Paint.h"
#include "tirsane/scene/UiElement.h"
#include "tirsane/theme/Theme.h"

namespace tirsane::detail {

// The paints the outlined shapes share. A disabled shape draws with the disabled tokens whatever its
// own colours; an absent stroke colour is Border.

inline gfx::Paint ShapeStroke(const UiElement& e, const std::optional<gfx::Color>& stroke, float width) {
  const ColorTokens& colors = Theme::Current()->Colors;
  gfx::Paint paint = gfx::StrokePaint(
      e.IsEffectivelyEnabled() ? stroke.value_or(colors.Border) : colors.BorderDisabled, width);
  return paint;
}

// Nothing when no fill is set or it is fully transparent.
inline std::optional<gfx::Paint> ShapeFill(const UiElement& e, const std::optional<gfx::Color>& fill) {
  if (!fill || fill->Alpha() == 0) return std::nullopt;
  gfx::Paint paint =
      gfx::FillPaint(e.IsEffectivelyEnabled() ? *fill : Theme::Current()->Colors.ControlDisabled);
  return paint;
}

}  // namespace tirsane::detail
