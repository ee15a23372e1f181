/*
 * Registers two tile clients and then hands over to HaulvaneRelayRegistration for the ports, all
 * on one shared relay.
 */
#include "modules/haulvane/services/HaulvaneClientRegistration.h"

#include "application/relay/MapPorts.h"
#include "base/Exceptions.h"
#include "modules/haulvane/services/HaulvaneRelayRegistration.h"

namespace modules::haulvane {

base::ServiceCollection& HaulvaneClientRegistration::AddHaulvaneClient(
    base::ServiceCollection* services, std::shared_ptr<application::RelayClient> relay) {
  // The callee makes the same checks, but only after the tile clients would already be in, so they
  // are needed here too.
  if (!services) throw base::ArgumentNullException("services");
  if (!relay) throw base::ArgumentNullException("relay");
  services->AddSingleton<application::IGeometryTiles>(
      std::make_shared<application::GeometryTilesRelayClient>(relay));
  services->AddSingleton<application::IMapTiles>(std::make_shared<application::MapTilesRelayClient>(relay));
  return HaulvaneRelayRegistration::AddRelayedHaulvanePorts(services, std::move(relay));
}

}  // namespace modules::haulvane
