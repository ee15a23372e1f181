#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "tirsane/gfx/Matrix.h"
#include "tirsane/gfx/Point.h"
#include "tirsane/gfx/Rect.h"
#include "tirsane/maps/GeoBounds.h"
#include "tirsane/maps/GeoPoint.h"
#include "tirsane/maps/HatchTiles.h"
#include "tirsane/maps/LabelSprites.h"
#include "tirsane/maps/LayerFetch.h"
#include "tirsane/maps/MapFeatureRef.h"
#include "tirsane/maps/MapField.h"
#include "tirsane/maps/MapLayer.h"
#include "tirsane/maps/MapLayerRaster.h"
#include "tirsane/maps/MapViewport.h"
#include "tirsane/maps/PendingLabel.h"
#include "tirsane/maps/PinSpriteCache.h"
#include "tirsane/maps/RasterTileLayer.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {
class ThemeData;
}

namespace tirsane::maps {

class FeatureFrame;
class LineFeature;
class PointFeature;
class PolygonFeature;
class ProjectedFeatures;

// A Web Mercator map: a raster basemap under vector layers whose features are fetched per view, with
// selection, hover, labels that do not collide, zoom buttons, a scale bar, a credit and a hover card.
// Its state, fetching and projection are in MapView.cpp; pointer input and hit testing in
// MapViewInput.cpp; the frame and its labels in MapViewDrawing.cpp; the layers by kind in
// MapViewLayers.cpp; the chrome and hover card in MapViewChrome.cpp.
class MapView : public UiElement {
 public:
  using LayerPtr = std::shared_ptr<MapLayer>;
  using FeaturePtr = std::shared_ptr<const MapFeature>;
  static constexpr float ZoomButtonSize = 28;
  static constexpr float ZoomButtonMargin = 12;
  // A press that moves this far becomes a drag.
  static constexpr float DragThreshold = 4;
  // An asynchronous source is asked once the view has stood still this long.
  static constexpr float QuietTime = 0.15f;

  MapView();
  // Cancels the fetches in flight.
  ~MapView() override;

  const GeoPoint& Center() const { return center_; }
  // Clamped to the Mercator latitude limit and ±180.
  void SetCenter(GeoPoint value);
  double Zoom() const { return zoom_; }
  // Clamped to MinZoom … MaxZoom; an ArgumentException when MinZoom exceeds MaxZoom.
  void SetZoom(double value);
  double MinZoom() const { return minZoom_; }
  void SetMinZoom(double value) { Assign(minZoom_, value); }
  double MaxZoom() const { return maxZoom_; }
  void SetMaxZoom(double value) { Assign(maxZoom_, value); }

  // Bottom first; changed in place.
  std::vector<LayerPtr>& Layers() {
    CheckDrawThread();
    return layers_;
  }
  const std::vector<LayerPtr>& Layers() const { return layers_; }
  // Layers with the route layers moved just below the first pin layer.
  std::vector<LayerPtr> DrawOrder() const;

  RasterTileLayer& Tiles() {
    CheckDrawThread();
    return *tiles_;
  }
  const std::shared_ptr<ITileSource>& TileSource() const { return tiles_->Source(); }
  void SetTileSource(std::shared_ptr<ITileSource> value) {
    CheckDrawThread();
    tiles_->SetSource(std::move(value));
  }

  // Credit of the vector data.
  const std::optional<std::string>& Attribution() const { return attribution_; }
  void SetAttribution(std::optional<std::string> value) { Assign(attribution_, std::move(value)); }
  bool ShowZoomButtons() const { return showZoomButtons_; }
  void SetShowZoomButtons(bool value) { Assign(showZoomButtons_, value); }
  bool ShowScaleBar() const { return showScaleBar_; }
  void SetShowScaleBar(bool value) { Assign(showScaleBar_, value); }
  // A picture of a place: no pan, zoom, hover or selection.
  bool IsReadOnly() const { return isReadOnly_; }
  void SetIsReadOnly(bool value) { Assign(isReadOnly_, value); }
  // Marked with a ring.
  const std::optional<GeoPoint>& Highlight() const { return highlight_; }
  void SetHighlight(std::optional<GeoPoint> value) { Assign(highlight_, value); }
  const std::optional<MapFeatureRef>& SelectedFeature() const { return selectedFeature_; }
  void SetSelectedFeature(std::optional<MapFeatureRef> value);
  const FeaturePtr& HoveredFeature() const { return hoveredFeature_; }

  GeoBounds ViewportBounds() const;
  bool CanZoomIn() const { return zoom_ < maxZoom_ - 1e-9; }
  bool CanZoomOut() const { return zoom_ > minZoom_ + 1e-9; }
  bool IsLoadingFeatures() const;
  gfx::Rect ZoomInButtonBounds() const;
  gfx::Rect ZoomOutButtonBounds() const;
  // The rounded ground distance of about 100 pixels, and its length in pixels.
  std::pair<std::string, float> ScaleBar() const;
  // Ids of the polygons drawn hatched in the last frame, in drawing order.
  const std::vector<std::string>& HatchedFeatures() const { return hatchedFeatures_; }
  // Texts of the labels drawn in the last frame, in placing order.
  const std::vector<std::string>& PlacedLabels() const { return placedLabels_; }
  std::string Credit() const;
  std::vector<MapField> HoverCardRows() const;
  // Where the hover card was drawn in the last frame; all zero when it was not.
  const gfx::Rect& HoverCardBounds() const { return hoverCardBounds_; }

  base::Event<std::optional<MapFeatureRef>> SelectionChanged;
  base::Event<GeoPoint> Clicked;
  base::Event<> ViewChanged;
  base::Event<LayerPtr> LayerLoaded;
  base::Event<LayerPtr, std::exception_ptr> LayerFailed;

  gfx::Point Project(const GeoPoint& point) const;
  GeoPoint Unproject(gfx::Point point) const;
  void PanBy(float dx, float dy);
  // Keeps the place under `point` where it is.
  void ZoomAt(gfx::Point point, double delta);
  void ZoomIn();
  void ZoomOut();

  // The features to use for the layer in this view; starts or reuses a fetch. A synchronous source's
  // failure throws to the caller.
  const MapFeatures& FeaturesOf(const LayerPtr& layer);
  // What the map holds for the layer, without asking its source; empty when it was never asked.
  const MapFeatures& HeldFeaturesOf(const MapLayer& layer) const;
  // Every layer asks its source again on its next use; the features shown stay until the answer.
  void InvalidateFeatures();

  void UpdateHover(gfx::Point position);
  FeaturePtr FeatureAt(gfx::Point position);
  bool NearPolyline(const std::vector<GeoPoint>& positions, gfx::Point point, float tolerance) const;
  // In the features of every layer for this view, then in every fixed list, whatever its switch.
  FeaturePtr FindFeature(const std::string& id);
  static GeoPoint CentreOf(const MapFeature& feature);
  // Brings the feature into view and selects it.
  void FocusFeature(const std::string& id, std::optional<GeoPoint> centre = std::nullopt,
                    std::optional<double> zoom = std::nullopt,
                    std::optional<std::string> kind = std::nullopt);
  // The largest 1, 2 or 5 times a power of ten not above `value`.
  static double RoundDown(double value);

  void Update(float elapsedSeconds) override;
  void OnDraw(gfx::Canvas& canvas) override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerMove(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnPointerLeave() override;
  bool OnScroll(float deltaY, float deltaX) override;

 private:
  friend class MapViewTestAccess;
  enum class PressTarget { None, ZoomIn, ZoomOut };

  bool ButtonsShown() const;
  MapViewKey CurrentView() const;
  void Ask(LayerFetch& fetch, const MapViewKey& view);
  LayerFetch* FetchOf(const MapLayer& layer) const;

  // Drawing: the water, the basemap and the layers with their labels, then the chrome and the hover card.
  // The layers and labels are first worked out into a FeatureFrame; with the water and the basemap under
  // them they are drawn in horizontal bands side by side, into a picture kept while the map stands or,
  // while the view moves, straight onto the canvas.
  MapLayerRaster::Key LayerKey(gfx::Canvas& canvas, const std::shared_ptr<ThemeData>& theme, bool tilesOn);
  void DrawContent(gfx::Canvas& canvas, const std::shared_ptr<ThemeData>& theme);
  // The water and the basemap's pieces that fall in `part`, as the last Prepare of the tiles gave them.
  void DrawGround(gfx::Canvas& canvas, const gfx::Rect& part, const ThemeData& theme) const;
  // What of the frame falls in `part` (in the map's coordinates): the ground and the frame's features,
  // under a canvas `scale` device pixels to the map's unit. Safe on several threads at once.
  void DrawBand(gfx::Canvas& canvas, const gfx::Rect& part, const ThemeData& theme, float scale) const;
  void PlanLayers(const ThemeData& theme, const MapLayerRaster::Key& key);
  // Polygons and lines are drawn in layer space (see ProjectedFeatures) under the frame's translation.
  void PlanPolygons(const PolygonLayer& layer, const MapFeatures& features, int layerIndex, bool tilesOn);
  void PlanLines(const LineLayer& layer, const MapFeatures& features, int layerIndex);
  // `device`: the matrix the frame is drawn under, which the pins' pictures are found for.
  void PlanPoints(const ThemeData& theme, const PointLayer& layer, const MapFeatures& features,
                  int layerIndex, float opacity, const gfx::Matrix& device);
  // The map's coordinates of a layer-space point in this frame.
  gfx::Point FromLayer(gfx::Point point) const {
    return {point.X + layerOffset_.X, point.Y + layerOffset_.Y};
  }
  void PlaceLabels();
  void DrawChrome(gfx::Canvas& canvas, const ThemeData& theme);
  void DrawZoomButtons(gfx::Canvas& canvas, const ThemeData& theme);
  void DrawHoverCard(gfx::Canvas& canvas, const ThemeData& theme);
  bool IsSelected(const MapFeature& feature) const;
  bool IsHoveredFeature(const MapFeature& feature) const { return hoveredFeature_.get() == &feature; }

  GeoPoint center_{26.15, -80.45};
  double zoom_ = 8;
  double minZoom_ = 5;
  double maxZoom_ = 20;
  std::vector<LayerPtr> layers_;
  std::unique_ptr<RasterTileLayer> tiles_;
  std::unique_ptr<MapLayerRaster> layerRaster_ = std::make_unique<MapLayerRaster>();
  std::unique_ptr<PinSpriteCache> pinSprites_ = std::make_unique<PinSpriteCache>();
  std::unique_ptr<HatchTiles> hatchTiles_ = std::make_unique<HatchTiles>();
  std::unique_ptr<LabelSprites> labelSprites_ = std::make_unique<LabelSprites>();
  std::unique_ptr<ProjectedFeatures> projected_;
  std::unique_ptr<FeatureFrame> frame_;
  // Where the last frame's layers were drawn: a frame drawn anywhere else is one of a moving view.
  struct DrawnAt {
    gfx::Matrix Device;
    MapViewport View;
    bool operator==(const DrawnAt&) const = default;
  };
  std::optional<DrawnAt> drawnAt_;
  // Layer space to the map's coordinates in the frame being drawn.
  gfx::Point layerOffset_;
  std::optional<std::string> attribution_;
  bool showZoomButtons_ = true;
  bool showScaleBar_ = true;
  bool isReadOnly_ = false;
  std::optional<GeoPoint> highlight_;
  std::optional<MapFeatureRef> selectedFeature_;
  FeaturePtr hoveredFeature_;

  // Fetch states in the order they were made, found by their layer.
  std::vector<std::unique_ptr<LayerFetch>> fetches_;
  std::unordered_map<const MapLayer*, LayerFetch*> fetchIndex_;

  std::vector<std::string> hatchedFeatures_;
  std::vector<std::string> placedLabels_;
  std::vector<PendingLabel> pendingLabels_;
  gfx::Rect hoverCardBounds_;

  bool pressed_ = false;
  gfx::Point pressPosition_;
  gfx::Point lastDrag_;
  PressTarget pressTarget_ = PressTarget::None;
  bool dragging_ = false;
  gfx::Point pointer_;
  bool pointerOver_ = false;
};

}  // namespace tirsane::maps
