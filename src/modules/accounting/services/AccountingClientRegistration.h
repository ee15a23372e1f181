#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "base/ServiceCollection.h"

namespace modules::accounting {

class AccountingClientRegistration {
 public:
  // What the host composes for the module key "accounting" before the module itself: the relay client
  // of every accounting port. Checks the collection, then the relay, each throwing
  // ArgumentNullException.
  static base::ServiceCollection& AddAccountingClient(base::ServiceCollection* services,
                                                      std::shared_ptr<application::RelayClient> relay);
};

}  // namespace modules::accounting
