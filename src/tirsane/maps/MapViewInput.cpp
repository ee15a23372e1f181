// Pointer and wheel input, hit testing, selection and finding features.
#include <algorithm>
#include <cmath>

#include "tirsane/maps/LineFeature.h"
#include "tirsane/maps/MapGeometry.h"
#include "tirsane/maps/MapView.h"
#include "tirsane/maps/PointFeature.h"
#include "tirsane/maps/PolygonFeature.h"

namespace tirsane::maps {

// Turns pointer and wheel events into panning, zooming, hovering and selection, and looks features
// up by place or by id. A press records its target and position; moves then either pan or refresh
// the hover, and the release decides between a button, the end of a drag and a click. UpdateHover
// and clicks both ask FeatureAt, so what is highlighted is found by the same rules as what gets
// selected. The handlers share pressed_, pressTarget_, dragging_ and pointer_, and a read-only map
// ignores presses, drags and the wheel.
bool MapView::ButtonsShown() const {
  return showZoomButtons_ && !isReadOnly_ && Bounds().Width() >= 80 && Bounds().Height() >= 80;
}

gfx::Rect MapView::ZoomInButtonBounds() const {
  // Hidden buttons give an empty rectangle, so callers test the pointer against it without asking
  // ButtonsShown first.
  if (!ButtonsShown()) return {};
  return gfx::Rect::FromXYWH(Bounds().Right - ZoomButtonMargin - ZoomButtonSize,
                             Bounds().Top + ZoomButtonMargin, ZoomButtonSize, ZoomButtonSize);
}

gfx::Rect MapView::ZoomOutButtonBounds() const {
  if (!ButtonsShown()) return {};
  return ZoomInButtonBounds().Offset(0, ZoomButtonSize);
}

void MapView::OnPointerDown(const PointerEvent& e) {
  if (isReadOnly_ || e.Button != PointerButton::Left) return;
  const gfx::Point p = e.Position;
  // The target is fixed at the press: OnPointerUp acts on a button only if the release is over the
  // same one.
  pressTarget_ = ZoomInButtonBounds().Contains(p.X, p.Y)    ? PressTarget::ZoomIn
                 : ZoomOutButtonBounds().Contains(p.X, p.Y) ? PressTarget::ZoomOut
                                                            : PressTarget::None;
  pressed_ = true;
  pressPosition_ = lastDrag_ = p;
  dragging_ = false;
}

void MapView::OnPointerMove(const PointerEvent& e) {
  const gfx::Point p = e.Position;
  // Stored before the branches below, so OnScroll and the drawing code have the latest position
  // during a drag too.
  pointer_ = p;
  pointerOver_ = true;
  if (isReadOnly_) return;
  // A press that began on a button never pans; moving away from it only updates the hover.
  if (!pressed_ || pressTarget_ != PressTarget::None) {
    UpdateHover(p);
    return;
  }
  // Until the threshold is reached the press still counts as a click. Once set, dragging_ stays
  // set until the release, even if the pointer returns to where it started.
  if (!dragging_ && std::hypot(p.X - pressPosition_.X, p.Y - pressPosition_.Y) >= DragThreshold)
    dragging_ = true;
  if (dragging_) {
    // lastDrag_ still holds the press position at the first pan, so the distance covered before
    // the threshold is not lost: pressed at x 100 and first dragging at 110, the map moves by the
    // full 10.
    PanBy(p.X - lastDrag_.X, p.Y - lastDrag_.Y);
    lastDrag_ = p;
    SetCursor(CursorType::Hand);
  }
}

void MapView::OnPointerUp(const PointerEvent& e) {
  if (isReadOnly_ || !pressed_) return;
  // The press state is copied and cleared before anything acts on it, so code run by the zoom, the
  // selection or Clicked finds no press in progress.
  const PressTarget target = pressTarget_;
  const bool dragged = dragging_;
  pressed_ = false;
  pressPosition_ = {};
  pressTarget_ = PressTarget::None;
  dragging_ = false;
  const gfx::Point p = e.Position;
  if (target == PressTarget::ZoomIn && ZoomInButtonBounds().Contains(p.X, p.Y)) {
    ZoomIn();
    return;
  }
  if (target == PressTarget::ZoomOut && ZoomOutButtonBounds().Contains(p.X, p.Y)) {
    ZoomOut();
    return;
  }
  // A button press released elsewhere does nothing, and the end of a drag neither selects nor
  // clicks.
  if (target != PressTarget::None || dragged) return;
  const FeaturePtr hit = FeatureAt(p);
  // A click on empty map clears the selection.
  SetSelectedFeature(hit ? std::optional(hit->Ref()) : std::nullopt);
  UpdateHover(p);
  // Comes last, so listeners see the new selection; it fires whether or not a feature was hit.
  Clicked.Invoke(Unproject(p));
}

// Leaves the press state alone, so a drag carries on if moves arrive again before the release.
void MapView::OnPointerLeave() {
  pointerOver_ = false;
  hoveredFeature_.reset();
  SetTooltip(std::nullopt);
}

bool MapView::OnScroll(float deltaY, float) {
  if (isReadOnly_ || deltaY == 0) return false;
  const bool atPointer = pointerOver_ && Bounds().Contains(pointer_.X, pointer_.Y);
  // Without the pointer over the map, zooming is anchored at the middle of the view.
  const gfx::Point anchor = atPointer ? pointer_ : gfx::Point{Bounds().MidX(), Bounds().MidY()};
  // Limits one event to a step of 1 either way: a delta of 3 counts as 1, while 0.25 passes
  // unchanged.
  ZoomAt(anchor, std::clamp(static_cast<double>(deltaY), -1.0, 1.0));
  return true;
}

void MapView::UpdateHover(gfx::Point position) {
  CheckDrawThread();
  const bool overIn = ZoomInButtonBounds().Contains(position.X, position.Y);
  const bool overOut = ZoomOutButtonBounds().Contains(position.X, position.Y);
  // The buttons cover the map, so features beneath them do not react.
  hoveredFeature_ = overIn || overOut ? nullptr : FeatureAt(position);
  if (overIn) {
    SetTooltip(CanZoomIn() ? "Zoom in" : "Closest zoom");
  } else if (overOut) {
    SetTooltip(CanZoomOut() ? "Zoom out" : "Farthest zoom");
  } else if (hoveredFeature_ && hoveredFeature_->Fields().empty()) {
    // Only a feature without fields gets a tooltip, since one with fields has the hover card. The
    // label stands in for a missing tooltip.
    SetTooltip(hoveredFeature_->Tooltip() ? hoveredFeature_->Tooltip() : hoveredFeature_->Label());
  } else {
    SetTooltip(std::nullopt);
  }
  const bool hand = hoveredFeature_ || (overIn && CanZoomIn()) || (overOut && CanZoomOut());
  SetCursor(hand ? CursorType::Hand : CursorType::Arrow);
}

// Searches layers from the top of the drawing order down, and the first layer with a hit wins,
// even if a lower one has a closer feature. Point layers give the nearest pin; line and polygon
// layers give the last matching feature in the list.
MapView::FeaturePtr MapView::FeatureAt(gfx::Point position) {
  CheckDrawThread();
  if (!Bounds().Contains(position.X, position.Y)) return nullptr;
  // The places within `reach` pixels of the position: a feature whose box misses them cannot be hit,
  // so most features cost four comparisons rather than projections.
  auto near = [&](float reach) {
    // A pixel to spare, so float rounding at the edge never drops a feature.
    const GeoPoint northWest = Unproject({position.X - reach - 1, position.Y - reach - 1});
    const GeoPoint southEast = Unproject({position.X + reach + 1, position.Y + reach + 1});
    return GeoBounds{northWest.Longitude, southEast.Latitude, southEast.Longitude, northWest.Latitude};
  };
  constexpr float kPinReach = 8;
  const GeoBounds nearPins = near(kPinReach);
  const std::vector<LayerPtr> order = DrawOrder();
  for (auto layer = order.rbegin(); layer != order.rend(); ++layer) {
    if (!(*layer)->IsVisible || (*layer)->MinZoom > zoom_ || !(*layer)->IsSelectable) continue;
    const MapFeatures& features = FeaturesOf(*layer);
    if (dynamic_cast<const PointLayer*>(layer->get())) {
      FeaturePtr nearest;
      // Distances are compared squared, which avoids a root per pin: the limit is 64 for a reach
      // of 8.
      float best = kPinReach * kPinReach;
      for (const FeaturePtr& feature : features) {
        const auto* pin = dynamic_cast<const PointFeature*>(feature.get());
        if (!pin || !GeoBounds::At(pin->Point()).Intersects(nearPins)) continue;
        const gfx::Point at = Project(pin->Point());
        const float d = (at.X - position.X) * (at.X - position.X) + (at.Y - position.Y) * (at.Y - position.Y);
        // Equal distances: the later pin is drawn on top, so it wins.
        if (d <= best) best = d, nearest = feature;
      }
      if (nearest) return nearest;
    } else if (const auto* lines = dynamic_cast<const LineLayer*>(layer->get())) {
      for (auto it = features.rbegin(); it != features.rend(); ++it) {
        const auto* line = dynamic_cast<const LineFeature*>(it->get());
        if (!line) continue;
        const LineStyle& style = line->Style() ? *line->Style() : lines->Style;
        // Thin lines still get 4 pixels on each side; wide ones get half their width plus 1. A
        // width of 10 gives 6, within the box already worked out for pins, while 16 gives 9 and
        // needs a wider one.
        const float tolerance = std::max(4.0f, style.WidthAt(zoom_) / 2 + 1);
        if (!line->Bounds().Intersects(tolerance <= kPinReach ? nearPins : near(tolerance))) continue;
        if (NearPolyline(line->Points(), position, tolerance)) return *it;
      }
    } else if (dynamic_cast<const PolygonLayer*>(layer->get())) {
      // Polygons are tested in longitude and latitude, so only the pointer is converted, not every
      // ring.
      const GeoPoint place = Unproject(position);
      for (auto it = features.rbegin(); it != features.rend(); ++it) {
        const auto* polygon = dynamic_cast<const PolygonFeature*>(it->get());
        if (!polygon) continue;
        const GeoBounds& box = polygon->Bounds();
        if (place.Longitude < box.West || place.Longitude > box.East || place.Latitude < box.South ||
            place.Latitude > box.North)
          continue;
        if (MapGeometry::Contains(polygon->Rings(), place)) return *it;
      }
    }
  }
  return nullptr;
}

// Measures in screen pixels and stops at the first segment within tolerance. Each projected end is
// reused as the next start, so a point is projected once.
bool MapView::NearPolyline(const std::vector<GeoPoint>& positions, gfx::Point point, float tolerance) const {
  if (positions.size() < 2) return false;
  gfx::Point previous = Project(positions[0]);
  for (size_t i = 1; i < positions.size(); ++i) {
    const gfx::Point current = Project(positions[i]);
    if (MapGeometry::DistanceToSegment(point, previous, current) <= tolerance) return true;
    previous = current;
  }
  return false;
}

// Returns the first match in layer order, whatever its kind. Hidden and unselectable layers are
// searched too.
MapView::FeaturePtr MapView::FindFeature(const std::string& id) {
  CheckDrawThread();
  // Walks a copy, so the loop stays valid even if layers_ changes while FeaturesOf runs.
  for (const LayerPtr& layer : std::vector<LayerPtr>(layers_)) {
    for (const FeaturePtr& feature : FeaturesOf(layer))
      if (feature && feature->Id() == id) return feature;
  }
  for (const LayerPtr& layer : layers_) {
    // A second pass reads the feature lists directly, for an id that FeaturesOf did not give.
    if (const auto* list = dynamic_cast<const MapFeatureList*>(layer->Features().get())) {
      for (const FeaturePtr& feature : list->Features())
        if (feature && feature->Id() == id) return feature;
    }
  }
  return nullptr;
}

GeoPoint MapView::CentreOf(const MapFeature& feature) {
  return feature.FeatureBounds().Center();
}

void MapView::FocusFeature(const std::string& id, std::optional<GeoPoint> centre, std::optional<double> zoom,
                           std::optional<std::string> kind) {
  CheckDrawThread();
  const FeaturePtr found = FindFeature(id);
  if (zoom) SetZoom(*zoom);
  // A centre passed in wins over the feature's own; with neither, the view stays centred as it
  // was.
  if (!centre && found) centre = CentreOf(*found);
  if (centre) SetCenter(*centre);
  // The selection is set even when no feature was found. IsSelected compares id and kind, so a
  // feature that turns up later shows as selected only if the kind given here matches its own.
  SetSelectedFeature(MapFeatureRef{id, found ? found->Kind() : kind.value_or("")});
}

}  // namespace tirsane::maps
