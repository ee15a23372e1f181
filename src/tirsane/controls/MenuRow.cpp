/*
 * Draws a single row with hover fill, glyph and label, and turns both clicks and plain Enter or
 * Space into its Clicked event.
 */
#include "tirsane/controls/MenuRow.h"

#include "tirsane/controls/detail/ControlVisuals.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/icons/IconRenderer.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

void MenuRow::OnDraw(gfx::Canvas& canvas) {
  auto theme = Theme::Current();
  const ColorTokens& c = theme->Colors;
  const gfx::Rect& b = Bounds();
  // A disabled row answers no click, so it shows neither hover nor the ink of a live row.
  const bool enabled = IsEffectivelyEnabled();
  if (enabled && IsHovered()) {
    float radius = theme->CornerRadius.Small;
    canvas.DrawRoundRect(b, radius, radius, detail::FillPaint(c.SurfaceHover));
  }
  if (glyph_ != IconGlyph::None) {
    IconRenderer::Draw(canvas, glyph_, detail::GlyphSquare(b.Left + 10, b.MidY(), 16), c.TextMuted, 1.6f);
  }
  // The label starts at 36 with or without a glyph, so stacked rows line up.
  detail::DrawTextCentredV(canvas, text_, b.Left + 36, b, theme->Typography.Font(13),
                           enabled ? c.Text : c.TextDisabled);
}

void MenuRow::OnClick() {
  Clicked.Invoke();
}

// Goes through OnClick so keys and pointer raise the same event. Other keys, or these with a
// modifier, return false and stay unhandled.
bool MenuRow::OnKeyDown(const KeyEvent& e) {
  if ((e.Key == Key::Enter || e.Key == Key::Space) && e.Modifiers == KeyModifiers::None) {
    OnClick();
    return true;
  }
  return false;
}

}  // namespace tirsane
