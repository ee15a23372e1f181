/*
 * Draws a picker's closed field and its popup's frame, places the popup and closes it on Tab. The
 * field's look follows its enabled, open and hovered states, and the popup is placed against the
 * bounds of the scene's root.
 */
#include "tirsane/controls/detail/PickerField.h"

#include "tirsane/controls/detail/InputVisuals.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/scene/KeyEvent.h"
#include "tirsane/scene/Panel.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Elevation.h"
#include "tirsane/theme/Theme.h"

namespace tirsane::inputs {

void DrawPickerField(gfx::Canvas& canvas, const UiElement& field, bool open) {
  const auto& theme = *Theme::Current();
  const ColorTokens& c = theme.Colors;
  const bool enabled = field.IsEffectivelyEnabled();
  // An open field keeps its resting fill under the pointer; the accent border marks it instead.
  const bool hovered = field.IsHovered() && !open;
  const float radius = theme.CornerRadius.Control;
  gfx::Paint paint = gfx::FillPaint(!enabled  ? c.ControlDisabled
                                    : hovered ? HoverOf(c.Surface, c.SurfaceHover, c.Text)
                                              : c.Surface);
  canvas.DrawRoundRect(field.Bounds(), radius, radius, paint);
  // The fill's paint is reused as the stroke, so the border must come after the fill is drawn.
  paint.Style = gfx::PaintStyle::Stroke;
  paint.StrokeWidth = 1.5f;
  paint.Color = !enabled ? c.BorderDisabled : open ? c.Accent : field.IsHovered() ? c.AccentHover : c.Border;
  canvas.DrawRoundRect(field.Bounds(), radius, radius, paint);
}

void DrawPopupFrame(gfx::Canvas& canvas, Panel& popup) {
  const auto& theme = *Theme::Current();
  const float radius = popup.CornerRadius();
  // The shadow goes first, so that the panel's fill covers the part beneath it, and the border
  // last, so that the fill can't hide it.
  Elevation::DrawShadow(canvas, popup.Bounds(), radius, theme.Shadows.Elevation3);
  // The qualified call bypasses virtual dispatch, so a popup can call this from its own OnDraw
  // override without recursing.
  popup.Panel::OnDraw(canvas);
  gfx::Paint border = gfx::StrokePaint(theme.Colors.Border, 1);
  canvas.DrawRoundRect(popup.Bounds(), radius, radius, border);
}

gfx::Rect PlaceBelowOrAbove(const gfx::Rect& anchor, float width, float height, const UiScene* scene) {
  float top = anchor.Bottom + 4;
  // With an anchor from 530 to 560, a height of 200 and a root bottom of 720, top is 564 and 764
  // passes 716, so the popup moves up to 326. Without a scene or root it stays below.
  if (scene && scene->Root() && top + height > scene->Root()->Bounds().Bottom - 4) {
    top = anchor.Top - 4 - height;
  }
  return gfx::Rect::FromXYWH(anchor.Left, top, width, height);
}

bool ClosedByTab(UiElement& popup, const KeyEvent& e) {
  if (e.Key != Key::Tab) return false;
  if (UiScene* scene = popup.Scene()) scene->ClosePopup(&popup);
  return true;
}

}  // namespace tirsane::inputs
