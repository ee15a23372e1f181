/*
 * Paints a grouped bar chart from the inherited series in a single OnDraw pass. The value scale
 * and the measured sizes of the tick labels and legend come first, because they decide how much
 * room the plot gets. Painting then runs from back to front: slot highlight, gridlines, bars, slot
 * labels, legend, readout. The plot, bars and highlighted slot recorded on the way describe the
 * latest frame, and ReadoutFor can also be asked about a slot without drawing.
 */
#include "tirsane/charts/BarChart.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "tirsane/gfx/Canvas.h"
#include "tirsane/theme/Theme.h"

namespace tirsane::charts {
// Keeps the position in Series() beside the pointer, so colours do not shift when a null or empty
// series is skipped: with series 0 empty, the next one still carries index 1. The pointers do not
// own the series.
std::vector<BarChart::Visible> BarChart::VisibleSeries() const {
  std::vector<Visible> visible;
  for (size_t i = 0; i < Series().size(); ++i) {
    const ChartSeries* series = Series()[i].get();
    if (series && !series->Points().empty()) visible.push_back({series, static_cast<int>(i)});
  }
  return visible;
}

const ChartSeries* BarChart::LabelSeries(const std::vector<Visible>& visible) {
  for (const Visible& v : visible)
    if (std::any_of(v.Series->Points().begin(), v.Series->Points().end(),
                    [](const ChartPoint& p) { return p.Label.has_value(); }))
      return v.Series;
  return nullptr;
}

// A negative slot counts as 0. A series too short to reach the slot adds no row.
std::pair<std::optional<std::string>, std::vector<ReadoutRow>> BarChart::ReadoutFor(int slot) const {
  const std::vector<Visible> visible = VisibleSeries();
  const size_t h = static_cast<size_t>(std::max(0, slot));
  std::vector<ReadoutRow> rows;
  for (const Visible& v : visible) {
    if (h >= v.Series->Points().size()) continue;
    const std::string prefix = v.Series->Name().empty() ? "" : v.Series->Name() + ": ";
    rows.push_back({prefix + FormatValue(v.Series->Points()[h].Y), true, SeriesColor(v.Index)});
  }
  const ChartSeries* labels = LabelSeries(visible);
  // A labelled slot whose point has no label gets no title line.
  if (labels && h < labels->Points().size()) return {labels->Points()[h].Label, std::move(rows)};
  // Reached when no series has labels or the labelled one ends before this slot; slot 2 is then
  // titled "#3".
  return {"#" + std::to_string(h + 1), std::move(rows)};
}

void BarChart::OnDraw(gfx::Canvas& canvas) {
  // Reset before the early returns, so a frame without a plot does not keep the geometry of the
  // one before.
  plot_ = {};
  bars_.clear();
  highlighted_.reset();
  const std::vector<Visible> visible = VisibleSeries();
  size_t slots = 0;
  for (const Visible& v : visible) slots = std::max(slots, v.Series->Points().size());
  if (slots == 0) {
    DrawNoData(canvas);
    return;
  }
  const ThemeData& theme = *Theme::Current();
  const gfx::Font font = theme.Typography.Font(FontSize());
  const bool enabled = IsEffectivelyEnabled();
  const gfx::Color muted = enabled ? theme.Colors.TextMuted : theme.Colors.TextDisabled;
  const gfx::Rect& b = Bounds();

  // Starting both at 0 keeps the zero line in range: values 3 to 8 give 0 to 8, which NiceScale
  // divides in steps of 2.
  double lo = 0, hi = 0;
  for (const Visible& v : visible)
    for (const ChartPoint& point : v.Series->Points()) {
      lo = std::min(lo, point.Y);
      hi = std::max(hi, point.Y);
    }
  const NiceRange scale = NiceScale(lo, hi, 5, true);
  std::vector<double> ticks;
  // Half a step of slack keeps the top tick when repeated addition lands slightly above Max.
  for (double v = scale.Min; v <= scale.Max + scale.Step / 2; v += scale.Step) ticks.push_back(v);
  float labelWidth = 0;
  for (double v : ticks) labelWidth = std::max(labelWidth, font.MeasureText(FormatValue(v)));

  // Measures without drawing, as the legend's height sets the plot's bottom. The width equals that
  // of the final plot (10 on either side plus the tick labels), so the names wrap the same way
  // when drawn below.
  const float legendHeight =
      LegendPass(nullptr, gfx::Rect::FromXYWH(b.Left, b.Top, b.Width() - labelWidth - 20, 0));
  const float labelBand = ScaledFontSize() + 8;
  const gfx::Rect plot = gfx::Rect::FromLTRB(b.Left + labelWidth + 10, b.Top + 8, b.Right - 10,
                                             b.Bottom - legendHeight - labelBand);
  // Written as negated tests so that a NaN size is rejected too.
  if (!(plot.Width() > 0) || !(plot.Height() > 0)) return;
  plot_ = plot;

  const float slotWidth = plot.Width() / static_cast<float>(slots);
  auto yOf = [&](double v) {
    return static_cast<float>(plot.Bottom - (v - scale.Min) / (scale.Max - scale.Min) * plot.Height());
  };
  const ChartSeries* labels = LabelSeries(visible);

  const auto& readout = ReadoutPoint();
  if (enabled && readout && readout->X >= plot.Left && readout->X < plot.Right && readout->Y >= plot.Top &&
      readout->Y < plot.Bottom) {
    // Rounding in the division could yield a slot one past the end near the right edge, hence the
    // clamp.
    const int slot = static_cast<int>(std::trunc((readout->X - plot.Left) / slotWidth));
    highlighted_ = std::clamp(slot, 0, static_cast<int>(slots) - 1);
    const float left = plot.Left + *highlighted_ * slotWidth;
    canvas.DrawRect(gfx::Rect::FromLTRB(left, plot.Top, left + slotWidth, plot.Bottom),
                    gfx::FillPaint(theme.Colors.Selection));
  }

  // In a short plot the labels would run into each other: a label too close to the last one drawn is
  // left out (its line stays), from the bottom up.
  const float labelGap = ScaledFontSize() + 2;
  std::optional<float> lastLabel;
  for (double v : ticks) {
    const float y = yOf(v);
    gfx::Paint line = gfx::StrokePaint(v == 0 ? theme.Colors.Border : theme.Colors.Border.WithAlpha(0x50), 1);
    line.IsAntialias = false;
    canvas.DrawLine(plot.Left, y, plot.Right, y, line);
    // Ticks rise, so y falls and the difference is positive. With a scaled font size of 12 the gap
    // is 14, and ticks 10 apart get every other label.
    if (lastLabel && *lastLabel - y < labelGap) continue;
    canvas.DrawText(FormatValue(v), plot.Left - 6, CentredBaseline(font, y), gfx::TextAlign::Right, font,
                    gfx::FillPaint(muted));
    lastLabel = y;
  }

  const float progress = EntranceProgress();
  const float zero = yOf(0);
  const float group = std::clamp(groupWidth_, 0.1f, 1.0f);
  const float count = static_cast<float>(visible.size());
  // Bars stand 2 apart inside the group: a slot of 50 at 0.72 gives 36, so two series get (36 - 2)
  // / 2 = 17 each.
  const float barWidth = std::max(1.0f, (slotWidth * group - (count - 1) * 2) / count);
  for (size_t k = 0; k < visible.size(); ++k) {
    const gfx::Paint fill =
        gfx::FillPaint(enabled ? SeriesColor(visible[k].Index) : theme.Colors.TextDisabled);
    const auto& points = visible[k].Series->Points();
    for (size_t i = 0; i < points.size(); ++i) {
      // Zero values leave no rectangle, so a position in bars_ cannot be taken as a slot number.
      if (points[i].Y == 0) continue;
      const float x = plot.Left + i * slotWidth + (slotWidth - slotWidth * group) / 2 + k * (barWidth + 2);
      const float end = zero + (yOf(points[i].Y) - zero) * progress;
      // The sign decides which edge is the top, keeping the rectangle upright on both sides of the
      // zero line.
      const gfx::Rect bar = points[i].Y > 0 ? gfx::Rect::FromLTRB(x, end, x + barWidth, zero)
                                            : gfx::Rect::FromLTRB(x, zero, x + barWidth, end);
      canvas.DrawRoundRect(bar, barCornerRadius_, barCornerRadius_, fill);
      bars_.push_back(bar);
    }
  }

  if (labels) {
    const auto& points = labels->Points();
    float widest = 0;
    for (const ChartPoint& p : points) widest = std::max(widest, font.MeasureText(p.Label.value_or("")));
    // Labels are thinned evenly to fit: widest 60, 10 slots and a plot 300 wide give 72 * 10 / 300
    // = 2.4, so every third slot is considered.
    const size_t stride =
        std::max<size_t>(1, static_cast<size_t>(std::ceil((widest + 12) * slots / plot.Width())));
    const float baseline = CentredBaseline(font, plot.Bottom + 2 + labelBand / 2);
    for (size_t i = 0; i < points.size(); i += stride)
      if (points[i].Label)
        canvas.DrawText(*points[i].Label, plot.Left + (i + 0.5f) * slotWidth, baseline,
                        gfx::TextAlign::Center, font, gfx::FillPaint(muted));
  }

  LegendPass(&canvas, gfx::Rect::FromLTRB(plot.Left, b.Bottom - legendHeight, plot.Right, b.Bottom));

  // A highlighted slot implies a readout point, which makes the dereference below valid. The box
  // comes last to lie over the bars.
  if (!highlighted_) return;
  auto [title, rows] = ReadoutFor(*highlighted_);
  DrawReadout(canvas, *readout, title, rows);
}

}  // namespace tirsane::charts
