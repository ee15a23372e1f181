#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "base/ServiceCollection.h"

namespace modules::communications {

class CommunicationsRelayRegistration {
 public:
  // One relay client per Communications port over `relay`, each added as a ready instance under its
  // port with a plain add (registering twice adds every port twice). A missing relay client throws
  // ArgumentNullException naming "relay" and registers nothing.
  static base::ServiceCollection& AddRelayedCommunicationsPorts(
      base::ServiceCollection& services, std::shared_ptr<application::RelayClient> relay);
};

}  // namespace modules::communications
