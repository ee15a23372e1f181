#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "base/ServiceCollection.h"

namespace modules::accounting {

class AccountingRelayRegistration {
 public:
  // One relay client per accounting port over `relay`, each made at once and added as a ready
  // instance under its port with a plain add, in the ordinal order of the ports' names: an earlier
  // registration stays and the relay client is the one resolved. A missing collection or relay client
  // throws ArgumentNullException naming "services" or "relay" and registers nothing.
  static base::ServiceCollection& AddRelayedAccountingPorts(base::ServiceCollection* services,
                                                            std::shared_ptr<application::RelayClient> relay);
};

}  // namespace modules::accounting
