// The frame: water, basemap, the vector layers in drawing order (each kind drawn in MapViewLayers.cpp),
// then the labels placed by priority.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/Path.h"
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
  canvas.ClipRect(Bounds());
  gfx::Paint water;
  water.Color = MapTones::Resolve(MapTone::Water, theme);
  canvas.DrawRect(Bounds(), water);
  const bool tilesOn = tiles_->Draw({Bounds(), zoom_, center_}, canvas);
  DrawFeatures(canvas, themePtr, tilesOn);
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

void MapView::DrawFeatures(gfx::Canvas& canvas, const std::shared_ptr<ThemeData>& theme, bool tilesOn) {
  MapLayerRaster::Key key = LayerKey(canvas, theme, tilesOn);
  if (const MapLayerRaster::Outcome* kept = layerRaster_->TryDraw(canvas, key)) {
    pendingLabels_ = kept->PendingLabels;
    hatchedFeatures_ = kept->HatchedFeatures;
    placedLabels_ = kept->PlacedLabels;
    return;
  }
  gfx::Canvas* raster = layerRaster_->Begin(key);
  DrawLayers(raster ? *raster : canvas, *theme, key);
  PlaceLabels(raster ? *raster : canvas, *theme);
  if (raster) layerRaster_->Commit(canvas, std::move(key), {pendingLabels_, hatchedFeatures_, placedLabels_});
}

void MapView::DrawLayers(gfx::Canvas& canvas, const ThemeData& theme, const MapLayerRaster::Key& key) {
  hatchedFeatures_.clear();
  pendingLabels_.clear();
  const auto [cx, cy] = WebMercator::Project(center_, zoom_);
  projected_->BeginFrame(zoom_, cx, cy);
  const auto [x, y] = projected_->OriginFromCentre();
  layerOffset_ = {static_cast<float>(x + Bounds().MidX()), static_cast<float>(y + Bounds().MidY())};
  for (const MapLayerRaster::LayerState& state : key.Layers) {
    const MapLayer* layer = state.Layer.get();
    const int layerSave = state.Opacity < 1
                              ? canvas.SaveLayer(static_cast<uint8_t>(std::nearbyint(state.Opacity * 255.0f)))
                              : canvas.SaveCount();
    if (const auto* polygons = dynamic_cast<const PolygonLayer*>(layer)) {
      DrawPolygons(canvas, theme, *polygons, state.Features, state.Index, key.TilesOn);
    } else if (const auto* lines = dynamic_cast<const LineLayer*>(layer)) {
      DrawLines(canvas, theme, *lines, state.Features, state.Index);
    } else if (const auto* points = dynamic_cast<const PointLayer*>(layer)) {
      DrawPoints(canvas, theme, *points, state.Features, state.Index);
    }
    canvas.RestoreToCount(layerSave);
  }
  projected_->EndFrame();
}

void MapView::PlaceLabels(gfx::Canvas& canvas, const ThemeData& theme) {
  placedLabels_.clear();
  if (pendingLabels_.empty()) return;
  const gfx::Font regular = theme.Typography.Font(11);
  const gfx::Font mono = theme.Typography.FixedPitchFont(11);
  const gfx::Paint halo = gfx::FillPaint(MapTones::Resolve(MapTone::AppBackground, theme));
  const gfx::Paint text = gfx::FillPaint(MapTones::Resolve(MapTone::Text, theme));
  const gfx::Paint muted = gfx::FillPaint(MapTones::Resolve(MapTone::TextMuted, theme));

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
    const gfx::Font& font = label->Mono ? mono : regular;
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
    const int saved = canvas.Save();
    if (label->Angle != 0) {
      canvas.Translate(label->X, label->Y);
      canvas.Rotate(label->Angle);
      canvas.Translate(-label->X, -label->Y);
    }
    canvas.DrawTextHalo(label->Text, x0, label->Y, font, 1.5f, halo);
    canvas.DrawText(label->Text, x0, label->Y, font, label->Muted ? muted : text);
    canvas.RestoreToCount(saved);
  }
}

}  // namespace tirsane::maps
