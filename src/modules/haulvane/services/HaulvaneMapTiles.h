#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/http/HttpClient.h"
#include "tirsane/maps/ITileSource.h"

namespace modules::haulvane {

// The module's aerial imagery: the tile source the map page shows and the folder its disk cache keeps
// tiles in.
struct HaulvaneMapTiles {
  std::shared_ptr<tirsane::maps::ITileSource> Aerials;
  std::optional<std::string> CacheDirectory;

  bool operator==(const HaulvaneMapTiles&) const = default;
  std::string ToString() const;

  // Neither a source nor a folder.
  static const HaulvaneMapTiles& None();
  // The public USGS imagery over `http`, cached in "tiles" under `cacheRoot` (no folder without a root or
  // with an empty one). Never fails for a missing root.
  static HaulvaneMapTiles Usgs(std::shared_ptr<base::http::HttpClient> http,
                               const std::optional<std::string>& cacheRoot);
  // The same against other service addresses (a mirror, a test server).
  static HaulvaneMapTiles Usgs(std::shared_ptr<base::http::HttpClient> http,
                               const std::optional<std::string>& cacheRoot, std::string exportEndpoint,
                               std::string tileEndpoint);

  // The services' public addresses.
  static constexpr const char* ExportEndpoint =
      "https://imagery.nationalmap.gov/arcgis/rest/services/USGSNAIPPlus/ImageServer/";
  static constexpr const char* TileEndpoint =
      "https://basemap.nationalmap.gov/arcgis/rest/services/USGSImageryOnly/MapServer/tile/";
};

}  // namespace modules::haulvane
