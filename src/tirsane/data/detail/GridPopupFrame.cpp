/*
 * Positions a data grid's popup against the grid's header and the scene's root, and paints the
 * frame that such popups share.
 */
#include "tirsane/data/detail/GridPopupFrame.h"

#include <algorithm>

#include "tirsane/data/DataGrid.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Elevation.h"
#include "tirsane/theme/Theme.h"

namespace tirsane::detail {

gfx::Rect PlaceGridPopup(const DataGrid& grid, float desiredLeft, float width, float height) {
  constexpr float kMargin = 4;
  constexpr float kGap = 2;
  gfx::Rect root;
  if (grid.Scene() && grid.Scene()->Root()) root = grid.Scene()->Root()->Bounds();
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp
  // forbids: with a root from 0 to 300, a width of 400 makes both bounds 4.
  const float left = std::clamp(desiredLeft, root.Left + kMargin,
                                std::max(root.Left + kMargin, root.Right - kMargin - width));
  const float headerTop = grid.Bounds().Top;
  const float headerBottom = headerTop + grid.HeaderHeight();
  float top = headerBottom + kGap;
  if (top + height > root.Bottom - kMargin) top = headerTop - kGap - height;
  return gfx::Rect::FromXYWH(left, top, width, height);
}

void DrawGridPopupFrame(gfx::Canvas& canvas, Panel& popup) {
  auto theme = Theme::Current();
  const float radius = popup.CornerRadius();
  Elevation::DrawShadow(canvas, popup.Bounds(), radius, theme->Shadows.Elevation3);
  // The qualified call is not virtual, so a popup can call this function from its own OnDraw
  // override without recursing.
  popup.Panel::OnDraw(canvas);
  gfx::Paint outline;
  outline.IsAntialias = true;
  outline.Style = gfx::PaintStyle::Stroke;
  outline.StrokeWidth = 1;
  outline.Color = theme->Colors.Border;
  canvas.DrawRoundRect(popup.Bounds().Inflate(-0.5f, -0.5f), radius, radius, outline);
}

}  // namespace tirsane::detail
