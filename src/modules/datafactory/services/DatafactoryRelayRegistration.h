#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "base/ServiceCollection.h"

namespace modules::datafactory {

class DatafactoryRelayRegistration {
 public:
  // One relay client per Data Factory port over `relay`, each added as a ready instance under its port
  // with a plain add. A missing collection or relay client throws ArgumentNullException naming
  // "services" or "relay" and registers nothing.
  static base::ServiceCollection& AddRelayedDatafactoryPorts(base::ServiceCollection* services,
                                                             std::shared_ptr<application::RelayClient> relay);
};

}  // namespace modules::datafactory
