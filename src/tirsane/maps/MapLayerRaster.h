#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tirsane/gfx/Matrix.h"
#include "tirsane/gfx/Rect.h"
#include "tirsane/maps/GeoPoint.h"
#include "tirsane/maps/IMapFeatures.h"
#include "tirsane/maps/LineStyle.h"
#include "tirsane/maps/MapFeatureRef.h"
#include "tirsane/maps/MapLayer.h"
#include "tirsane/maps/PendingLabel.h"
#include "tirsane/maps/PolygonStyle.h"
#include "tirsane/maps/TilePiece.h"
#include "tirsane/theme/ColorTokens.h"

namespace tirsane {
class ThemeData;
}
namespace tirsane::gfx {
class Canvas;
class Surface;
}  // namespace tirsane::gfx

namespace tirsane::maps {

// The map's water, basemap, vector layers and labels as last drawn, in device pixels. A standing map
// draws the same thousands of paths every frame, and Cairo takes tens of microseconds for each; while
// nothing the picture is drawn from has changed, the frame copies it instead. Features and tile images
// are immutable once the map holds them, so the key compares them by identity (and keeps them alive, so
// an address is never reused under it).
class MapLayerRaster {
 public:
  // One drawn layer: what it draws and every setting of the layer its drawing reads.
  struct LayerState {
    std::shared_ptr<MapLayer> Layer;
    int Index = 0;  // in the map's Layers
    float Opacity = 1;
    MapFeatures Features;
    std::optional<PolygonStyle> AreaStyle;
    std::optional<PolygonStyle> ImageryStyle;
    std::optional<maps::LineStyle> PathStyle;
    bool ShowLabels = false;
    float PinRadius = 0;
    double LabelMinZoom = 0;
    bool operator==(const LayerState&) const = default;
  };

  struct Key {
    gfx::Matrix Device;
    gfx::Rect Bounds;
    double Zoom = 0;
    GeoPoint Center;
    std::shared_ptr<ThemeData> Theme;
    ColorTokens Colors;
    float TextScale = 1;
    bool TilesOn = false;
    // The basemap's pieces, as the tiles prepared them for this frame.
    std::vector<TilePiece> Tiles;
    std::optional<MapFeatureRef> Selected;
    std::shared_ptr<const MapFeature> Hovered;
    std::vector<LayerState> Layers;
    bool operator==(const Key&) const = default;
  };

  // What the drawing leaves behind besides pixels.
  struct Outcome {
    std::vector<PendingLabel> PendingLabels;
    std::vector<std::string> HatchedFeatures;
    std::vector<std::string> PlacedLabels;
  };

  MapLayerRaster();
  ~MapLayerRaster();

  // Copies the picture kept for `key` onto `canvas` and returns what its drawing left; nullptr when
  // none is kept.
  const Outcome* TryDraw(gfx::Canvas& canvas, const Key& key);
  // Draws the picture of `key` in horizontal bands side by side: `paint` is called once per band, on any
  // thread, with a cleared canvas over the band's rows under the map's own matrix and the part of the
  // map's coordinates the band holds. False, drawing nothing, when the view cannot be kept (a rotated
  // or skewed matrix, or a surface out of range): draw directly then.
  using BandPainter = std::function<void(gfx::Canvas& canvas, const gfx::Rect& band)>;
  bool Draw(const Key& key, const BandPainter& paint);
  // Keeps what Draw drew and copies it onto `canvas`.
  void Commit(gfx::Canvas& canvas, Key key, Outcome outcome);

 private:
  void Blit(gfx::Canvas& canvas) const;

  std::optional<Key> key_;
  Outcome outcome_;
  // The picture is the surface itself, drawn from until the next Draw.
  std::unique_ptr<gfx::Surface> surface_;
  bool kept_ = false;
  int left_ = 0;
  int top_ = 0;
};

}  // namespace tirsane::maps
