#include "application/relay/MapPorts.h"

namespace application {

GeometryTilesRelayClient::GeometryTilesRelayClient(std::shared_ptr<RelayClient> relay)
    : relay_(std::move(relay)) {
  if (!relay_) throw base::ArgumentNullException("relay");
}

MapTilesRelayClient::MapTilesRelayClient(std::shared_ptr<RelayClient> relay) : relay_(std::move(relay)) {
  if (!relay_) throw base::ArgumentNullException("relay");
}

}  // namespace application
