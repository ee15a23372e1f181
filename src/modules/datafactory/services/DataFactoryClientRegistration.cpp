/*
 * Checks both arguments and leaves the registering to DatafactoryRelayRegistration, whose
 * collection it returns for chaining.
 */
#include "modules/datafactory/services/DataFactoryClientRegistration.h"

#include "base/Exceptions.h"
#include "modules/datafactory/services/DatafactoryRelayRegistration.h"

namespace modules::datafactory {

base::ServiceCollection& DataFactoryClientRegistration::AddDataFactoryClient(
    base::ServiceCollection* services, std::shared_ptr<application::RelayClient> relay) {
  // Both checks come before the call, so a null argument leaves the collection untouched.
  if (!services) throw base::ArgumentNullException("services");
  if (!relay) throw base::ArgumentNullException("relay");
  return DatafactoryRelayRegistration::AddRelayedDatafactoryPorts(services, std::move(relay));
}

}  // namespace modules::datafactory
