/*
 * Draws a trend line stretched over the element's bounds. LinePoints maps the values to
 * coordinates, and OnDraw paints the fill, the line and the end dot from them, or nothing when it
 * gets no points.
 */
#include "tirsane/charts/Sparkline.h"

#include <algorithm>

#include "tirsane/gfx/Canvas.h"
#include "tirsane/theme/Theme.h"

namespace tirsane::charts {

Sparkline::Sparkline() {
  SetIsHitTestVisible(false);
}

// Leaves room for the stroke and the end dot: the default width 1.5 gives 3, and the dot's radius
// is 2.7.
float Sparkline::Inset() const {
  return lineWidth_ + (showLastPoint_ ? 1.5f : 0.5f);
}

std::vector<gfx::Point> Sparkline::LinePoints() const {
  const gfx::Rect& b = Bounds();
  // Two values are the minimum, as the spacing divides by the count less one.
  if (values_.size() < 2 || b.Width() <= 4 || b.Height() <= 4) return {};
  auto [low, high] = std::minmax_element(values_.begin(), values_.end());
  double lo = *low, hi = *high;
  // A flat series has no range to divide by; widening it by 1 each way puts the line at
  // mid-height.
  if (!(lo < hi)) {
    lo -= 1;
    hi += 1;
  }
  const float d = Inset();
  const float n = static_cast<float>(values_.size() - 1);
  std::vector<gfx::Point> points;
  points.reserve(values_.size());
  for (size_t i = 0; i < values_.size(); ++i)
    points.push_back(
        {b.Left + d + i * (b.Width() - 2 * d) / n,
         static_cast<float>(b.Bottom - d - (values_[i] - lo) / (hi - lo) * (b.Height() - 2 * d))});
  return points;
}

void Sparkline::OnDraw(gfx::Canvas& canvas) {
  const std::vector<gfx::Point> points = LinePoints();
  if (points.empty()) return;
  const ThemeData& theme = *Theme::Current();
  const gfx::Color color =
      IsEffectivelyEnabled() ? color_.value_or(theme.Colors.Accent) : theme.Colors.TextDisabled;
  gfx::Path line;
  line.MoveTo(points[0].X, points[0].Y);
  for (size_t i = 1; i < points.size(); ++i) line.LineTo(points[i].X, points[i].Y);
  // Painted before the stroke so the line stays on top.
  if (showFill_) {
    // The strip between the line and the floor, filled as one polygon.
    const float floor = Bounds().Bottom - Inset();
    gfx::Path area = line;
    area.LineTo(points.back().X, floor);
    area.LineTo(points.front().X, floor);
    area.Close();
    canvas.DrawPath(area, gfx::FillPaint(color.WithAlpha(46)));
  }
  gfx::Paint stroke = gfx::StrokePaint(color, lineWidth_);
  stroke.Cap = gfx::StrokeCap::Round;
  stroke.Join = gfx::StrokeJoin::Round;
  canvas.DrawPath(line, stroke);
  if (showLastPoint_)
    canvas.DrawCircle(points.back().X, points.back().Y, lineWidth_ + 1.2f, gfx::FillPaint(color));
}

}  // namespace tirsane::charts
