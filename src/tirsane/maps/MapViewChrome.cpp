// The zoom buttons, scale bar, credit and hover card drawn over the layers.
#include <algorithm>
#include <cmath>

#include "base/NumberFormat.h"
#include "base/Text.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/Path.h"
#include "tirsane/maps/MapTones.h"
#include "tirsane/maps/MapView.h"
#include "tirsane/maps/WebMercator.h"
#include "tirsane/theme/Elevation.h"
#include "tirsane/theme/ThemeData.h"

namespace tirsane::maps {
namespace {

// Works out and draws the parts of the map that stay fixed to its frame while the content moves.
// DrawChrome comes first in a frame, with the zoom buttons, the bar measured by ScaleBar and the
// text joined by Credit; DrawHoverCard follows, so its card lies over them. Positions are taken
// from Bounds() at each draw, and hover state from what the pointer handlers leave in pointer_,
// pointerOver_, hoveredFeature_ and dragging_. DrawHoverCard also writes hoverCardBounds_, which
// is empty when no card was drawn.
constexpr double kMetresPerMile = 1609.344;
constexpr float kCardRow = 17;

}  // namespace

// Rounds down to 1, 2 or 5 times a power of ten. For 37, p is 10 and the ratio 3.7, giving 20; for
// 0.62, p is 0.1 and the ratio 6.2, giving 0.5. The value must be above zero, since its logarithm
// is taken.
double MapView::RoundDown(double value) {
  const double p = std::pow(10.0, std::floor(std::log10(value)));
  const double ratio = value / p;
  return ratio >= 5 ? p * 5 : ratio >= 2 ? p * 2 : p;
}

// Takes the ground length of 100 pixels at the centre's latitude and rounds it down, so the bar is
// about 40 to 100 pixels wide. At 10 metres per pixel that length is 0.62 miles: the label reads
// 0.5 mi and the bar is about 80 pixels.
std::pair<std::string, float> MapView::ScaleBar() const {
  const double metresPerPixel = WebMercator::MetresPerPixel(center_.Latitude, zoom_);
  const double miles = 100 * metresPerPixel / kMetresPerMile;
  if (miles >= 0.1) {
    const double d = RoundDown(miles);
    return {base::Format(d, "0.#") + " mi", static_cast<float>(d * kMetresPerMile / metresPerPixel)};
  }
  // Reached below 528 feet. At 1 metre per pixel, 328 feet round down to 200, about 61 pixels.
  const double feet = RoundDown(miles * 5280);
  return {base::Format(feet, "0") + " ft", static_cast<float>(feet * 0.3048 / metresPerPixel)};
}

std::string MapView::Credit() const {
  std::string credit;
  auto add = [&credit](const std::optional<std::string>& part) {
    if (!part || base::IsBlank(*part)) return;
    if (!credit.empty()) credit += " · ";
    credit += *part;
  };
  add(attribution_);
  // The tile source is credited only while its tiles are on, after the map's own attribution.
  if (tiles_->IsOn()) add(tiles_->Source()->Attribution());
  return credit;
}

std::vector<MapField> MapView::HoverCardRows() const {
  if (!hoveredFeature_ || hoveredFeature_->Fields().empty() || isReadOnly_) return {};
  std::vector<MapField> rows;
  const auto& label = hoveredFeature_->Label();
  // The empty Label marks a heading: DrawHoverCard sets such a row in semibold from the left edge,
  // outside the two columns.
  if (label && !label->empty()) rows.push_back({"", *label, false});
  rows.insert(rows.end(), hoveredFeature_->Fields().begin(), hoveredFeature_->Fields().end());
  return rows;
}

void MapView::DrawChrome(gfx::Canvas& canvas, const ThemeData& theme) {
  const gfx::Rect& b = Bounds();
  if (ButtonsShown()) DrawZoomButtons(canvas, theme);

  if (showScaleBar_ && b.Height() >= 60) {
    const auto [label, width] = ScaleBar();
    const float x = b.Left + 12, y = b.Bottom - 10;
    gfx::Path bar;
    bar.MoveTo(x + 0.5f, y - 4);
    bar.LineTo(x + 0.5f, y - 0.5f);
    bar.LineTo(x + width - 0.5f, y - 0.5f);
    bar.LineTo(x + width - 0.5f, y - 4);
    // A halo in the app's background under the bar and its label, as the map's labels have, so the
    // scale reads on aerial imagery as on the plain basemap.
    const gfx::Color halo = MapTones::Resolve(MapTone::AppBackground, theme);
    gfx::Paint haloStroke = gfx::StrokePaint(halo, 3);
    haloStroke.Cap = gfx::StrokeCap::Round;
    canvas.DrawPath(bar, haloStroke);
    canvas.DrawPath(bar, gfx::StrokePaint(theme.Colors.TextMuted, 1));
    const gfx::Font font = theme.Typography.FixedPitchFont(10.5f);
    canvas.DrawTextHalo(label, x, y - 7, font, 1.5f, gfx::FillPaint(halo));
    canvas.DrawText(label, x, y - 7, font, gfx::FillPaint(theme.Colors.TextMuted));
  }

  const std::string credit = Credit();
  if (credit.empty()) return;
  const gfx::Font font = theme.Typography.Font(10);
  const float w = font.MeasureText(credit);
  // The box is the text plus 6 on each side, kept 8 from the right edge. On a map 300 wide the
  // text must measure less than 268 to be drawn.
  const float left = b.Right - 8 - w - 12, top = b.Bottom - 6 - 16;
  // Too long for the map: left out rather than cut.
  if (!(left > b.Left + 12)) return;
  canvas.DrawRoundRect(gfx::Rect::FromXYWH(left, top, w + 12, 16), 4, 4,
                       gfx::FillPaint(MapTones::Resolve(MapTone::AppBackground, theme, 0.8f)));
  canvas.DrawText(credit, left + 6, top + 8 + 3.6f, font, gfx::FillPaint(theme.Colors.TextMuted));
}

void MapView::DrawZoomButtons(gfx::Canvas& canvas, const ThemeData& theme) {
  const gfx::Rect in = ZoomInButtonBounds(), out = ZoomOutButtonBounds();
  // The two buttons touch, so one rectangle from the top of the first to the bottom of the second
  // covers both.
  const gfx::Rect panel = gfx::Rect::FromLTRB(in.Left, in.Top, out.Right, out.Bottom);
  const float radius = 6;
  canvas.DrawRoundRect(panel, radius, radius, gfx::FillPaint(theme.Colors.Surface));
  if (pointerOver_ && IsHovered()) {
    const bool washIn = in.Contains(pointer_.X, pointer_.Y) && CanZoomIn();
    const bool washOut = out.Contains(pointer_.X, pointer_.Y) && CanZoomOut();
    if (washIn || washOut) {
      const int saved = canvas.Save();
      // The wash is a plain rectangle; without this clip it would spill past the panel's rounded
      // corners.
      canvas.ClipRoundRect(panel, radius, radius, true);
      canvas.DrawRect(washIn ? in : out, gfx::FillPaint(theme.Colors.SurfaceHover));
      canvas.RestoreToCount(saved);
    }
  }
  // Drawn after the wash, so the outline and the divider stay visible over it.
  const gfx::Paint border = gfx::StrokePaint(theme.Colors.Border, 1);
  canvas.DrawRoundRect(panel.Inflate(-0.5f, -0.5f), radius, radius, border);
  canvas.DrawLine(in.Left, in.Bottom, in.Right, in.Bottom, border);
  auto glyph = [&](const gfx::Rect& button, bool enabled, bool plus) {
    gfx::Paint paint = gfx::StrokePaint(enabled ? theme.Colors.Text : theme.Colors.TextDisabled, 1.5f);
    paint.Cap = gfx::StrokeCap::Round;
    const float cx = button.MidX(), cy = button.MidY();
    canvas.DrawLine(cx - 5, cy, cx + 5, cy, paint);
    if (plus) canvas.DrawLine(cx, cy - 5, cx, cy + 5, paint);
  };
  glyph(in, CanZoomIn(), true);
  glyph(out, CanZoomOut(), false);
}

void MapView::DrawHoverCard(gfx::Canvas& canvas, const ThemeData& theme) {
  // Cleared before the early return, so a hidden card leaves no old bounds behind.
  hoverCardBounds_ = {};
  const std::vector<MapField> rows = HoverCardRows();
  if (rows.empty() || !pointerOver_ || !Bounds().Contains(pointer_.X, pointer_.Y) || dragging_) return;
  const gfx::Font regular = theme.Typography.Font(11.5f);
  const gfx::Font semibold = theme.Typography.SemiBoldFont(11.5f);
  const gfx::Font mono = theme.Typography.FixedPitchFont(11.5f);
  // Labels share one column as wide as the longest of them, which lines up the values. With no
  // labels, both the column and the gap are zero.
  float labelWidth = 0;
  for (const MapField& row : rows)
    if (!row.Label.empty()) labelWidth = std::max(labelWidth, regular.MeasureText(row.Label));
  const float gap = labelWidth > 0 ? 10 : 0;
  float widest = 0;
  for (const MapField& row : rows) {
    const float w = row.Label.empty() ? semibold.MeasureText(row.Value)
                                      : labelWidth + gap + (row.Mono ? mono : regular).MeasureText(row.Value);
    widest = std::max(widest, w);
  }
  // Padding is 8 at each side and 6 above and below: three rows give 3 * 17 + 12 = 63.
  const float width = widest + 16, height = kCardRow * rows.size() + 12;
  const gfx::Rect& b = Bounds();
  float x = std::min(pointer_.X + 14, b.Right - 8 - width);
  // Applied after the right-hand limit, so on a map too narrow for the card its left edge, where
  // the text starts, stays in view.
  x = std::max(x, b.Left + 8);
  float y = pointer_.Y + 14;
  // Flips above the pointer when there is no room below. With the bottom at 400, the pointer at
  // 350 and a height of 63, the card would end at 427, past 392, so its top goes to 273.
  if (y + height > b.Bottom - 8) y = std::max(pointer_.Y - 14 - height, b.Top + 8);
  hoverCardBounds_ = gfx::Rect::FromXYWH(x, y, width, height);

  Elevation::DrawShadow(canvas, hoverCardBounds_, 6, theme.Shadows.Elevation2);
  canvas.DrawRoundRect(hoverCardBounds_, 6, 6, gfx::FillPaint(theme.Colors.Surface));
  canvas.DrawRoundRect(hoverCardBounds_.Inflate(-0.5f, -0.5f), 6, 6,
                       gfx::StrokePaint(theme.Colors.Border, 1));
  const gfx::FontMetrics metrics = regular.Metrics();
  const gfx::Paint muted = gfx::FillPaint(theme.Colors.TextMuted), ink = gfx::FillPaint(theme.Colors.Text);
  for (size_t i = 0; i < rows.size(); ++i) {
    // Puts the text's middle on the row's middle, with Ascent counted as negative. The regular
    // font's metrics serve every row, so a label and its value share a baseline even when the
    // value is in the fixed-pitch font.
    const float baseline = y + 6 + kCardRow * i + 8.5f - (metrics.Ascent + metrics.Descent) / 2;
    const MapField& row = rows[i];
    if (row.Label.empty()) {
      canvas.DrawText(row.Value, x + 8, baseline, semibold, ink);
      continue;
    }
    canvas.DrawText(row.Label, x + 8, baseline, regular, muted);
    canvas.DrawText(row.Value, x + 8 + labelWidth + gap, baseline, row.Mono ? mono : regular, ink);
  }
}

}  // namespace tirsane::maps
