/*
 * Registers the services behind the Data Factory screens, each with a factory that takes its
 * dependencies from the provider. The ports themselves are not added here: the host must supply
 * them, for instance through DatafactoryRelayRegistration. Each type is try-added on its own, so a
 * host that brought its own TriggerService keeps it and still gets the rest.
 */
#include "modules/datafactory/services/DataFactoryViewRegistration.h"

#include "base/Exceptions.h"
#include "base/ServiceProvider.h"
#include "modules/datafactory/services/DatasetFormatRegistration.h"
#include "modules/datafactory/services/DatasetService.h"
#include "modules/datafactory/services/HomeService.h"
#include "modules/datafactory/services/LinkedServiceService.h"
#include "modules/datafactory/services/NotebookService.h"
#include "modules/datafactory/services/PipelineGraphService.h"
#include "modules/datafactory/services/PipelineService.h"

namespace modules::datafactory {

base::ServiceCollection& DataFactoryViewRegistration::AddDataFactoryViews(base::ServiceCollection* services) {
  if (!services) throw base::ArgumentNullException("services");
  using Provider = base::ServiceProvider;
  // The factories look things up in the provider rather than in the collection, so the order of
  // these calls doesn't matter.
  services->TryAddSingleton<DatasetFormatRegistry>(
      [](Provider& provider) { return DatasetFormatRegistration::Build(provider); });
  // Requires the dataset port, which TriggerService below treats as optional: a host without it
  // can still resolve TriggerService, but not this one.
  services->TryAddSingleton<DatasetService>([](Provider& p) {
    return std::make_shared<DatasetService>(p.GetRequiredService<IDatasetStoreReads>(),
                                            p.GetRequiredService<DatasetFormatRegistry>());
  });
  services->TryAddSingleton<LinkedServiceService>([](Provider& p) {
    return std::make_shared<LinkedServiceService>(p.GetRequiredService<ILinkedServiceStoreReads>(),
                                                  p.GetRequiredService<ILinkedServiceCommands>());
  });
  // Shares IAlertStoreReads with AlertService, so both read alerts from the same port.
  services->TryAddSingleton<MonitoringService>([](Provider& p) {
    return std::make_shared<MonitoringService>(p.GetRequiredService<IMonitoringStoreReads>(),
                                               p.GetRequiredService<IAlertStoreReads>());
  });
  services->TryAddSingleton<NotebookService>(
      [](Provider& p) { return std::make_shared<NotebookService>(p.GetRequiredService<INotebookStore>()); });
  services->TryAddSingleton<PipelineService>([](Provider& p) {
    return std::make_shared<PipelineService>(p.GetRequiredService<IPipelineStoreReads>(),
                                             p.GetRequiredService<IPipelineCommands>());
  });
  // Has its own read port but takes the same IPipelineCommands as PipelineService.
  services->TryAddSingleton<PipelineGraphService>([](Provider& p) {
    return std::make_shared<PipelineGraphService>(p.GetRequiredService<IPipelineGraphStoreReads>(),
                                                  p.GetRequiredService<IPipelineCommands>());
  });
  services->TryAddSingleton<TriggerService>([](Provider& p) {
    // The dataset catalogue is optional: without it change-feed triggers say they watch nothing.
    return std::make_shared<TriggerService>(p.GetRequiredService<ITriggerStoreReads>(),
                                            p.GetRequiredService<ITriggerCommands>(),
                                            p.GetService<IDatasetStoreReads>());
  });
  services->TryAddSingleton<AlertService>([](Provider& p) {
    return std::make_shared<AlertService>(p.GetRequiredService<IAlertStoreReads>(),
                                          p.GetRequiredService<IAlertCommands>());
  });
  // Built from other services instead of ports, so a replacement the host registered for one of
  // them reaches this service too. It also needs every port those three require.
  services->TryAddSingleton<HomeService>([](Provider& p) {
    return std::make_shared<HomeService>(p.GetRequiredService<MonitoringService>(),
                                         p.GetRequiredService<TriggerService>(),
                                         p.GetRequiredService<AlertService>());
  });
  return *services;
}

}  // namespace modules::datafactory
