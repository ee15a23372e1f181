// The vector layers by kind. Shapes come projected once per zoom (ProjectedFeatures) and are drawn in
// layer space under the frame's translation; a feature whose box is out of view is skipped. Polygons or
// lines of one look that follow each other in a layer are filled and stroked as one path: Cairo's cost is
// per call and per pixel of each call's box, and a layer of long roads would otherwise composite the
// box of every road in turn. A selected or hovered feature is drawn on its own, in its place.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/Path.h"
#include "tirsane/maps/LineFeature.h"
#include "tirsane/maps/MapDashEffects.h"
#include "tirsane/maps/MapTones.h"
#include "tirsane/maps/MapView.h"
#include "tirsane/maps/PointFeature.h"
#include "tirsane/maps/PolygonFeature.h"
#include "tirsane/maps/ProjectedFeatures.h"
#include "tirsane/theme/Theme.h"

namespace tirsane::maps {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
// Labels sit this far below their anchor, so the text's middle is on the anchor.
constexpr float kLabelDrop = 3.96f;
constexpr float kHatchSpacing = 6;
// A line or pin this far out of view still offers its label: placed labels keep others off their spot,
// and a road name is not repeated within 320 pixels.
constexpr float kLabelReach = 320;

gfx::Paint Fill(MapTone tone, const ThemeData& theme, float opacity = 1) {
  return gfx::FillPaint(MapTones::Resolve(tone, theme, opacity));
}

gfx::Paint Stroke(MapTone tone, const ThemeData& theme, float opacity, float width,
                  const MapDash& dash = nullptr) {
  gfx::Paint paint = gfx::StrokePaint(MapTones::Resolve(tone, theme, opacity), width);
  paint.Join = gfx::StrokeJoin::Round;
  paint.Cap = gfx::StrokeCap::Round;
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

PinLook LookOf(const ThemeData& theme, const PointFeature& pin, float r, bool selected) {
  const MapTone tone = pin.Tone();
  auto or_ = [tone](MapTone fallback) { return tone == MapTone::None ? fallback : tone; };
  const MapTone edge = selected ? MapTone::Text : MapTone::AppBackground;
  MapTone fill = MapTone::AppBackground, stroke = or_(MapTone::Text);
  switch (pin.Pin()) {
    case PinShape::Dot:
      fill = or_(MapTone::Text);
      break;
    case PinShape::HollowDot:
      break;
    case PinShape::DashedDot:
      stroke = or_(MapTone::TextMuted);
      break;
    case PinShape::Diamond:
      fill = or_(MapTone::Accent);
      stroke = edge;
      break;
    case PinShape::Square:
      fill = or_(MapTone::AccentText);
      stroke = edge;
      break;
    default:
      break;
  }
  return {pin.Pin(), MapTones::Resolve(fill, theme), MapTones::Resolve(stroke, theme), r};
}

bool LabelsCollected(double labelMinZoom, double zoom) {
  return labelMinZoom > 0 && labelMinZoom <= zoom;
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

const PolygonStyle& StyleOf(const PolygonLayer& layer, const PolygonFeature& polygon, bool tilesOn) {
  return tilesOn && layer.ImageryStyle ? *layer.ImageryStyle
         : polygon.Style()             ? *polygon.Style()
                                       : layer.Style;
}

}  // namespace

void MapView::DrawPolygons(gfx::Canvas& canvas, const ThemeData& theme, const PolygonLayer& layer,
                           const MapFeatures& features, int layerIndex, bool tilesOn) {
  const bool labels = LabelsCollected(layer.LabelMinZoom, zoom_);
  const std::vector<const ProjectedShape*>& shapes = projected_->ShapesOf(layer, features);
  const gfx::Rect view = Bounds().Offset(-layerOffset_.X, -layerOffset_.Y);
  const int saved = canvas.Save();
  canvas.Translate(layerOffset_.X, layerOffset_.Y);

  // Polygons of one style drawn as one: their fills, the hatching of those hatched, then their outlines.
  // Within a layer polygons tile rather than overlap, so this is the picture drawing them in turn gives.
  const PolygonStyle* runStyle = nullptr;
  std::vector<const ProjectedShape*> run;
  std::vector<bool> runHatched;
  auto flush = [&] {
    if (run.size() == 1) {
      DrawPolygon(canvas, theme, *run[0], *runStyle, runHatched[0], false, false);
    } else if (!run.empty()) {
      const PolygonStyle& style = *runStyle;
      gfx::Path& path = batchPath_;
      if (style.Fill != MapTone::None) {
        path.Reset();
        for (const ProjectedShape* shape : run) AddRings(path, *shape, true);
        canvas.DrawPath(path, Fill(style.Fill, theme, style.FillOpacity));
      }
      for (size_t i = 0; i < run.size(); ++i) {
        if (!runHatched[i]) continue;
        path.Reset();
        path.SetFillType(gfx::PathFillType::EvenOdd);
        AddRings(path, *run[i], false);
        DrawHatch(canvas, theme, path, run[i]->Box);
      }
      if (style.Stroke != MapTone::None && style.StrokeWidth > 0) {
        path.Reset();
        for (const ProjectedShape* shape : run) AddRings(path, *shape, false);
        canvas.DrawPath(path,
                        Stroke(style.Stroke, theme, style.StrokeOpacity, style.StrokeWidth, style.Dash));
      }
    }
    run.clear();
    runHatched.clear();
    runStyle = nullptr;
  };

  for (size_t i = 0; i < features.size(); ++i) {
    const auto* polygon = dynamic_cast<const PolygonFeature*>(features[i].get());
    if (!polygon) continue;
    const ProjectedShape& shape = *shapes[i];
    const PolygonStyle& style = StyleOf(layer, *polygon, tilesOn);
    // The widest outline it may get: its own, the selection's or the hover's.
    const float reach = std::max(style.StrokeWidth, 2.0f) / 2 + 1;
    if (!ProjectedFeatures::Meets(shape.Box, view, reach)) continue;
    const bool selected = IsSelected(*polygon);
    const gfx::Rect box = shape.Box.Offset(layerOffset_.X, layerOffset_.Y);
    if (labels && polygon->Label() && !polygon->Label()->empty() && box.Width() > 0 &&
        Bounds().Contains(box.MidX(), box.MidY())) {
      pendingLabels_.push_back({*polygon->Label(), box.MidX(), box.MidY() + kLabelDrop, polygon->Mono(), true,
                                layerIndex, selected, true, 0, kInfinity});
    }
    const bool hatched = polygon->IsHatched(layer.Style);
    if (hatched) hatchedFeatures_.push_back(polygon->Id());
    const bool hovered = IsHoveredFeature(*polygon);
    if (selected || hovered || shape.FillsAlone) {
      flush();
      DrawPolygon(canvas, theme, shape, style, hatched, selected, hovered);
      continue;
    }
    if (runStyle && !(runStyle == &style || *runStyle == style)) flush();
    runStyle = &style;
    run.push_back(&shape);
    runHatched.push_back(hatched);
  }
  flush();
  canvas.RestoreToCount(saved);
}

void MapView::DrawPolygon(gfx::Canvas& canvas, const ThemeData& theme, const ProjectedShape& shape,
                          const PolygonStyle& style, bool hatched, bool selected, bool hovered) {
  gfx::Path& path = scratchPath_;
  path.Reset();
  path.SetFillType(gfx::PathFillType::EvenOdd);
  AddRings(path, shape, false);
  if (style.Fill != MapTone::None) canvas.DrawPath(path, Fill(style.Fill, theme, style.FillOpacity));
  if (hatched) DrawHatch(canvas, theme, path, shape.Box);
  if (selected) canvas.DrawPath(path, Fill(MapTone::Selection, theme));
  if (style.Stroke != MapTone::None && style.StrokeWidth > 0)
    canvas.DrawPath(path, Stroke(style.Stroke, theme, style.StrokeOpacity, style.StrokeWidth, style.Dash));
  if (selected)
    canvas.DrawPath(path, Stroke(MapTone::Accent, theme, 1, 2));
  else if (hovered)
    canvas.DrawPath(path, Stroke(MapTone::TextMuted, theme, 1, 1.4f));
}

void MapView::DrawHatch(gfx::Canvas& canvas, const ThemeData& theme, const gfx::Path& path,
                        const gfx::Rect& box) {
  const int saved = canvas.Save();
  canvas.ClipPath(path, true);
  // Anchored to the element's left edge, so the hatching of neighbours lines up. The strokes never
  // overlap, so they go as one path.
  const float left = Bounds().Left - layerOffset_.X;
  const float height = box.Height();
  gfx::Path lines;
  float x = left + std::floor((box.Left - height - left) / kHatchSpacing) * kHatchSpacing;
  for (; x <= box.Right; x += kHatchSpacing) {
    lines.MoveTo(x, box.Bottom);
    lines.LineTo(x + height, box.Top);
  }
  canvas.DrawPath(lines, LineStroke(MapTone::Text, theme, 0.75f, 1.6f));
  canvas.RestoreToCount(saved);
}

void MapView::DrawLines(gfx::Canvas& canvas, const ThemeData& theme, const LineLayer& layer,
                        const MapFeatures& features, int layerIndex) {
  const bool labels = LabelsCollected(layer.LabelMinZoom, zoom_);
  const std::vector<const ProjectedShape*>& shapes = projected_->ShapesOf(layer, features);
  const gfx::Rect view = Bounds().Offset(-layerOffset_.X, -layerOffset_.Y);
  const int saved = canvas.Save();
  canvas.Translate(layerOffset_.X, layerOffset_.Y);

  // Lines of one style drawn as one: their casings, their strokes, then their end markers.
  const LineStyle* runStyle = nullptr;
  std::vector<const ProjectedShape*> run;
  auto flush = [&] {
    if (run.size() == 1) {
      DrawLine(canvas, theme, *run[0], *runStyle, false, false);
    } else if (!run.empty()) {
      const LineStyle& style = *runStyle;
      gfx::Path& path = batchPath_;
      path.Reset();
      for (const ProjectedShape* shape : run) AddPolyline(path, *shape);
      if (style.Casing != MapTone::None && style.CasingWidth > 0)
        canvas.DrawPath(path, LineStroke(style.Casing, theme, 1, style.CasingWidth));
      canvas.DrawPath(path, LineStroke(style.Stroke, theme, style.Opacity, style.WidthAt(zoom_), style.Dash));
      for (const ProjectedShape* shape : run) {
        DrawEndMarker(canvas, theme, style.StartMarker, style, shape->Points.front());
        DrawEndMarker(canvas, theme, style.EndMarker, style, shape->Points.back());
      }
    }
    run.clear();
    runStyle = nullptr;
  };

  for (size_t i = 0; i < features.size(); ++i) {
    const auto* line = dynamic_cast<const LineFeature*>(features[i].get());
    if (!line || line->Points().size() < 2) continue;
    const ProjectedShape& shape = *shapes[i];
    const LineStyle& style = line->Style() ? *line->Style() : layer.Style;
    const bool selected = IsSelected(*line);
    if (labels && line->Label() && !line->Label()->empty() && shape.Longest > 0 &&
        ProjectedFeatures::Meets(shape.Box, view, kLabelReach)) {
      const gfx::Point a = FromLayer(shape.LongestFrom), b = FromLayer(shape.LongestTo);
      float angle = static_cast<float>(std::atan2(b.Y - a.Y, b.X - a.X) * 180 / std::numbers::pi);
      if (angle > 90) angle -= 180;
      if (angle < -90) angle += 180;
      pendingLabels_.push_back({*line->Label(), (a.X + b.X) / 2, (a.Y + b.Y) / 2 + kLabelDrop, false, true,
                                layerIndex, selected, true, angle, shape.Longest});
    }
    const bool markers = style.StartMarker != LineEndMarker::None || style.EndMarker != LineEndMarker::None;
    const float reach = (std::max(style.WidthAt(zoom_) + 1, style.CasingWidth)) / 2 +
                        (markers ? std::max(style.MarkerRadius, 0.0f) + 1 : 0) + 1;
    if (!ProjectedFeatures::Meets(shape.Box, view, reach)) continue;
    const bool hovered = IsHoveredFeature(*line);
    if (selected || hovered) {
      flush();
      DrawLine(canvas, theme, shape, style, selected, hovered);
      continue;
    }
    if (runStyle && !(runStyle == &style || *runStyle == style)) flush();
    runStyle = &style;
    run.push_back(&shape);
  }
  flush();
  canvas.RestoreToCount(saved);
}

void MapView::DrawLine(gfx::Canvas& canvas, const ThemeData& theme, const ProjectedShape& shape,
                       const LineStyle& style, bool selected, bool hovered) {
  gfx::Path& path = scratchPath_;
  path.Reset();
  AddPolyline(path, shape);
  if (style.Casing != MapTone::None && style.CasingWidth > 0)
    canvas.DrawPath(path, LineStroke(style.Casing, theme, 1, style.CasingWidth));
  const float width = style.WidthAt(zoom_) + (selected || hovered ? 1 : 0);
  canvas.DrawPath(path, LineStroke(selected ? MapTone::Accent : style.Stroke, theme,
                                   selected ? 1 : style.Opacity, width, style.Dash));
  DrawEndMarker(canvas, theme, style.StartMarker, style, shape.Points.front());
  DrawEndMarker(canvas, theme, style.EndMarker, style, shape.Points.back());
}

void MapView::DrawPoints(gfx::Canvas& canvas, const ThemeData& theme, const PointLayer& layer,
                         const MapFeatures& features, int layerIndex) {
  const bool labels = layer.ShowLabels && zoom_ >= layer.LabelMinZoom;
  const float r = layer.PinRadius;
  const std::vector<const ProjectedShape*>& shapes = projected_->ShapesOf(layer, features);
  // The pin, or the selection's ring of 10 around it, and its antialiased edge.
  const float reach = std::max(2 * r + 1, 11.0f) + 1;
  PinLook look;
  PinShape lookShape = PinShape::Dot;
  MapTone lookTone = MapTone::None;
  bool lookSelected = false, lookValid = false;
  for (size_t i = 0; i < features.size(); ++i) {
    const auto* pin = dynamic_cast<const PointFeature*>(features[i].get());
    if (!pin || shapes[i]->Points.empty()) continue;
    const gfx::Point at = FromLayer(shapes[i]->Points[0]);
    const gfx::Rect spot{at.X, at.Y, at.X, at.Y};
    const bool selected = IsSelected(*pin);
    if (ProjectedFeatures::Meets(spot, Bounds(), reach)) {
      if (selected) {
        canvas.DrawCircle(at.X, at.Y, 10, Fill(MapTone::Selection, theme));
        canvas.DrawCircle(at.X, at.Y, 10, Stroke(MapTone::Accent, theme, 1, 1));
      } else if (IsHoveredFeature(*pin)) {
        canvas.DrawCircle(at.X, at.Y, 10, Stroke(MapTone::TextMuted, theme, 1, 1));
      }
      // Pins of a layer mostly share a look: resolve its colours once.
      if (!lookValid || pin->Pin() != lookShape || pin->Tone() != lookTone || selected != lookSelected) {
        look = LookOf(theme, *pin, r, selected);
        lookShape = pin->Pin(), lookTone = pin->Tone(), lookSelected = selected, lookValid = true;
      }
      pinSprites_->Draw(canvas, look, at);
    }
    if ((labels || selected) && pin->Label() && !pin->Label()->empty() &&
        ProjectedFeatures::Meets(spot, Bounds(), kLabelReach)) {
      const float x = pin->Pin() == PinShape::Diamond ? at.X + 2 * r + 3 : at.X + r + 4.5f;
      pendingLabels_.push_back({*pin->Label(), x, at.Y + kLabelDrop, pin->Mono(),
                                pin->Pin() == PinShape::DashedDot, layerIndex, selected, false, 0,
                                kInfinity});
    }
  }
}

}  // namespace tirsane::maps
