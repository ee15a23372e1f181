#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "base/ServiceCollection.h"

namespace modules::datafactory {

class DataFactoryClientRegistration {
 public:
  // What the host composes for the module key "datafactory": the relay client of every Data Factory
  // port, nothing else. Checks the collection, then the relay, each throwing ArgumentNullException.
  static base::ServiceCollection& AddDataFactoryClient(base::ServiceCollection* services,
                                                       std::shared_ptr<application::RelayClient> relay);
};

}  // namespace modules::datafactory
