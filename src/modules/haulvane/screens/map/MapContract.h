#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "modules/haulvane/screens/map/MapContractLayer.h"

namespace base {
class JsonValue;
}

namespace modules::haulvane {

// The wording of the map's layers from "map.view.json": read once per process, on first use, and kept;
// a read that failed fails every later use the same way (a new contract takes effect at the next start).
class MapContract {
 public:
  struct Parsed {
    std::vector<MapContractLayer> Layers;
    std::vector<std::string> Sections;
  };

  static constexpr const char* FileName = "map.view.json";

  // The first layer of that id; KeyNotFoundException "map.view.json has no layer '<id>'." otherwise.
  static const MapContractLayer& Layer(const std::string& id);
  static const std::vector<MapContractLayer>& Layers();
  // The layer panel's section titles, in order.
  static const std::vector<std::string>& Sections();

  static Parsed Parse(std::string_view text);
  // The member's string, or empty when it is missing or not a string.
  static std::string Text(const base::JsonValue& object, std::string_view name);

 private:
  static const Parsed& Read();
};

}  // namespace modules::haulvane
