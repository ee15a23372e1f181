/*
 * Registers the toolset with the service container through a factory, so that the agents can find
 * it among their tool sources.
 */
#include "modules/datafactory/tools/DataFactoryAgentToolRegistration.h"

#include "base/Exceptions.h"
#include "base/ServiceProvider.h"
#include "modules/datafactory/contracts/IRunStarter.h"
#include "modules/datafactory/services/AlertService.h"
#include "modules/datafactory/services/LinkedServiceService.h"
#include "modules/datafactory/services/MonitoringService.h"
#include "modules/datafactory/services/PipelineService.h"
#include "modules/datafactory/tools/DataFactoryToolset.h"

namespace modules::datafactory {

base::ServiceCollection& DataFactoryAgentToolRegistration::AddDataFactoryAgentTools(
    base::ServiceCollection* services) {
  if (!services) throw base::ArgumentNullException("services");
  services->TryAddEnumerable<application::IAgentToolSource, DataFactoryToolset>(
      [](base::ServiceProvider& provider) -> std::shared_ptr<application::IAgentToolSource> {
        // Runs when the container builds the toolset, not at registration, so these services may
        // be registered after this call. The arguments must keep the order of the toolset's
        // constructor.
        return std::make_shared<DataFactoryToolset>(
            provider.GetRequiredService<PipelineService>(), provider.GetRequiredService<MonitoringService>(),
            provider.GetRequiredService<AlertService>(), provider.GetRequiredService<LinkedServiceService>(),
            provider.GetRequiredService<IRunStarter>());
      });
  // Hands back the same collection so that registrations can be chained.
  return *services;
}

}  // namespace modules::datafactory
