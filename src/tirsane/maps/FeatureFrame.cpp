// Drawing a frame's features. Polygons and lines are drawn in layer space under the frame's translation.
// Runs of one look are filled and stroked as one path: Cairo's cost is per call and per pixel of each
// call's box, and a layer of long roads would otherwise composite the box of every road in turn. A band
// builds its paths from the members that reach into it only, which changes no pixel inside it: strokes
// have round joins and caps, so a polyline's stroke near the band is that of its nearby segments.
#include "tirsane/maps/FeatureFrame.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/Path.h"
#include "tirsane/gfx/Shader.h"
#include "tirsane/gfx/Typeface.h"
#include "tirsane/maps/LineStyle.h"
#include "tirsane/maps/MapDashEffects.h"
#include "tirsane/maps/MapTones.h"
#include "tirsane/maps/PendingLabel.h"
#include "tirsane/maps/PolygonStyle.h"
#include "tirsane/maps/ProjectedFeatures.h"
#include "tirsane/theme/ThemeData.h"

namespace tirsane::maps {
namespace {

constexpr float kHatchSpacing = 6;
constexpr float kHatchWidth = 1.6f;
constexpr float kHatchOpacity = 0.75f;

// The period of the hatching in device pixels under `m` (layer space to device pixels), when the lines
// repeat on whole pixels there: a uniform scale of a whole number of pixels per spacing.
std::optional<int> HatchPeriodOf(const gfx::Matrix& m) {
  // A tile repeats without drift only when its period is a whole number of pixels: scale 1.5 gives
  // 9 and is accepted, scale 1.25 gives 7.5 and is not. The negated comparisons also turn away
  // NaN.
  if (m.SkewX != 0 || m.SkewY != 0 || !(m.ScaleX > 0) || m.ScaleX != m.ScaleY) return std::nullopt;
  const double period = static_cast<double>(kHatchSpacing) * m.ScaleX, whole = std::round(period);
  if (!(whole >= 3 && whole <= 256) || std::abs(period - whole) > 1e-3) return std::nullopt;
  return static_cast<int>(whole);
}

// x + y in device pixels along the hatch lines of a box whose bottom is `bottom` (layer space), the
// lines anchored to `left`: they run through (left + k · spacing, bottom) up and to the right at 45°.
double HatchPhaseOf(const gfx::Matrix& m, float left, float bottom) {
  // Along such a line x + y stays constant, so one number places it; k · spacing is left out
  // because it only adds whole periods. Scale 2, left 10, bottom 50 and translation (3, 4) give 2
  // · 60 + 7 = 127.
  return m.ScaleX * (static_cast<double>(left) + bottom) + m.TransX + m.TransY;
}

gfx::Paint Fill(MapTone tone, const ThemeData& theme, float opacity = 1) {
  return gfx::FillPaint(MapTones::Resolve(tone, theme, opacity));
}

gfx::Paint Stroke(MapTone tone, const ThemeData& theme, float opacity, float width,
                  const MapDash& dash = nullptr) {
  gfx::Paint paint = gfx::StrokePaint(MapTones::Resolve(tone, theme, opacity), width);
  paint.Join = gfx::StrokeJoin::Round;
  paint.Cap = gfx::StrokeCap::Round;
  // A dash needs an on and an off length; with fewer the stroke stays solid. Round caps would
  // lengthen each dash by half the width at both ends, so a 4 wide stroke would close a gap of 3.
  if (dash && dash->size() > 1) {
    paint.Cap = gfx::StrokeCap::Butt;
    paint.PathEffect = MapDashEffects::Get(*dash);
  }
  return paint;
}

// Roads and routes run long and thin across the view, where a fine coverage grid costs the most.
gfx::Paint LineStroke(MapTone tone, const ThemeData& theme, float opacity, float width,
                      const MapDash& dash = nullptr) {
  gfx::Paint paint = Stroke(tone, theme, opacity, width, dash);
  paint.IsCoarseAntialias = true;
  return paint;
}

void DrawEndMarker(gfx::Canvas& canvas, const ThemeData& theme, LineEndMarker marker, const LineStyle& style,
                   gfx::Point at) {
  if (marker == LineEndMarker::None || !(style.MarkerRadius > 0)) return;
  const bool ring = marker == LineEndMarker::Ring;
  canvas.DrawCircle(at.X, at.Y, style.MarkerRadius,
                    Fill(ring ? MapTone::AppBackground : style.Stroke, theme));
  canvas.DrawCircle(at.X, at.Y, style.MarkerRadius,
                    Stroke(ring ? style.Stroke : MapTone::AppBackground, theme, 1, ring ? 2 : 1.5f));
}

// The polygon's rings as projected, or each turned the way a nonzero fill of several polygons needs.
void AddRings(gfx::Path& path, const ProjectedShape& shape, bool forFill) {
  const std::vector<gfx::Point>& points = shape.Points;
  std::uint32_t begin = 0;
  for (const ProjectedRing& ring : shape.Rings) {
    const std::uint32_t end = ring.End;
    if (end > begin) {
      if (forFill && ring.ReversedForFill) {
        path.MoveTo(points[end - 1].X, points[end - 1].Y);
        // The test comes before the decrement, so the unsigned index also stops when begin is 0. A
        // ring over 4 to 8 is walked 7, 6, 5, 4.
        for (std::uint32_t i = end - 1; i-- > begin;) path.LineTo(points[i].X, points[i].Y);
      } else {
        path.MoveTo(points[begin].X, points[begin].Y);
        for (std::uint32_t i = begin + 1; i < end; ++i) path.LineTo(points[i].X, points[i].Y);
      }
      path.Close();
    }
    begin = end;
  }
}

void AddPolyline(gfx::Path& path, const ProjectedShape& shape) {
  const std::vector<gfx::Point>& points = shape.Points;
  if (points.empty()) return;
  path.MoveTo(points[0].X, points[0].Y);
  for (size_t i = 1; i < points.size(); ++i) path.LineTo(points[i].X, points[i].Y);
}

// Paths and gatherings reused by every band a thread draws, so a frame does not allocate per feature.
struct Scratch {
  gfx::Path Single;
  gfx::Path Batch;
};

Scratch& ThreadScratch() {
  // Bands may be drawn on several threads at once, so each thread has its own paths. They keep
  // what their last user left in them and have to be reset before use.
  thread_local Scratch scratch;
  return scratch;
}

}  // namespace

// Has to run before a layer is begun or a feature added. Only the addresses of the theme and the
// two caches are kept, so they must outlive the frame's last Draw.
void FeatureFrame::Begin(const ThemeData& theme, double zoom, gfx::Point offset, const gfx::Rect& bounds,
                         const gfx::Matrix& device, HatchTiles& hatchTiles, LabelSprites& labelSprites) {
  theme_ = &theme;
  labelSprites_ = &labelSprites;
  // Shapes are moved by the offset first and then by the device matrix, the same product
  // DrawPolygons reaches by translating its canvas. If the two differed, the hatch phases worked
  // out ahead would not match the drawing.
  layerToDevice_ = gfx::Matrix::Concat(device, gfx::Matrix::CreateTranslation(offset.X, offset.Y));
  hatchTiles_ = &hatchTiles;
  zoom_ = zoom;
  offset_ = offset;
  // Anchored to the element's left edge, so the hatching of neighbours lines up.
  hatchLeft_ = bounds.Left - offset.X;
  layers_.clear();
  runs_.clear();
  members_.clear();
  pins_.clear();
  labels_.clear();
  regular_ = theme.Typography.Font(11);
  mono_ = theme.Typography.FixedPitchFont(11);
  halo_ = Fill(MapTone::AppBackground, theme);
  text_ = Fill(MapTone::Text, theme);
  muted_ = Fill(MapTone::TextMuted, theme);
}

void FeatureFrame::BeginLayer(Kind what, float opacity, float reach) {
  const auto at = static_cast<std::uint32_t>(what == Kind::Pins ? pins_.size() : runs_.size());
  layers_.push_back({what, opacity, reach, at, at});
}

void FeatureFrame::BeginPolygons(float opacity) {
  BeginLayer(Kind::Polygons, opacity, 0);
}

void FeatureFrame::BeginLines(float opacity) {
  BeginLayer(Kind::Lines, opacity, 0);
}

void FeatureFrame::BeginPins(float opacity, float reach) {
  BeginLayer(Kind::Pins, opacity, reach);
}

// Three roads of one look give members 0 to 2 and the run 0 to 3; a fourth marked alone gets 3 to
// 4, and a fifth opens 4 to 5. A run keeps the style, reach and highlight flags of its first
// member, so a feature to be highlighted has to come as alone, and members of one look are
// expected to share one reach.
void FeatureFrame::AddToRun(const void* style, bool sameLook, float reach, Member member, bool alone,
                            bool selected, bool hovered) {
  Layer& layer = layers_.back();
  const auto index = static_cast<std::uint32_t>(members_.size());
  members_.push_back(member);
  // The layer's range is checked before runs_.back() is read: it is empty for a new layer, where
  // the last run belongs to an earlier layer or does not exist.
  if (!alone && layer.End > layer.First && !runs_.back().Alone && sameLook) {
    ++runs_.back().End;
    return;
  }
  runs_.push_back({style, reach, index, index + 1, alone, selected, hovered});
  layer.End = static_cast<std::uint32_t>(runs_.size());
}

void FeatureFrame::AddPolygon(const ProjectedShape& shape, const PolygonStyle& style, float reach,
                              bool hatched, bool alone, bool selected, bool hovered) {
  const Layer& layer = layers_.back();
  const auto* last = layer.End > layer.First ? static_cast<const PolygonStyle*>(runs_.back().Style) : nullptr;
  Member member{&shape, hatched, nullptr, 0};
  if (hatched) PrepareHatch(member);
  AddToRun(&style, last && (last == &style || *last == style), reach, std::move(member), alone, selected,
           hovered);
}

void FeatureFrame::PrepareHatch(Member& member) {
  const std::optional<int> period = HatchPeriodOf(layerToDevice_);
  if (!period) return;
  const double phase = HatchPhaseOf(layerToDevice_, hatchLeft_, member.Shape->Box.Bottom);
  // NaN and huge phases are turned away because llround needs a result that fits its integer type.
  // The member then has no tile, and DrawHatch strokes its lines.
  if (!(std::abs(phase) < 1e9)) return;
  // The phase is rounded to a fraction of a pixel and reduced to one period, so areas whose lines
  // fall alike ask for the same tile. Were PhaseSteps 4, a phase of 127.3 with period 12 would
  // give 509, then 509 % 48 = 29, which is 7.25 pixels.
  member.HatchPhase = static_cast<int>(std::llround(phase * HatchTiles::PhaseSteps) %
                                       (static_cast<long long>(*period) * HatchTiles::PhaseSteps));
  member.HatchTile = hatchTiles_->Find(*period, member.HatchPhase, kHatchWidth * layerToDevice_.ScaleX,
                                       MapTones::Resolve(MapTone::Text, *theme_, kHatchOpacity));
}

void FeatureFrame::AddLine(const ProjectedShape& shape, const LineStyle& style, float reach, bool alone,
                           bool selected, bool hovered) {
  const Layer& layer = layers_.back();
  const auto* last = layer.End > layer.First ? static_cast<const LineStyle*>(runs_.back().Style) : nullptr;
  // The shape needs at least one point, as the end markers are placed at its first and last.
  AddToRun(&style, last && (last == &style || *last == style), reach, {&shape, false, nullptr, 0}, alone,
           selected, hovered);
}

void FeatureFrame::AddPin(const PinLook& look, PinSpriteCache::Sprite sprite, gfx::Point at, bool selected,
                          bool hovered) {
  pins_.push_back({look, std::move(sprite), at, selected, hovered});
  // For a pin layer the range counts pins_ rather than runs_, so pins may follow only BeginPins;
  // under another kind of layer the end would be taken as a run index.
  layers_.back().End = static_cast<std::uint32_t>(pins_.size());
}

void FeatureFrame::AddLabel(const PendingLabel& label, float x0, const gfx::Rect& box, float reach) {
  labels_.push_back({label, x0, box, reach});
}

void FeatureFrame::Draw(gfx::Canvas& canvas, const gfx::Rect& band) const {
  // Shape boxes are in layer space while pins and labels are in map coordinates, so only polygons
  // and lines are tested against the moved band. With offset 100, a band from 0 to 256 becomes
  // -100 to 156.
  const gfx::Rect view = band.Offset(-offset_.X, -offset_.Y);
  for (const Layer& layer : layers_) {
    // Opacity 0.5 becomes 127.5 and rounds to 128. An opaque layer opens nothing and records the
    // current depth, so the restore below has nothing to undo.
    const int saved = layer.Opacity < 1
                          ? canvas.SaveLayer(static_cast<uint8_t>(std::nearbyint(layer.Opacity * 255.0f)))
                          : canvas.SaveCount();
    switch (layer.What) {
      case Kind::Polygons:
        DrawPolygons(canvas, layer, view);
        break;
      case Kind::Lines:
        DrawLines(canvas, layer, view);
        break;
      case Kind::Pins:
        DrawPins(canvas, layer, band);
        break;
    }
    canvas.RestoreToCount(saved);
  }
  DrawLabels(canvas, band);
}

void FeatureFrame::DrawPolygons(gfx::Canvas& canvas, const Layer& layer, const gfx::Rect& view) const {
  const ThemeData& theme = *theme_;
  const int saved = canvas.Save();
  canvas.Translate(offset_.X, offset_.Y);
  Scratch& scratch = ThreadScratch();
  for (std::uint32_t r = layer.First; r < layer.End; ++r) {
    const Run& run = runs_[r];
    const auto& style = *static_cast<const PolygonStyle*>(run.Style);
    if (run.Alone || run.End - run.First == 1) {
      const Member& member = members_[run.First];
      if (ProjectedFeatures::Meets(member.Shape->Box, view, run.Reach))
        DrawPolygon(canvas, member, style, run.Selected, run.Hovered);
      continue;
    }
    // Polygons of one style drawn as one: their fills, the hatching of those hatched, then their
    // outlines. Within a layer polygons tile rather than overlap, so this is the picture drawing them in
    // turn gives.
    gfx::Path& path = scratch.Batch;
    bool any = false;
    if (style.Fill != MapTone::None) {
      // The fill needs the nonzero rule, while hatching for an earlier run leaves this path
      // even-odd, so it relies on Reset to bring the rule back. Under even-odd, two polygons would
      // cancel out where they overlap.
      path.Reset();
      for (std::uint32_t i = run.First; i < run.End; ++i)
        if (ProjectedFeatures::Meets(members_[i].Shape->Box, view, run.Reach)) {
          AddRings(path, *members_[i].Shape, true);
          any = true;
        }
      if (any) canvas.DrawPath(path, Fill(style.Fill, theme, style.FillOpacity));
    }
    // Hatching goes member by member because each has its own tile and phase, taken from the
    // bottom of its box.
    for (std::uint32_t i = run.First; i < run.End; ++i) {
      const Member& member = members_[i];
      if (!member.Hatched || !ProjectedFeatures::Meets(member.Shape->Box, view, run.Reach)) continue;
      path.Reset();
      path.SetFillType(gfx::PathFillType::EvenOdd);
      AddRings(path, *member.Shape, false);
      DrawHatch(canvas, path, member);
    }
    if (style.Stroke != MapTone::None && style.StrokeWidth > 0) {
      // The outline path is built afresh with rings in projected order: the fill may have turned
      // some around, and a dash pattern starts at a ring's first point and follows its direction.
      path.Reset();
      any = false;
      for (std::uint32_t i = run.First; i < run.End; ++i)
        if (ProjectedFeatures::Meets(members_[i].Shape->Box, view, run.Reach)) {
          AddRings(path, *members_[i].Shape, false);
          any = true;
        }
      if (any)
        canvas.DrawPath(path,
                        Stroke(style.Stroke, theme, style.StrokeOpacity, style.StrokeWidth, style.Dash));
    }
  }
  canvas.RestoreToCount(saved);
}

// Paints from the bottom up, with the highlight outline last so that the style's own outline
// cannot cover it. One path serves every step, and even-odd lets holes come out whichever way the
// rings turn. Selection wins over hover when both are set.
void FeatureFrame::DrawPolygon(gfx::Canvas& canvas, const Member& member, const PolygonStyle& style,
                               bool selected, bool hovered) const {
  const ProjectedShape& shape = *member.Shape;
  const ThemeData& theme = *theme_;
  gfx::Path& path = ThreadScratch().Single;
  path.Reset();
  path.SetFillType(gfx::PathFillType::EvenOdd);
  AddRings(path, shape, false);
  if (style.Fill != MapTone::None) canvas.DrawPath(path, Fill(style.Fill, theme, style.FillOpacity));
  if (member.Hatched) DrawHatch(canvas, path, member);
  if (selected) canvas.DrawPath(path, Fill(MapTone::Selection, theme));
  if (style.Stroke != MapTone::None && style.StrokeWidth > 0)
    canvas.DrawPath(path, Stroke(style.Stroke, theme, style.StrokeOpacity, style.StrokeWidth, style.Dash));
  if (selected)
    canvas.DrawPath(path, Stroke(MapTone::Accent, theme, 1, 2));
  else if (hovered)
    canvas.DrawPath(path, Stroke(MapTone::TextMuted, theme, 1, 1.4f));
}

void FeatureFrame::DrawHatch(gfx::Canvas& canvas, const gfx::Path& path, const Member& member) const {
  const gfx::Rect& box = member.Shape->Box;
  const gfx::Matrix m = canvas.TotalMatrix();
  if (member.HatchTile && HatchPeriodOf(m)) {
    // The tile repeated over the area, its lines where the frame's phase puts them on this canvas: a
    // whole number of pixels from where the tile has them.
    const double shift = HatchPhaseOf(m, hatchLeft_, box.Bottom) -
                         static_cast<double>(member.HatchPhase) / HatchTiles::PhaseSteps;
    const double across = std::round(shift), scale = m.ScaleX;
    // Takes tile pixel (px, py) to the layer point that the canvas matrix brings to device pixel
    // (px + across, py). Moving along x alone is enough, because it shifts lines of constant x + y
    // as far as the same move along y.
    const gfx::Matrix toLayer{static_cast<float>(1 / scale),
                              0,
                              static_cast<float>((across - m.TransX) / scale),
                              0,
                              static_cast<float>(1 / scale),
                              static_cast<float>(-m.TransY / scale)};
    gfx::Paint paint = gfx::FillPaint(gfx::Colors::Black);
    paint.Shader = gfx::Shader::CreateImage(member.HatchTile, toLayer, gfx::TileMode::Repeat);
    canvas.DrawPath(path, paint);
    return;
  }
  const int saved = canvas.Save();
  canvas.ClipPath(path, true);
  // The strokes never overlap, so they go as one path.
  const float left = hatchLeft_;
  const float height = box.Height();
  gfx::Path lines;
  // A line starting at x on the bottom edge reaches x + height at the top, so starts must go back
  // to box.Left - height to cover the left side. With anchor 0, box.Left 20 and height 10,
  // floor(10 / 6) is 1 and the first line starts at 6.
  float x = left + std::floor((box.Left - height - left) / kHatchSpacing) * kHatchSpacing;
  for (; x <= box.Right; x += kHatchSpacing) {
    lines.MoveTo(x, box.Bottom);
    lines.LineTo(x + height, box.Top);
  }
  canvas.DrawPath(lines, LineStroke(MapTone::Text, *theme_, kHatchOpacity, kHatchWidth));
  canvas.RestoreToCount(saved);
}

void FeatureFrame::DrawLines(gfx::Canvas& canvas, const Layer& layer, const gfx::Rect& view) const {
  const ThemeData& theme = *theme_;
  const int saved = canvas.Save();
  canvas.Translate(offset_.X, offset_.Y);
  Scratch& scratch = ThreadScratch();
  for (std::uint32_t r = layer.First; r < layer.End; ++r) {
    const Run& run = runs_[r];
    const auto& style = *static_cast<const LineStyle*>(run.Style);
    if (run.Alone || run.End - run.First == 1) {
      const Member& member = members_[run.First];
      if (ProjectedFeatures::Meets(member.Shape->Box, view, run.Reach))
        DrawLine(canvas, *member.Shape, style, run.Selected, run.Hovered);
      continue;
    }
    // Lines of one style drawn as one: their casings, their strokes, then their end markers.
    gfx::Path& path = scratch.Batch;
    path.Reset();
    bool any = false;
    for (std::uint32_t i = run.First; i < run.End; ++i)
      if (ProjectedFeatures::Meets(members_[i].Shape->Box, view, run.Reach)) {
        AddPolyline(path, *members_[i].Shape);
        any = true;
      }
    if (!any) continue;
    // All casings go down before the strokes, so where two lines of a run meet, neither casing
    // cuts across the other's stroke.
    if (style.Casing != MapTone::None && style.CasingWidth > 0)
      canvas.DrawPath(path, LineStroke(style.Casing, theme, 1, style.CasingWidth));
    canvas.DrawPath(path, LineStroke(style.Stroke, theme, style.Opacity, style.WidthAt(zoom_), style.Dash));
    // Markers wait until the run's strokes are down, so no line of the run crosses a marker.
    for (std::uint32_t i = run.First; i < run.End; ++i) {
      const ProjectedShape& shape = *members_[i].Shape;
      if (!ProjectedFeatures::Meets(shape.Box, view, run.Reach)) continue;
      DrawEndMarker(canvas, theme, style.StartMarker, style, shape.Points.front());
      DrawEndMarker(canvas, theme, style.EndMarker, style, shape.Points.back());
    }
  }
  canvas.RestoreToCount(saved);
}

void FeatureFrame::DrawLine(gfx::Canvas& canvas, const ProjectedShape& shape, const LineStyle& style,
                            bool selected, bool hovered) const {
  const ThemeData& theme = *theme_;
  gfx::Path& path = ThreadScratch().Single;
  path.Reset();
  AddPolyline(path, shape);
  if (style.Casing != MapTone::None && style.CasingWidth > 0)
    canvas.DrawPath(path, LineStroke(style.Casing, theme, 1, style.CasingWidth));
  // A highlighted line is one unit wider: a WidthAt of 3 becomes 4. The casing keeps its width, so
  // less of it shows on each side. Selection also replaces colour and opacity, but the dash stays.
  const float width = style.WidthAt(zoom_) + (selected || hovered ? 1 : 0);
  canvas.DrawPath(path, LineStroke(selected ? MapTone::Accent : style.Stroke, theme,
                                   selected ? 1 : style.Opacity, width, style.Dash));
  DrawEndMarker(canvas, theme, style.StartMarker, style, shape.Points.front());
  DrawEndMarker(canvas, theme, style.EndMarker, style, shape.Points.back());
}

void FeatureFrame::DrawPins(gfx::Canvas& canvas, const Layer& layer, const gfx::Rect& band) const {
  const ThemeData& theme = *theme_;
  for (std::uint32_t i = layer.First; i < layer.End; ++i) {
    const Pin& pin = pins_[i];
    // A pin is tested as a rectangle of no size, so the layer's reach alone must cover its
    // drawing. That includes the highlight circle, 10 plus half its outline, or a pin near a
    // band's edge loses part of it there.
    if (!ProjectedFeatures::Meets({pin.At.X, pin.At.Y, pin.At.X, pin.At.Y}, band, layer.Reach)) continue;
    if (pin.Selected) {
      canvas.DrawCircle(pin.At.X, pin.At.Y, 10, Fill(MapTone::Selection, theme));
      canvas.DrawCircle(pin.At.X, pin.At.Y, 10, Stroke(MapTone::Accent, theme, 1, 1));
    } else if (pin.Hovered) {
      canvas.DrawCircle(pin.At.X, pin.At.Y, 10, Stroke(MapTone::TextMuted, theme, 1, 1));
    }
    PinSpriteCache::Stamp(canvas, pin.Sprite, pin.Look, pin.At);
  }
}

void FeatureFrame::DrawLabels(gfx::Canvas& canvas, const gfx::Rect& band) const {
  for (const Label& placed : labels_) {
    if (!ProjectedFeatures::Meets(placed.Box, band, placed.Reach)) continue;
    const PendingLabel& label = placed.Text;
    const gfx::Font& font = LabelFont(label.Mono);
    const gfx::Paint& ink = label.Muted ? muted_ : text_;
    const auto paint = [&](gfx::Canvas& on) {
      const int saved = on.Save();
      // The turn is about the label's own (X, Y), while the text starts at X0 in the turned frame.
      if (label.Angle != 0) {
        on.Translate(label.X, label.Y);
        on.Rotate(label.Angle);
        on.Translate(-label.X, -label.Y);
      }
      on.DrawTextHalo(label.Text, placed.X0, label.Y, font, 1.5f, halo_);
      on.DrawText(label.Text, placed.X0, label.Y, font, ink);
      on.RestoreToCount(saved);
    };
    // Upright text comes from cached masks of its own; turned text is drawn glyph by glyph.
    if (label.Angle == 0) {
      paint(canvas);
      continue;
    }
    // Gathers what decides the picture of a turned label; its position is passed apart. Subpixel
    // takes bit 0, hinting bits 1 and 2, edging the bits from 3 up, so hinting must stay below 4:
    // values 1, 2 and 1 give 1 | 4 | 8 = 13.
    const LabelSprites::Look look{label.Text,
                                  font.Typeface()->UniqueId(),
                                  font.Size(),
                                  static_cast<std::uint32_t>(font.Subpixel()) |
                                      static_cast<std::uint32_t>(font.Hinting()) << 1 |
                                      static_cast<std::uint32_t>(font.Edging()) << 3,
                                  halo_.Color.Argb,
                                  ink.Color.Argb,
                                  label.Angle};
    // Bands on several threads reach this one LabelSprites together, so its Draw has to allow
    // concurrent calls. It gets the same lambda that paints upright text.
    labelSprites_->Draw(canvas, look, {label.X, label.Y}, placed.Box.Inflate(placed.Reach, placed.Reach),
                        paint);
  }
}

}  // namespace tirsane::maps
