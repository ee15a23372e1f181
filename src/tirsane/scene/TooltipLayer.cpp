/*
 * Breaks tooltip text into lines, sizes and places a card for them near the pointer, and paints
 * both. Draw runs the steps in order: Lines wraps and cuts the text, the widest measured line
 * feeds Box, and the resulting rectangle anchors shadow, fill, outline and text. Lines and Box
 * share the same margins and line step, so a change to one must be matched in the other or text
 * will leave the card.
 */
#include "tirsane/scene/TooltipLayer.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "tirsane/gfx/Canvas.h"
#include "tirsane/text/GlyphFallback.h"
#include "tirsane/text/TextElide.h"
#include "tirsane/text/TextWrap.h"
#include "tirsane/theme/Elevation.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

namespace {
constexpr float kRadius = 6;
constexpr float kMargin = 4;    // between the card and the viewport's edges
constexpr float kPadding = 10;  // between the card's sides and its text
}  // namespace

std::vector<std::string> TooltipLayer::Lines(std::string_view text, const gfx::Font& font,
                                             const gfx::Rect& viewport) {
  const bool bounded = viewport.Width() > 0 && viewport.Height() > 0;
  // Text width inside the widest card: a 300 px viewport gives 300 - 8 - 20 = 272.
  const float room = viewport.Width() - 2 * kMargin - 2 * kPadding;
  std::vector<std::string> lines;
  for (std::string_view line : TextWrap::SplitLines(text)) {
    if (!bounded) {
      lines.emplace_back(line);
      continue;
    }
    // A blank line keeps its place; a viewport too narrow for any text leaves each line whole.
    std::vector<std::string> wrapped = TextWrap::Wrap(line, font, room);
    if (wrapped.empty()) wrapped.emplace_back(line);
    std::move(wrapped.begin(), wrapped.end(), std::back_inserter(lines));
  }
  if (!bounded) return lines;
  const float spare = viewport.Height() - 2 * kMargin - Height;
  // Height already pays for the first line, so at least one is kept. A 100 px high viewport leaves
  // 100 - 8 - 26 = 66 spare, floor(66 / 18) = 3, so 4 lines fit. The max stops a negative spare
  // from reaching the unsigned cast.
  const auto fits = static_cast<std::size_t>(std::max(0.0f, std::floor(spare / LineStep))) + 1;
  if (lines.size() > fits) {
    lines.resize(fits);
    // The last line kept says that more was cut.
    constexpr std::string_view kEllipsis = "\u2026";
    std::string& last = lines.back();
    // The ellipsis width is set aside before fitting because the mark is appended afterwards; a
    // line already ending in one gets no second.
    last = TextElide::Fit(last, font, room - GlyphFallback::Measure(kEllipsis, font)).value_or("");
    if (!std::string_view(last).ends_with(kEllipsis)) last += kEllipsis;
  }
  return lines;
}

gfx::Rect TooltipLayer::Box(float textWidth, gfx::Point pointer, const gfx::Rect& viewport, int lines) {
  const bool bounded = viewport.Width() > 0 && viewport.Height() > 0;
  float width = textWidth + 2 * kPadding;
  // Three lines make 26 + 2 * 18 = 62; a count below one is treated as one.
  float height = Height + static_cast<float>(std::max(lines, 1) - 1) * LineStep;
  if (bounded) {
    width = std::min(width, viewport.Width() - 2 * kMargin);
    height = std::min(height, viewport.Height() - 2 * kMargin);
  }
  float x = pointer.X + 12;
  if (x + width > viewport.Right - kMargin)
    x = std::max(viewport.Left + kMargin, viewport.Right - kMargin - width);
  float y = pointer.Y + 20;
  if (y + height > viewport.Bottom - kMargin) {
    // With the viewport's bottom at 600, a pointer at 590 and a height of 26, the card would end
    // at 636, so it moves up to 590 - 8 - 26 = 556.
    y = pointer.Y - 8 - height;
    if (bounded && y < viewport.Top + kMargin) y = viewport.Bottom - kMargin - height;
  }
  return gfx::Rect::FromXYWH(x, y, width, height);
}

void TooltipLayer::Draw(gfx::Canvas& canvas, std::string_view text, gfx::Point pointer,
                        const gfx::Rect& viewport, float opacity) {
  auto theme = Theme::Current();
  const ColorTokens& colors = theme->Colors;
  gfx::Font font = theme->Typography.Font(FontSize);
  const std::vector<std::string> lines = Lines(text, font, viewport);
  float widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, GlyphFallback::Measure(line, font));
  gfx::Rect box = Box(widest, pointer, viewport, static_cast<int>(lines.size()));

  // Clamping first keeps the byte cast in range; 0.5 gives 127.5, cut to 127.
  float alpha = std::clamp(opacity, 0.0f, 1.0f) * 255;
  // The layer reaches 20 px past the card to leave room for the shadow.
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
  // The first line sits where a one-line card centres it; each next one LineStep lower.
  float baseline = box.Top + Height / 2 - (metrics.Ascent + metrics.Descent) / 2;
  for (const std::string& line : lines) {
    GlyphFallback::Draw(canvas, line, box.Left + kPadding, baseline, gfx::TextAlign::Left, font, ink);
    baseline += LineStep;
  }
  // Pairs with SaveLayer: the group is blended at its alpha here.
  canvas.Restore();
}

}  // namespace tirsane
