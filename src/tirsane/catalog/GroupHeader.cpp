#include "tirsane/catalog/GroupHeader.h"

#include "tirsane/controls/detail/ControlVisuals.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/icons/IconRenderer.h"
#include "tirsane/text/GlyphFallback.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

GroupHeader::GroupHeader(std::string title, std::optional<std::pair<IconGlyph, gfx::Color>> style)
    : title_(std::move(title)), style_(std::move(style)) {
  SetIsHitTestVisible(false);
  SetBounds(gfx::Rect::FromXYWH(0, 0, 0, kHeight));
}

void GroupHeader::OnDraw(gfx::Canvas& canvas) {
  const gfx::Rect& b = Bounds();
  const auto& theme = *Theme::Current();
  const gfx::Font font = theme.Typography.Font(12);
  const float baseline = detail::CentredBaseline(b.MidY(), font);
  float x = b.Left;
  gfx::Color colour = theme.Colors.TextMuted;
  if (style_) {
    colour = style_->second;
    IconRenderer::Draw(canvas, style_->first, gfx::Rect::FromXYWH(b.Left, b.MidY() - 7, 14, 14), colour,
                       1.5f);
    x += 20;
  }
  GlyphFallback::Draw(canvas, title_, x, baseline, gfx::TextAlign::Left, font, gfx::FillPaint(colour));
}

}  // namespace tirsane
