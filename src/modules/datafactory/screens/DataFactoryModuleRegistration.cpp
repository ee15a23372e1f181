/*
 * Registers the module's services, the bundle its pages use and the hosted module itself. The
 * factories run when something is resolved, not here, so a missing required service surfaces at
 * that point. The hosted module is built through its IHostedModule entry, and its own type is then
 * resolved by looking that entry up.
 */
#include "modules/datafactory/screens/DataFactoryModuleRegistration.h"

#include "base/Exceptions.h"
#include "base/ServiceProvider.h"
#include "base/logging/ILogger.h"
#include "base/logging/ILoggerFactory.h"
#include "host/composition/IHostedModule.h"
#include "modules/datafactory/contracts/DataFactoryAppOptions.h"
#include "modules/datafactory/contracts/ILinkedServiceStoreReads.h"
#include "modules/datafactory/contracts/IPipelineStoreReads.h"
#include "modules/datafactory/contracts/IRunActivity.h"
#include "modules/datafactory/contracts/IRunStarter.h"
#include "modules/datafactory/screens/DataFactoryHostedModule.h"
#include "modules/datafactory/screens/DataFactoryServices.h"
#include "modules/datafactory/services/AlertService.h"
#include "modules/datafactory/services/DataFactoryViewRegistration.h"
#include "modules/datafactory/services/DatasetService.h"
#include "modules/datafactory/services/HomeService.h"
#include "modules/datafactory/services/LinkedServiceService.h"
#include "modules/datafactory/services/MonitoringService.h"
#include "modules/datafactory/services/NotebookService.h"
#include "modules/datafactory/services/PipelineGraphService.h"
#include "modules/datafactory/services/PipelineService.h"
#include "modules/datafactory/services/TriggerService.h"

namespace modules::datafactory {

base::ServiceCollection& DataFactoryModuleRegistration::AddDataFactoryModule(
    base::ServiceCollection* services) {
  if (!services) throw base::ArgumentNullException("services");
  using Provider = base::ServiceProvider;
  DataFactoryViewRegistration::AddDataFactoryViews(services);
  // Try-add keeps a bundle that was registered earlier, so a host can put its own in place before
  // this call.
  services->TryAddSingleton<DataFactoryServices>([](Provider& p) {
    // Only Runs is optional and may stay null; the other services must be registered. The
    // initializers have to follow the field order of the struct, or this does not compile.
    return std::make_shared<DataFactoryServices>(
        DataFactoryServices{.Pipelines = p.GetRequiredService<PipelineService>(),
                            .Graphs = p.GetRequiredService<PipelineGraphService>(),
                            .Datasets = p.GetRequiredService<DatasetService>(),
                            .LinkedServices = p.GetRequiredService<LinkedServiceService>(),
                            .Triggers = p.GetRequiredService<TriggerService>(),
                            .Alerts = p.GetRequiredService<AlertService>(),
                            .Monitoring = p.GetRequiredService<MonitoringService>(),
                            .Home = p.GetRequiredService<HomeService>(),
                            .Notebooks = p.GetRequiredService<NotebookService>(),
                            .Starter = p.GetRequiredService<IRunStarter>(),
                            .Runs = p.GetService<IRunActivity>()});
  });
  services->TryAddEnumerable<host::IHostedModule, DataFactoryHostedModule>([](Provider& p) {
    // Logging is optional: without a factory the module gets a null logger, which its constructor
    // accepts. The nullptr before it is the shell description.
    auto loggers = p.GetService<base::ILoggerFactory>();
    return std::make_shared<DataFactoryHostedModule>(
        p.GetRequiredService<DataFactoryAppOptions>(), p.GetRequiredService<IPipelineStoreReads>(),
        p.GetRequiredService<ILinkedServiceStoreReads>(), p.GetRequiredService<DataFactoryServices>(),
        nullptr, loggers ? loggers->CreateLogger("Quarnix.DataFactory") : nullptr);
  });
  // Finds the existing entry instead of making a second module, which would have its own wiring
  // and pages apart from the ones the host shows. Resolving this type therefore resolves the other
  // hosted modules too, so none of them may ask for it while being built.
  services->TryAddSingleton<DataFactoryHostedModule>([](Provider& p) {
    std::shared_ptr<DataFactoryHostedModule> found;
    for (const auto& module : p.GetServices<host::IHostedModule>()) {
      auto candidate = std::dynamic_pointer_cast<DataFactoryHostedModule>(module);
      // Other modules share the interface and are passed over.
      if (!candidate) continue;
      // The loop goes on after a match so that a second one is noticed: with two entries of this
      // type it throws rather than letting registration order pick one.
      if (found)
        throw base::InvalidOperationException(
            "More than one DataFactoryHostedModule is registered as an IHostedModule.");
      found = std::move(candidate);
    }
    // Reached when no entry has this type; throwing here keeps a null module from being handed out
    // as the singleton.
    if (!found)
      throw base::InvalidOperationException("No DataFactoryHostedModule is registered as an IHostedModule.");
    return found;
  });
  return *services;
}

}  // namespace modules::datafactory
