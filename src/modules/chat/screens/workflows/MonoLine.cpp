/*
 * Draws text_ centred vertically in the element's bounds, cut to the width at hand, and sets the
 * tooltip anew on each draw of non-empty text, so both follow a resize.
 */
#include "modules/chat/screens/workflows/MonoLine.h"

#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/Paint.h"
#include "tirsane/text/GlyphFallback.h"
#include "tirsane/text/TextElide.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {

void MonoLine::OnDraw(tirsane::gfx::Canvas& canvas) {
  if (text_.empty()) return;
  const auto& theme = *tirsane::Theme::Current();
  const auto font = theme.Typography.FixedPitchFont(fontSize_);
  const auto metrics = font.Metrics();
  const auto b = Bounds();
  // Ascent counts as negative here: with an ascent of -9 and a descent of 3, the baseline falls 3
  // below the middle.
  const float baseline = b.Top + b.Height() / 2 - (metrics.Ascent + metrics.Descent) / 2;
  // A line longer than its room ends in an ellipsis; the whole of it is the tooltip.
  const std::optional<std::string> fitted = tirsane::TextElide::Fit(text_, font, b.Width());
  SetTooltip(fitted && *fitted == text_ ? std::nullopt : std::optional<std::string>(text_));
  // The tooltip is set before this return, so text with no room at all can still be read there.
  if (!fitted) return;
  tirsane::GlyphFallback::Draw(canvas, *fitted, b.Left, baseline, tirsane::gfx::TextAlign::Left, font,
                               tirsane::gfx::FillPaint(color_.value_or(theme.Colors.Text)));
}

}  // namespace modules::chat
