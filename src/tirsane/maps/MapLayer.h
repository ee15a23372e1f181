#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tirsane/maps/IMapFeatures.h"
#include "tirsane/maps/LineStyle.h"
#include "tirsane/maps/MapLegendRow.h"
#include "tirsane/maps/PolygonStyle.h"

namespace tirsane::maps {

// A group of features drawn one way from one source. Layers change only on the frame thread.
class MapLayer {
 public:
  virtual ~MapLayer() = default;

  const std::string& Id() const { return id_; }
  const std::shared_ptr<IMapFeatures>& Features() const { return features_; }
  // A new source makes the map forget the layer's fetch state.
  void SetFeatures(std::shared_ptr<IMapFeatures> value) { features_ = std::move(value); }

  std::optional<std::string> Label;
  // Credit of the data, shown by the layer panel.
  std::optional<std::string> Source;
  std::string One = "feature";
  std::string Many = "features";
  std::vector<MapLegendRow> Legend;
  // Below this map zoom the layer is neither drawn, fetched nor hit-tested.
  double MinZoom = 0;
  bool IsVisible = true;
  bool IsSelectable = true;
  // While tiles are on, drawn at the tile style's basemap opacity.
  bool UsesBasemapOpacity = false;

 protected:
  MapLayer(std::string id, std::shared_ptr<IMapFeatures> features)
      : id_(std::move(id)), features_(std::move(features)) {}

 private:
  std::string id_;
  std::shared_ptr<IMapFeatures> features_;
};

class PolygonLayer : public MapLayer {
 public:
  PolygonLayer(std::string id, std::shared_ptr<IMapFeatures> features)
      : MapLayer(std::move(id), std::move(features)) {}

  PolygonStyle Style = PolygonStyle::Default;
  // While tiles are on, replaces both the feature's and the layer's style.
  std::optional<PolygonStyle> ImageryStyle;
  // Labels are placed when above 0 and not above the map zoom.
  double LabelMinZoom = 0;
};

class LineLayer : public MapLayer {
 public:
  LineLayer(std::string id, std::shared_ptr<IMapFeatures> features)
      : MapLayer(std::move(id), std::move(features)) {}

  LineStyle Style = LineStyle::Default;
  double LabelMinZoom = 0;
};

// Drawn like a line layer, but just below the first pin layer.
class RouteLayer : public LineLayer {
 public:
  using LineLayer::LineLayer;
};

class PointLayer : public MapLayer {
 public:
  PointLayer(std::string id, std::shared_ptr<IMapFeatures> features)
      : MapLayer(std::move(id), std::move(features)) {}

  bool ShowLabels = true;
  float PinRadius = 4.5f;
  double LabelMinZoom = 0;
};

}  // namespace tirsane::maps
