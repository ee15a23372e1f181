#pragma once

#include <optional>
#include <string>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "tirsane/maps/ITileSource.h"

namespace host {

// The install's cache of map tile images, by key. A relay port of the host's own.
class ITileStore {
 public:
  virtual ~ITileStore() = default;
  // The tile's bytes, or nothing when the install holds none.
  virtual base::Task<std::optional<tirsane::maps::TileBytes>> GetAsync(
      std::string key, base::CancellationToken cancellation) = 0;
  // Completes when the install has kept them.
  virtual base::Task<> PutAsync(std::string key, tirsane::maps::TileBytes bytes,
                                base::CancellationToken cancellation) = 0;
};

}  // namespace host
