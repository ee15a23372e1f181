/*
 * Offers two registration functions that begin with the same step, adding the clients over the
 * relay ClientRelay gives. Register goes on to the module and the agent tools, while
 * RegisterClient stops there.
 */
#include "editions/compositions/CommunicationsComposition.h"

#include "host/data/HaulvaneDataApi.h"
#include "modules/communications/screens/CommunicationsModuleRegistration.h"
#include "modules/communications/services/CommunicationsClientRegistration.h"
#include "modules/communications/tools/CommunicationsAgentToolRegistration.h"

namespace editions {

using modules::communications::CommunicationsAgentToolRegistration;
using modules::communications::CommunicationsClientRegistration;
using modules::communications::CommunicationsModuleRegistration;

host::ModuleComposition::RegisterFunction CommunicationsComposition::Register() {
  // Captures nothing: the relay is chosen from the context given at each call, so the returned
  // function carries no state from one collection to the next.
  return [](base::ServiceCollection& services, const host::CompositionContext& context) {
    CommunicationsClientRegistration::AddCommunicationsClient(
        services, host::HaulvaneDataApi::ClientRelay(services, context));
    CommunicationsModuleRegistration::AddCommunicationsModule(services);
    CommunicationsAgentToolRegistration::AddCommunicationsAgentTools(services);
  };
}

host::ModuleComposition::RegisterFunction CommunicationsComposition::RegisterClient() {
  return [](base::ServiceCollection& services, const host::CompositionContext& context) {
    // Repeats Register's first step, so a change to how the clients get their relay belongs in
    // both places.
    CommunicationsClientRegistration::AddCommunicationsClient(
        services, host::HaulvaneDataApi::ClientRelay(services, context));
  };
}

}  // namespace editions
