#pragma once

#include <optional>
#include <string>
#include <vector>

#include "modules/haulvane/screens/map/MapContractLegend.h"

namespace modules::haulvane {

// One layer of "map.view.json" as written.
struct MapContractLayer {
  std::string Id;
  std::string Label;
  std::string Source;
  // "line", "dotted line", anything else (none too) a swatch.
  std::optional<std::string> Glyph;
  bool Toggle = false;
  std::string One;
  std::string Many;
  std::vector<MapContractLegend> Legend;

  // A source written "Long name (SHORT)" gives "SHORT"; without a closing ")" after the "(", the source.
  std::string SourceName() const;

  bool operator==(const MapContractLayer&) const = default;
  std::string ToString() const;
};

}  // namespace modules::haulvane
