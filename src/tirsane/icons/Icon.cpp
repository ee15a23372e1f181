/*
 * Draws one glyph through IconRenderer, reading the theme at each draw, so the icon keeps no copy
 * of a theme colour.
 */
#include "tirsane/icons/Icon.h"

#include "tirsane/icons/IconRenderer.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

Icon::Icon() {
  SetIsHitTestVisible(false);
}

void Icon::OnDraw(gfx::Canvas& canvas) {
  const ColorTokens& colors = Theme::Current()->Colors;
  gfx::Color color = IsEffectivelyEnabled() ? color_.value_or(colors.Text) : colors.TextDisabled;
  IconRenderer::Draw(canvas, glyph_, Bounds(), color, strokeWidth_);
}

}  // namespace tirsane
