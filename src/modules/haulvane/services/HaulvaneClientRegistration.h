#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "base/ServiceCollection.h"

namespace modules::haulvane {

class HaulvaneClientRegistration {
 public:
  // What the haulage composition registers first: the geometry-tile and map-tile clients, then every
  // relayed haulage port (HaulvaneRelayRegistration), 85 singleton instances over `relay`, each a plain
  // addition. A missing `services`, then a missing `relay`, throws ArgumentNullException naming it
  // before anything is added.
  static base::ServiceCollection& AddHaulvaneClient(base::ServiceCollection* services,
                                                    std::shared_ptr<application::RelayClient> relay);
};

}  // namespace modules::haulvane
