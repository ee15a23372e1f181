#pragma once

#include <memory>

#include "base/logging/ILogger.h"
#include "host/tiles/ITileStore.h"
#include "tirsane/maps/ITileSource.h"

namespace host {

// Puts the install's tile cache in front of a map tile source. The cache is an optimisation: its
// failures are logged as warnings and never reach the map; the inner source's errors and every
// cancellation pass through unchanged.
class CachedTileSource final : public tirsane::maps::ITileSource {
 public:
  // The logger may be null.
  CachedTileSource(std::shared_ptr<tirsane::maps::ITileSource> inner, std::shared_ptr<ITileStore> store,
                   std::shared_ptr<base::ILogger> logger = nullptr);

  // The innermost source's values, so its tiles are cached under its own id.
  std::string Id() const override { return inner_->Id(); }
  std::optional<std::string> Attribution() const override { return inner_->Attribution(); }
  int MinZoom() const override { return inner_->MinZoom(); }
  int MaxZoom() const override { return inner_->MaxZoom(); }
  int MaxConcurrentFetches() const override { return inner_->MaxConcurrentFetches(); }

  // "usgs-aerials-2/3/5/2" for zoom 3, x 5, y 2 of the aerial source.
  std::string KeyFor(const tirsane::maps::TileCoord& tile) const;
  base::Task<std::optional<tirsane::maps::TileBytes>> FetchAsync(
      tirsane::maps::TileCoord tile, base::CancellationToken cancellation) override;

 private:
  std::shared_ptr<tirsane::maps::ITileSource> inner_;
  std::shared_ptr<ITileStore> store_;
  std::shared_ptr<base::ILogger> logger_;
};

}  // namespace host
