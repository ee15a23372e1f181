/*
 * Picks the background and draws the border of a list from its enabled and focused state, using
 * the theme's colours.
 */
#include "tirsane/controls/detail/ListChrome.h"

#include <algorithm>

#include "tirsane/gfx/Canvas.h"
#include "tirsane/scene/UiElement.h"
#include "tirsane/theme/Theme.h"

namespace tirsane::detail {

gfx::Color ListBackground(const UiElement& list, const std::optional<gfx::Color>& own,
                          const ColorTokens& colors) {
  // A list's own colour wins even while it is disabled; the enabled state matters only for the
  // theme's default.
  if (own) return *own;
  return list.IsEffectivelyEnabled() ? colors.Surface : colors.ControlDisabled;
}

void DrawListBorder(gfx::Canvas& canvas, const UiElement& list, float cornerRadius) {
  const ColorTokens& colors = Theme::Current()->Colors;
  // Disabled is tested before focus, so it decides the colour, while the width depends on focus
  // alone.
  gfx::Paint stroke = gfx::StrokePaint(!list.IsEffectivelyEnabled() ? colors.BorderDisabled
                                       : list.IsFocused()           ? colors.Accent
                                                                    : colors.Border,
                                       list.IsFocused() ? 2.0f : 1.5f);
  canvas.DrawRoundRect(list.Bounds(), cornerRadius, cornerRadius, stroke);
}

}  // namespace tirsane::detail
