#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "tirsane/maps/TileCoord.h"

namespace tirsane::maps {

// A tile's encoded image, exactly as its provider gave it.
using TileBytes = std::vector<std::uint8_t>;
// The largest side a tile's picture is decoded at: the bytes come from a server, and a small file can
// state a picture of gigabytes. A larger tile is shrunk as it is read.
inline constexpr int MaxTileSide = 1024;

// Where a map's raster tiles come from. FetchAsync is called from background tasks, several at once.
class ITileSource {
 public:
  virtual ~ITileSource() = default;

  // Stable: it names the provider's disk cache folder and begins its keys in the install's tile store.
  virtual std::string Id() const = 0;
  // Credit shown while the provider's tiles are on, or nothing.
  virtual std::optional<std::string> Attribution() const = 0;
  virtual int MinZoom() const = 0;
  virtual int MaxZoom() const = 0;
  // How many fetches a layer lets run at once for this provider.
  virtual int MaxConcurrentFetches() const = 0;
  // The tile's encoded image, or nothing when the provider has none there. Failures throw;
  // cancellation ends it with OperationCanceledException.
  virtual base::Task<std::optional<TileBytes>> FetchAsync(TileCoord tile,
                                                          base::CancellationToken cancellation) = 0;
};

}  // namespace tirsane::maps
