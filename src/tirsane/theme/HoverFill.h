#pragma once

#include "tirsane/animation/Animation.h"
#include "tirsane/theme/ThemeData.h"

namespace tirsane::detail {

// The fill of a hovered row: the hover token, or the surface mixed toward the text colour when the
// theme asks for blended state layers.
inline gfx::Color HoverFill(const ThemeData& theme) {
  if (theme.Interaction.MixOverlays) {
    return Animation::Lerp(theme.Colors.Surface, theme.Colors.Text, theme.Interaction.HoverMix);
  }
  return theme.Colors.SurfaceHover;
}

}  // namespace tirsane::detail
