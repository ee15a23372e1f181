/*
 * Hands out one shared source, made on first use, that answers each fetch with no tile, ignoring
 * coordinate and cancellation.
 */
#include "tirsane/maps/NullTileSource.h"

namespace tirsane::maps {

const std::shared_ptr<NullTileSource>& NullTileSource::Instance() {
  static const auto instance = std::make_shared<NullTileSource>();
  return instance;
}

base::Task<std::optional<TileBytes>> NullTileSource::FetchAsync(TileCoord, base::CancellationToken) {
  return base::FromResult<std::optional<TileBytes>>(std::nullopt);
}

}  // namespace tirsane::maps
