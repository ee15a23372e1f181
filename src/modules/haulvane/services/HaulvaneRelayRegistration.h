#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "base/ServiceCollection.h"

namespace modules::haulvane {

class HaulvaneRelayRegistration {
 public:
  // Adds one relay client over `relay` for each of the 83 relayed haulage ports, as a singleton
  // instance, in the ordinal order of the ports' names. Plain additions: an earlier registration of a
  // port stays, and the provider resolves the later one. A missing `services`, then a missing `relay`,
  // throws ArgumentNullException naming it before anything is added.
  static base::ServiceCollection& AddRelayedHaulvanePorts(base::ServiceCollection* services,
                                                          std::shared_ptr<application::RelayClient> relay);
};

}  // namespace modules::haulvane
