// The vector layers by kind, worked out into the frame's FeatureFrame. Shapes come projected once per
// zoom (ProjectedFeatures) and are drawn in layer space under the frame's translation; a feature whose
// box is out of view is left out. Polygons or lines of one look that follow each other in a layer go
// into one run, filled and stroked as one path; a selected or hovered feature is drawn on its own, in
// its place.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "tirsane/maps/FeatureFrame.h"
#include "tirsane/maps/LineFeature.h"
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
// A line or pin this far out of view still offers its label: placed labels keep others off their spot,
// and a road name is not repeated within 320 pixels.
constexpr float kLabelReach = 320;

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

const PolygonStyle& StyleOf(const PolygonLayer& layer, const PolygonFeature& polygon, bool tilesOn) {
  return tilesOn && layer.ImageryStyle ? *layer.ImageryStyle
         : polygon.Style()             ? *polygon.Style()
                                       : layer.Style;
}

}  // namespace

void MapView::PlanPolygons(const PolygonLayer& layer, const MapFeatures& features, int layerIndex,
                           bool tilesOn) {
  const bool labels = LabelsCollected(layer.LabelMinZoom, zoom_);
  const std::vector<const ProjectedShape*>& shapes = projected_->ShapesOf(layer, features);
  const gfx::Rect view = Bounds().Offset(-layerOffset_.X, -layerOffset_.Y);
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
    frame_->AddPolygon(shape, style, reach, hatched, selected || hovered || shape.FillsAlone, selected,
                       hovered);
  }
}

void MapView::PlanLines(const LineLayer& layer, const MapFeatures& features, int layerIndex) {
  const bool labels = LabelsCollected(layer.LabelMinZoom, zoom_);
  const std::vector<const ProjectedShape*>& shapes = projected_->ShapesOf(layer, features);
  const gfx::Rect view = Bounds().Offset(-layerOffset_.X, -layerOffset_.Y);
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
    frame_->AddLine(shape, style, reach, selected || hovered, selected, hovered);
  }
}

void MapView::PlanPoints(const ThemeData& theme, const PointLayer& layer, const MapFeatures& features,
                         int layerIndex, float opacity, const gfx::Matrix& device) {
  const bool labels = layer.ShowLabels && zoom_ >= layer.LabelMinZoom;
  const float r = layer.PinRadius;
  const std::vector<const ProjectedShape*>& shapes = projected_->ShapesOf(layer, features);
  // The pin, or the selection's ring of 10 around it, and its antialiased edge.
  const float reach = std::max(2 * r + 1, 11.0f) + 1;
  frame_->BeginPins(opacity, reach);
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
      // Pins of a layer mostly share a look: resolve its colours once.
      if (!lookValid || pin->Pin() != lookShape || pin->Tone() != lookTone || selected != lookSelected) {
        look = LookOf(theme, *pin, r, selected);
        lookShape = pin->Pin(), lookTone = pin->Tone(), lookSelected = selected, lookValid = true;
      }
      frame_->AddPin(look, pinSprites_->Find(device, look, at), at, selected,
                     !selected && IsHoveredFeature(*pin));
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
