#pragma once

#include <memory>
#include <optional>
#include <string>

#include "application/relay/RelayClient.h"
#include "base/http/HttpClient.h"
#include "base/logging/ILogger.h"
#include "modules/haulvane/services/HaulvaneMapTiles.h"

namespace editions {

// Wires the install's tile cache (host's) into the Haulvane module's aerial imagery (the module's own
// record). Modules reach host only through its seams, so the wiring sits here, above both.
class InstallTileCache {
 public:
  // Without a relay client the aerial source is left unwrapped; with one it is wrapped in the install's
  // cache. The disk cache folder stays as made. The logger may be null.
  static modules::haulvane::HaulvaneMapTiles Aerials(std::shared_ptr<base::http::HttpClient> http,
                                                     const std::optional<std::string>& cacheRoot,
                                                     std::shared_ptr<application::RelayClient> relay,
                                                     std::shared_ptr<base::ILogger> logger);
};

}  // namespace editions
