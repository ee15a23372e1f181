/*
 * Builds the aerial tile sources and, when a relay client is given, puts a cache backed by the
 * relay around the aerial one.
 */
#include "editions/InstallTileCache.h"

#include "host/tiles/CachedTileSource.h"
#include "host/tiles/RelayTileStore.h"

namespace editions {

using modules::haulvane::HaulvaneMapTiles;

HaulvaneMapTiles InstallTileCache::Aerials(std::shared_ptr<base::http::HttpClient> http,
                                           const std::optional<std::string>& cacheRoot,
                                           std::shared_ptr<application::RelayClient> relay,
                                           std::shared_ptr<base::ILogger> logger) {
  HaulvaneMapTiles tiles = HaulvaneMapTiles::Usgs(std::move(http), cacheRoot);
  if (!relay) return tiles;
  // The wrapper is given the present source before the assignment replaces it, so the original
  // lives on inside the cache.
  tiles.Aerials = std::make_shared<host::CachedTileSource>(
      tiles.Aerials, std::make_shared<host::RelayTileStore>(std::move(relay)), std::move(logger));
  return tiles;
}

}  // namespace editions
