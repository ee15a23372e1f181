/*
 * Places children in one row from the left, centred vertically, and strokes a border after the
 * panel's own drawing. Nothing wraps or shrinks, so a long row runs past the right edge.
 */
#include "tirsane/controls/ToolBar.h"

#include "tirsane/controls/detail/ControlVisuals.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

gfx::Color ToolBar::ResolveBackground(const ColorTokens& colors) const {
  return Background().value_or(colors.Surface);
}

void ToolBar::Layout() {
  const gfx::Rect b = Bounds();
  float x = b.Left + padding_;
  for (const auto& child : Children()) {
    gfx::Size size = ResolveSize(*child, b.Size());
    // A child without a height gets the bar's less 12: 28 in a bar of 40, leaving 6 above and
    // below.
    float height = size.Height > 0 ? size.Height : b.Height() - 12;
    Place(*child, gfx::Rect::FromXYWH(x, b.MidY() - height / 2, size.Width, height));
    child->SetPlacedThisFrame(true);
    x += size.Width + spacing_;
  }
  Panel::Layout();
}

void ToolBar::OnDraw(gfx::Canvas& canvas) {
  Panel::OnDraw(canvas);
  float radius = CornerRadius();
  canvas.DrawRoundRect(Bounds(), radius, radius, detail::StrokePaint(Theme::Current()->Colors.Border, 1));
}

}  // namespace tirsane
