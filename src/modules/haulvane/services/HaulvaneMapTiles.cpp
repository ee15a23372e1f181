/*
 * Builds the pair of imagery source and cache folder, either empty or set up for the USGS
 * services. The short Usgs fills in the public addresses and calls the long one, which does the
 * work.
 */
#include "modules/haulvane/services/HaulvaneMapTiles.h"

#include <filesystem>

#include "base/RecordText.h"
#include "tirsane/maps/UsgsImageryTileSource.h"

namespace modules::haulvane {

const HaulvaneMapTiles& HaulvaneMapTiles::None() {
  // Created on the first call and shared by later ones, so callers may keep the reference.
  static const HaulvaneMapTiles none;
  return none;
}

HaulvaneMapTiles HaulvaneMapTiles::Usgs(std::shared_ptr<base::http::HttpClient> http,
                                        const std::optional<std::string>& cacheRoot) {
  return Usgs(std::move(http), cacheRoot, ExportEndpoint, TileEndpoint);
}

HaulvaneMapTiles HaulvaneMapTiles::Usgs(std::shared_ptr<base::http::HttpClient> http,
                                        const std::optional<std::string>& cacheRoot,
                                        std::string exportEndpoint, std::string tileEndpoint) {
  HaulvaneMapTiles tiles;
  tiles.Aerials = std::make_shared<tirsane::maps::UsgsImageryTileSource>(
      std::move(http), std::move(exportEndpoint), std::move(tileEndpoint));
  // A root of "data" gives a "tiles" folder inside "data"; the path is only put together here, and
  // no folder is created.
  if (cacheRoot && !cacheRoot->empty())
    tiles.CacheDirectory = (std::filesystem::path(*cacheRoot) / "tiles").string();
  return tiles;
}

std::string HaulvaneMapTiles::ToString() const {
  return base::RecordText("HaulvaneMapTiles")
      .Add("Aerials", Aerials ? Aerials->Id() : "")
      .Add("CacheDirectory", CacheDirectory.value_or(""))
      .Build();
}

}  // namespace modules::haulvane
