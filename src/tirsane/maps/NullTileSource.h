#pragma once

#include <memory>

#include "tirsane/maps/ITileSource.h"

namespace tirsane::maps {

// No tiles at all: a layer whose source is this one is off.
class NullTileSource final : public ITileSource {
 public:
  static const std::shared_ptr<NullTileSource>& Instance();

  std::string Id() const override { return "none"; }
  std::optional<std::string> Attribution() const override { return std::nullopt; }
  int MinZoom() const override { return 0; }
  int MaxZoom() const override { return 0; }
  int MaxConcurrentFetches() const override { return 6; }
  base::Task<std::optional<TileBytes>> FetchAsync(TileCoord tile,
                                                  base::CancellationToken cancellation) override;
};

}  // namespace tirsane::maps
