#pragma once

#include <string>
#include <utility>
#include <vector>

#include "modules/haulvane/screens/map/MapContractLayer.h"
#include "tirsane/maps/MapLegendRow.h"

namespace modules::haulvane {

// A switchable truck-network layer of the map contract with the feature kind the install knows it by
// and the toolkit's legend rows.
struct MapLayerVocabulary {
  using Section = std::pair<std::string, std::vector<std::string>>;

  std::string Id;
  std::string Kind;
  std::string Label;
  std::string SourceName;
  std::string One;
  std::string Many;
  std::vector<tirsane::maps::MapLegendRow> Legend;

  bool operator==(const MapLayerVocabulary&) const = default;
  std::string ToString() const;

  // The contract's switchable layers that have a feature kind, in contract order.
  static const std::vector<MapLayerVocabulary>& Layers();
  // The contract's section titles this map knows, each with the layer ids it holds.
  static const std::vector<Section>& Sections();

  // The same from a contract given here.
  static std::vector<MapLayerVocabulary> LayersOf(const std::vector<MapContractLayer>& layers);
  static std::vector<Section> SectionsOf(const std::vector<std::string>& titles);

  // A null layer or row is an ArgumentNullException naming "layer" or "row".
  static MapLayerVocabulary Of(const MapContractLayer* layer);
  static tirsane::maps::MapLegendRow LegendRow(const MapContractLegend* row,
                                               const std::optional<std::string>& glyph);
  // The install's feature kind of a contract layer id; empty when the map has none for it.
  static std::string KindOf(const std::string& id);
};

}  // namespace modules::haulvane
