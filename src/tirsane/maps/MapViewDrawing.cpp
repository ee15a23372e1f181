// The frame: water, basemap, the vector layers in drawing order (each kind worked out in
// MapViewLayers.cpp and drawn by FeatureFrame), then the labels placed by priority.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/CanvasBands.h"
#include "tirsane/maps/FeatureFrame.h"
#include "tirsane/maps/MapTones.h"
#include "tirsane/maps/MapView.h"
#include "tirsane/maps/ProjectedFeatures.h"
#include "tirsane/maps/WebMercator.h"
#include "tirsane/theme/Theme.h"

namespace tirsane::maps {

bool MapView::IsSelected(const MapFeature& feature) const {
  return selectedFeature_ && selectedFeature_->Id == feature.Id() && selectedFeature_->Kind == feature.Kind();
}

void MapView::OnDraw(gfx::Canvas& canvas) {
  const std::shared_ptr<ThemeData> themePtr = Theme::Current();
  const ThemeData& theme = *themePtr;
  const int saved = canvas.Save();
  canvas.ClipViewport(Bounds());
  DrawContent(canvas, themePtr);
  if (highlight_) {
    const gfx::Point at = Project(*highlight_);
    gfx::Paint ring = gfx::StrokePaint(MapTones::Resolve(MapTone::Accent, theme), 2);
    ring.Join = gfx::StrokeJoin::Round;
    ring.Cap = gfx::StrokeCap::Round;
    canvas.DrawCircle(at.X, at.Y, 16, ring);
  }
  DrawChrome(canvas, theme);
  DrawHoverCard(canvas, theme);
  canvas.RestoreToCount(saved);
}

MapLayerRaster::Key MapView::LayerKey(gfx::Canvas& canvas, const std::shared_ptr<ThemeData>& theme,
                                      bool tilesOn) {
  MapLayerRaster::Key key{canvas.TotalMatrix(),
                          Bounds(),
                          zoom_,
                          center_,
                          theme,
                          theme->Colors,
                          theme->Typography.Scale,
                          tilesOn,
                          tiles_->Pieces(),
                          selectedFeature_,
                          hoveredFeature_,
                          {}};
  for (const LayerPtr& layer : DrawOrder()) {
    if (!layer->IsVisible || zoom_ < layer->MinZoom) continue;
    const MapFeatures& features = FeaturesOf(layer);
    const auto* polygons = dynamic_cast<const PolygonLayer*>(layer.get());
    float opacity = 1;
    if (tilesOn && layer->UsesBasemapOpacity) {
      const RasterTileStyle& style = tiles_->Style();
      opacity = std::clamp(polygons ? style.GroundOpacity : style.BasemapLineOpacity, 0.0f, 1.0f);
      if (std::isnan(opacity)) opacity = 0;
    }
    if (opacity <= 0) continue;
    MapLayerRaster::LayerState state{
        layer, static_cast<int>(std::find(layers_.begin(), layers_.end(), layer) - layers_.begin()), opacity,
        features};
    if (polygons) {
      state.AreaStyle = polygons->Style;
      state.ImageryStyle = polygons->ImageryStyle;
      state.LabelMinZoom = polygons->LabelMinZoom;
    } else if (const auto* lines = dynamic_cast<const LineLayer*>(layer.get())) {
      state.PathStyle = lines->Style;
      state.LabelMinZoom = lines->LabelMinZoom;
    } else if (const auto* points = dynamic_cast<const PointLayer*>(layer.get())) {
      state.ShowLabels = points->ShowLabels;
      state.PinRadius = points->PinRadius;
      state.LabelMinZoom = points->LabelMinZoom;
    }
    key.Layers.push_back(std::move(state));
  }
  return key;
}

void MapView::DrawGround(gfx::Canvas& canvas, const gfx::Rect& part, const ThemeData& theme) const {
  gfx::Paint water;
  water.Color = MapTones::Resolve(MapTone::Water, theme);
  canvas.DrawRect(Bounds(), water);
  tiles_->DrawPrepared(canvas, part);
}

void MapView::DrawContent(gfx::Canvas& canvas, const std::shared_ptr<ThemeData>& theme) {
  const bool tilesOn = tiles_->Prepare({Bounds(), zoom_, center_});
  MapLayerRaster::Key key = LayerKey(canvas, theme, tilesOn);
  const DrawnAt at{key.Device, {key.Bounds, key.Zoom, key.Center}};
  const bool moved = drawnAt_ && !(*drawnAt_ == at);
  drawnAt_ = at;
  // A recorded frame is checked for what its labels show: drawn straight onto the canvas, not blitted
  // from a picture kept from an earlier frame. The picture kept stays for the frames after.
  const bool recorded = canvas.Recorder() != nullptr;
  if (const MapLayerRaster::Outcome* kept = recorded ? nullptr : layerRaster_->TryDraw(canvas, key)) {
    pendingLabels_ = kept->PendingLabels;
    hatchedFeatures_ = kept->HatchedFeatures;
    placedLabels_ = kept->PlacedLabels;
    return;
  }
  PlanLayers(*theme, key);
  PlaceLabels();
  const float scale = key.Device.ScaleY;
  const auto paint = [&](gfx::Canvas& band, const gfx::Rect& part) { DrawBand(band, part, *theme, scale); };
  // A moving view shows each picture once: bands draw it straight onto the canvas then, and keep none.
  // Drawn the same way into the same rows, it is the picture that would have been kept.
  if (moved) {
    const int rows = static_cast<int>(std::ceil(key.Device.MapRect(Bounds()).Height()));
    if (auto bands = gfx::CanvasBands::Split(canvas, gfx::CanvasBands::CountFor(rows))) {
      bands->Draw(paint);
      return;
    }
  }
  if (!recorded && layerRaster_->Draw(key, paint)) {
    layerRaster_->Commit(canvas, std::move(key), {pendingLabels_, hatchedFeatures_, placedLabels_});
  } else {
    DrawBand(canvas, Bounds(), *theme, 1);
  }
}

void MapView::DrawBand(gfx::Canvas& canvas, const gfx::Rect& part, const ThemeData& theme,
                       float scale) const {
  DrawGround(canvas, part, theme);
  // A band takes the features that reach into its part grown by a couple of device pixels: an
  // antialiased edge reaches a pixel past a shape, and reaches are in the map's units.
  const float margin = 2 / std::max(scale, 1e-6f);
  frame_->Draw(canvas, part.Inflate(margin, margin));
}

void MapView::PlanLayers(const ThemeData& theme, const MapLayerRaster::Key& key) {
  hatchedFeatures_.clear();
  pendingLabels_.clear();
  const auto [cx, cy] = WebMercator::Project(center_, zoom_);
  projected_->BeginFrame(zoom_, cx, cy);
  const auto [x, y] = projected_->OriginFromCentre();
  layerOffset_ = {static_cast<float>(x + Bounds().MidX()), static_cast<float>(y + Bounds().MidY())};
  frame_->Begin(theme, zoom_, layerOffset_, Bounds(), key.Device, *hatchTiles_, *labelSprites_);
  for (const MapLayerRaster::LayerState& state : key.Layers) {
    const MapLayer* layer = state.Layer.get();
    if (const auto* polygons = dynamic_cast<const PolygonLayer*>(layer)) {
      frame_->BeginPolygons(state.Opacity);
      PlanPolygons(*polygons, state.Features, state.Index, key.TilesOn);
    } else if (const auto* lines = dynamic_cast<const LineLayer*>(layer)) {
      frame_->BeginLines(state.Opacity);
      PlanLines(*lines, state.Features, state.Index);
    } else if (const auto* points = dynamic_cast<const PointLayer*>(layer)) {
      PlanPoints(theme, *points, state.Features, state.Index, state.Opacity, key.Device);
    }
  }
  projected_->EndFrame();
}

void MapView::PlaceLabels() {
  placedLabels_.clear();
  if (pendingLabels_.empty()) return;

  std::vector<const PendingLabel*> order;
  order.reserve(pendingLabels_.size());
  for (const PendingLabel& label : pendingLabels_) order.push_back(&label);
  std::stable_sort(order.begin(), order.end(), [](const PendingLabel* a, const PendingLabel* b) {
    if (a->Selected != b->Selected) return a->Selected;
    if (a->Layer != b->Layer) return a->Layer > b->Layer;
    return a->RunLength > b->RunLength;
  });

  struct Placed {
    gfx::Rect Box;
    const PendingLabel* Label;
  };
  std::vector<Placed> placed;
  for (const PendingLabel* label : order) {
    const gfx::Font& font = frame_->LabelFont(label->Mono);
    const float w = font.MeasureText(label->Text);
    if (w + 8 > label->RunLength) continue;
    const float x0 = label->Centered ? label->X - w / 2 : label->X;
    gfx::Rect box = gfx::Rect::FromLTRB(x0 - 2, label->Y - 11, x0 + w + 2, label->Y + 3.85f);
    const bool onLine = std::isfinite(label->RunLength);
    if (onLine) {
      const float radians = label->Angle * std::numbers::pi_v<float> / 180;
      const float c = std::abs(std::cos(radians)), s = std::abs(std::sin(radians));
      const float halfW = (w / 2 + 2) * c + 11 * s, halfH = (w / 2 + 2) * s + 11 * c;
      const float cy = label->Y - 3.3f;
      box = gfx::Rect::FromLTRB(label->X - halfW, cy - halfH, label->X + halfW, cy + halfH);
      // A road name is not repeated along a short stretch.
      const bool repeated = std::any_of(placed.begin(), placed.end(), [&](const Placed& p) {
        return p.Label->Text == label->Text && std::hypot(p.Label->X - label->X, p.Label->Y - cy) < 320;
      });
      if (repeated) continue;
    }
    const bool collides = std::any_of(placed.begin(), placed.end(), [&](const Placed& p) {
      return box.Left < p.Box.Right && p.Box.Left < box.Right && box.Top < p.Box.Bottom &&
             p.Box.Top < box.Bottom;
    });
    if (collides) continue;
    placed.push_back({box, label});
    placedLabels_.push_back(label->Text);
    // Placed, so it still keeps others off its spot, but nothing of it (halo and descenders within an
    // em of its box, whatever the text scale) would show.
    if (!ProjectedFeatures::Meets(box, Bounds(), font.Size())) continue;
    frame_->AddLabel(*label, x0, box, font.Size());
  }
}

}  // namespace tirsane::maps
