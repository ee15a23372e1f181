#include "tirsane/scene/TooltipLayer.h"

#include <algorithm>

#include "tirsane/gfx/Canvas.h"
#include "tirsane/text/GlyphFallback.h"
#include "tirsane/theme/Elevation.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

namespace {
constexpr float kRadius = 6;
}

gfx::Rect TooltipLayer::Box(float textWidth, gfx::Point pointer, const gfx::Rect& viewport) {
  float width = textWidth + 20;
  float x = pointer.X + 12;
  if (x + width > viewport.Right - 4) x = std::max(viewport.Left + 4, viewport.Right - 4 - width);
  float y = pointer.Y + 20;
  if (y + Height > viewport.Bottom - 4) y = pointer.Y - 8 - Height;
  return gfx::Rect::FromXYWH(x, y, width, Height);
}

void TooltipLayer::Draw(gfx::Canvas& canvas, std::string_view text, gfx::Point pointer,
                        const gfx::Rect& viewport, float opacity) {
  auto theme = Theme::Current();
  const ColorTokens& colors = theme->Colors;
  gfx::Font font = theme->Typography.Font(FontSize);
  gfx::Rect box = Box(GlyphFallback::Measure(text, font), pointer, viewport);

  float alpha = std::clamp(opacity, 0.0f, 1.0f) * 255;
  canvas.SaveLayer(box.Inflate(20, 20), static_cast<std::uint8_t>(alpha));
  Elevation::DrawShadow(canvas, box, kRadius, theme->Shadows.Elevation2);

  gfx::Paint fill = gfx::FillPaint(colors.SurfaceHover);
  canvas.DrawRoundRect(box, kRadius, kRadius, fill);
  gfx::Paint outline = fill;
  outline.Style = gfx::PaintStyle::Stroke;
  outline.StrokeWidth = 1;
  outline.Color = colors.Border;
  canvas.DrawRoundRect(box, kRadius, kRadius, outline);

  gfx::Paint ink = gfx::FillPaint(colors.Text);
  gfx::FontMetrics metrics = font.Metrics();
  float baseline = box.MidY() - (metrics.Ascent + metrics.Descent) / 2;
  GlyphFallback::Draw(canvas, text, box.Left + 10, baseline, gfx::TextAlign::Left, font, ink);
  canvas.Restore();
}

}  // namespace tirsane
