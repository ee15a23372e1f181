#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "base/ServiceCollection.h"

namespace modules::communications {

class CommunicationsClientRegistration {
 public:
  // The relay clients of every port over `relay`, then the view services. A missing relay client
  // throws ArgumentNullException naming "relay" and registers nothing.
  static base::ServiceCollection& AddCommunicationsClient(base::ServiceCollection& services,
                                                          std::shared_ptr<application::RelayClient> relay);
};

}  // namespace modules::communications
