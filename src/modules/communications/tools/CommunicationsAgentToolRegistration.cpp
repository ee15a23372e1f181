/*
 * Registers the Communications toolset as one of the agent tool sources in the service collection.
 * The same collection is handed back, so registrations can be chained.
 */
#include "modules/communications/tools/CommunicationsAgentToolRegistration.h"

#include "base/ServiceProvider.h"
#include "modules/communications/tools/CommunicationsToolset.h"

namespace modules::communications {

base::ServiceCollection& CommunicationsAgentToolRegistration::AddCommunicationsAgentTools(
    base::ServiceCollection& services) {
  services.TryAddEnumerable<application::IAgentToolSource, CommunicationsToolset>(
      [](base::ServiceProvider& provider) -> std::shared_ptr<application::IAgentToolSource> {
        // The three dependencies are looked up when this factory runs, not while registering, so
        // they need not be registered before this call.
        return std::make_shared<CommunicationsToolset>(provider.GetRequiredService<IMessageStore>(),
                                                       provider.GetRequiredService<OverviewService>(),
                                                       provider.GetRequiredService<IMessageCommands>());
      });
  return services;
}

}  // namespace modules::communications
