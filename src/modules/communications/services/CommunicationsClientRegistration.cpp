/*
 * Registers everything a client needs in one call: first the relayed ports, then the views, both
 * into the same collection, which is returned for chaining.
 */
#include "modules/communications/services/CommunicationsClientRegistration.h"

#include "modules/communications/services/CommunicationsRelayRegistration.h"
#include "modules/communications/services/CommunicationsViewRegistration.h"

namespace modules::communications {

base::ServiceCollection& CommunicationsClientRegistration::AddCommunicationsClient(
    base::ServiceCollection& services, std::shared_ptr<application::RelayClient> relay) {
  // Checked before either registration runs, so a throw leaves the collection untouched.
  if (!relay) throw base::ArgumentNullException("relay");
  CommunicationsRelayRegistration::AddRelayedCommunicationsPorts(services, std::move(relay));
  return CommunicationsViewRegistration::AddCommunicationsViews(services);
}

}  // namespace modules::communications
