#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "host/tiles/ITileStore.h"

namespace host {

// The install's tile cache over the relay: module "quarnix", port "ITileStore". Faults surface as relay
// exceptions; the port declares none of its own.
class RelayTileStore final : public ITileStore {
 public:
  static constexpr const char* Module = "quarnix";
  static constexpr const char* Port = "ITileStore";

  explicit RelayTileStore(std::shared_ptr<application::RelayClient> relay);

  base::Task<std::optional<tirsane::maps::TileBytes>> GetAsync(std::string key,
                                                               base::CancellationToken cancellation) override;
  base::Task<> PutAsync(std::string key, tirsane::maps::TileBytes bytes,
                        base::CancellationToken cancellation) override;

 private:
  std::shared_ptr<application::RelayClient> relay_;
};

}  // namespace host
