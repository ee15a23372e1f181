/*
 * Holds the behaviour that series charts share: colours, scales, number text, the legend, the
 * readout box and the entrance clock. Update advances the clock and requests frames until it
 * reaches 1, while EntranceProgress turns it into an eased fraction for drawing. The pointer
 * handlers store or clear a position, which the concrete chart reads through ReadoutPoint and
 * passes to DrawReadout. Nothing here draws by itself; the drawing helpers run when a chart calls
 * them.
 */
#include "tirsane/charts/ChartBase.h"

#include <algorithm>
#include <cmath>

#include "base/NumberFormat.h"
#include "tirsane/animation/Easing.h"
#include "tirsane/animation/FrameRequests.h"
#include "tirsane/charts/ChartPalette.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/theme/Theme.h"

namespace tirsane::charts {
namespace {

// Rounds to 1, 2, 5 or 10 times a power of ten: 1.6 becomes 2, and 34 has fraction 3.4 and becomes
// 50. The logarithm needs x above zero, which NiceScale ensures by widening an empty range first.
double NiceNumber(double x) {
  const double exponent = std::floor(std::log10(x));
  const double power = std::pow(10.0, exponent);
  const double fraction = x / power;
  const double factor = fraction < 1.5 ? 1 : fraction < 3 ? 2 : fraction < 7 ? 5 : 10;
  return factor * power;
}

}  // namespace

ChartBase::ChartBase() {
  SetCursor(CursorType::Crosshair);
}

// A series' own colour wins. Otherwise, also for a null entry or an index out of range, the
// palette answers and wraps around, so index 9 gets entry 1.
gfx::Color ChartBase::SeriesColor(int index) const {
  if (index >= 0 && index < static_cast<int>(series_.size()) && series_[index] && series_[index]->Color())
    return *series_[index]->Color();
  return ChartPalette::Color(index);
}

// Without animation the result is 1 whatever the clock says. The fallback curve is a cubic
// ease-out: a clock of 0.5 already gives 1 - 0.125 = 0.875.
float ChartBase::EntranceProgress() const {
  if (!animateEntrance_) return 1;
  const float clock = std::clamp(entranceClock_, 0.0f, 1.0f);
  if (Theme::Current()->Interaction.EntranceCurve == 1) return Easing::EmphasizedDecelerate(clock);
  const float rest = 1 - clock;
  return 1 - rest * rest * rest;
}

// Goes by name alone, so a named series without points is still listed.
std::vector<std::pair<std::string, gfx::Color>> ChartBase::LegendEntries() const {
  std::vector<std::pair<std::string, gfx::Color>> entries;
  for (size_t i = 0; i < series_.size(); ++i)
    if (series_[i] && !series_[i]->Name().empty())
      entries.emplace_back(series_[i]->Name(), SeriesColor(static_cast<int>(i)));
  return entries;
}

// tickCount is a target, not a promise, since the step is rounded and the ends move outwards to
// multiples of it. For 3 to 47 with 5 ticks, 8.8 becomes a step of 10 and the range 0 to 50.
NiceRange ChartBase::NiceScale(double min, double max, int tickCount, bool includeZero) {
  if (includeZero) {
    min = std::min(0.0, min);
    max = std::max(0.0, max);
  }
  // A flat range is widened so the step cannot be zero: 50 to 50 becomes 45 to 55, then 44 to 56
  // in steps of 2. All-zero data ends up as -1 to 1.
  if (min >= max) {
    const double pad = std::max(1.0, std::abs(min) * 0.1);
    min -= pad;
    max += pad;
  }
  const double step = NiceNumber((max - min) / std::max(1, tickCount));
  return {std::floor(min / step) * step, std::ceil(max / step) * step, step};
}

// The size is judged without the sign, so -12,500 is shortened to thousands just like 12,500.
std::string ChartBase::FormatValue(double value) {
  const double magnitude = std::abs(value);
  if (magnitude >= 1'000'000) return base::Format(value / 1'000'000, "0.#") + "M";
  if (magnitude >= 10'000) return base::Format(value / 1'000, "0.#") + "k";
  if (value == std::trunc(value)) return base::Format(value, "N0");
  return base::Format(value, "0.##");
}

float ChartBase::ScaledFontSize() const {
  return fontSize_ * Theme::Current()->Typography.Scale;
}

// Adding the two metrics centres the text when Ascent is negative: with -10 and 2 the baseline
// lies 4 below y.
float ChartBase::CentredBaseline(const gfx::Font& font, float y) {
  const gfx::FontMetrics metrics = font.Metrics();
  return y - (metrics.Ascent + metrics.Descent) / 2;
}

// Measuring and drawing share this loop, so both wrap alike if given the same left and right
// edges. The rectangle's bottom is not read. Without entries, or with the legend off, the height
// is 0.
float ChartBase::LegendPass(gfx::Canvas* canvas, const gfx::Rect& rect) const {
  const auto entries = LegendEntries();
  if (!showLegend_ || entries.empty()) return 0;
  const ThemeData& theme = *Theme::Current();
  const gfx::Font font = theme.Typography.Font(fontSize_);
  const float lineHeight = ScaledFontSize() + 8;
  const bool enabled = IsEffectivelyEnabled();
  float x = rect.Left, y = rect.Top + 6;
  int lines = 1;
  for (const auto& [name, color] : entries) {
    const float width = font.MeasureText(name) + 36;
    // An entry wider than the whole line stays where it is if it is the first there, so no blank
    // line precedes it.
    if (x > rect.Left && x + width > rect.Right) {
      x = rect.Left;
      y += lineHeight;
      ++lines;
    }
    if (canvas) {
      canvas->DrawRoundRect(gfx::Rect::FromXYWH(x, y + lineHeight / 2 - 5, 10, 10), 3, 3,
                            gfx::FillPaint(enabled ? color : theme.Colors.TextDisabled));
      canvas->DrawText(name, x + 16, CentredBaseline(font, y + lineHeight / 2), font,
                       gfx::FillPaint(enabled ? theme.Colors.TextMuted : theme.Colors.TextDisabled));
    }
    x += width;
  }
  return lines * lineHeight + 6;
}

void ChartBase::DrawReadout(gfx::Canvas& canvas, gfx::Point point, const std::optional<std::string>& title,
                            const std::vector<ReadoutRow>& rows) const {
  const bool hasTitle = title && !title->empty();
  if (rows.empty() && !hasTitle) return;
  const ThemeData& theme = *Theme::Current();
  const gfx::Font font = theme.Typography.Font(fontSize_);
  const float lineHeight = ScaledFontSize() + 6;
  float content = hasTitle ? font.MeasureText(*title) : 0;
  for (const ReadoutRow& row : rows)
    content = std::max(content, font.MeasureText(row.Text) + (row.HasSwatch ? 13 : 0));
  const float width = content + 20;
  const float height = (rows.size() + (hasTitle ? 1 : 0)) * lineHeight + 10;
  const gfx::Rect& b = Bounds();
  float x = point.X + 14;
  // The box flips to the left of the pointer when it would cross the right edge.
  if (x + width > b.Right - 4) x = point.X - 14 - width;
  // The inner max keeps the upper limit from falling below the lower one, which std::clamp
  // requires, when the box is wider than the chart.
  x = std::clamp(x, b.Left + 4, std::max(b.Left + 4, b.Right - 4 - width));
  const float y = std::clamp(point.Y - height - 10, b.Top + 4, std::max(b.Top + 4, b.Bottom - 4 - height));

  const gfx::Rect box = gfx::Rect::FromXYWH(x, y, width, height);
  const float radius = theme.CornerRadius.Medium;
  canvas.DrawRoundRect(box, radius, radius, gfx::FillPaint(theme.Colors.Surface));
  canvas.DrawRoundRect(box, radius, radius, gfx::StrokePaint(theme.Colors.Border, 1));
  float lineTop = y + 5;
  const float lineX = x + 10;
  if (hasTitle) {
    canvas.DrawText(*title, lineX, CentredBaseline(font, lineTop + lineHeight / 2), font,
                    gfx::FillPaint(theme.Colors.Text));
    lineTop += lineHeight;
  }
  const gfx::Paint muted = gfx::FillPaint(theme.Colors.TextMuted);
  for (const ReadoutRow& row : rows) {
    const float middle = lineTop + lineHeight / 2;
    if (row.HasSwatch) canvas.DrawCircle(lineX + 4, middle, 4, gfx::FillPaint(row.Swatch));
    canvas.DrawText(row.Text, row.HasSwatch ? lineX + 13 : lineX, CentredBaseline(font, middle), font, muted);
    lineTop += lineHeight;
  }
}

void ChartBase::DrawNoData(gfx::Canvas& canvas) const {
  const ThemeData& theme = *Theme::Current();
  const gfx::Font font = theme.Typography.Font(fontSize_ + 1);
  const gfx::Rect& b = Bounds();
  canvas.DrawText("No data", b.MidX(), CentredBaseline(font, b.MidY()), gfx::TextAlign::Center, font,
                  gfx::FillPaint(theme.Colors.TextMuted));
}

void ChartBase::Update(float elapsedSeconds) {
  const float duration = Theme::Current()->Motion.Slower;
  // A duration of zero or less finishes at once and avoids the division. With 0.5 seconds, a frame
  // of 0.1 adds 0.2.
  entranceClock_ = duration <= 0 ? 1 : std::min(1.0f, entranceClock_ + elapsedSeconds / duration);
  if (entranceClock_ < 1) FrameRequests::Next();
  UiElement::Update(elapsedSeconds);
}

void ChartBase::OnPointerDown(const PointerEvent& e) {
  if (e.Button == PointerButton::Left) readoutPoint_ = e.Position;
}

void ChartBase::OnPointerMove(const PointerEvent& e) {
  if (IsPressed()) readoutPoint_ = e.Position;
}

// The button is not checked here, unlike on press.
void ChartBase::OnPointerUp(const PointerEvent&) {
  readoutPoint_.reset();
}

}  // namespace tirsane::charts
