/*
 * Binds each of the thirteen Data Factory ports to a client that works over one shared relay.
 * These are the ports that the factories in DataFactoryViewRegistration ask the provider for,
 * apart from IRunStarter, which none of them uses.
 */
#include "modules/datafactory/services/DatafactoryRelayRegistration.h"

#include "modules/datafactory/contracts/AlertCommandsRelayClient.h"
#include "modules/datafactory/contracts/AlertStoreReadsRelayClient.h"
#include "modules/datafactory/contracts/DatasetStoreReadsRelayClient.h"
#include "modules/datafactory/contracts/LinkedServiceCommandsRelayClient.h"
#include "modules/datafactory/contracts/LinkedServiceStoreReadsRelayClient.h"
#include "modules/datafactory/contracts/MonitoringStoreReadsRelayClient.h"
#include "modules/datafactory/contracts/NotebookStoreRelayClient.h"
#include "modules/datafactory/contracts/PipelineCommandsRelayClient.h"
#include "modules/datafactory/contracts/PipelineGraphStoreReadsRelayClient.h"
#include "modules/datafactory/contracts/PipelineStoreReadsRelayClient.h"
#include "modules/datafactory/contracts/RunStarterRelayClient.h"
#include "modules/datafactory/contracts/TriggerCommandsRelayClient.h"
#include "modules/datafactory/contracts/TriggerStoreReadsRelayClient.h"

namespace modules::datafactory {

base::ServiceCollection& DatafactoryRelayRegistration::AddRelayedDatafactoryPorts(
    base::ServiceCollection* services, std::shared_ptr<application::RelayClient> relay) {
  // Checked again here because this method can be called directly. Both checks precede the first
  // registration, so a failure never leaves some ports added and others not.
  if (!services) throw base::ArgumentNullException("services");
  if (!relay) throw base::ArgumentNullException("relay");
  // The clients are created now and not on first use. The relay is passed to each without a move,
  // since a moved pointer would be null for the next one.
  services->AddSingleton<IAlertStoreReads>(std::make_shared<AlertStoreReadsRelayClient>(relay));
  services->AddSingleton<IPipelineGraphStoreReads>(
      std::make_shared<PipelineGraphStoreReadsRelayClient>(relay));
  // Serves both DatasetService and the optional catalogue of TriggerService; dropping it would
  // fail the first and leave the second without its datasets.
  services->AddSingleton<IDatasetStoreReads>(std::make_shared<DatasetStoreReadsRelayClient>(relay));
  services->AddSingleton<IAlertCommands>(std::make_shared<AlertCommandsRelayClient>(relay));
  services->AddSingleton<ILinkedServiceCommands>(std::make_shared<LinkedServiceCommandsRelayClient>(relay));
  // Needed by two services, PipelineService and PipelineGraphService.
  services->AddSingleton<IPipelineCommands>(std::make_shared<PipelineCommandsRelayClient>(relay));
  services->AddSingleton<ITriggerCommands>(std::make_shared<TriggerCommandsRelayClient>(relay));
  services->AddSingleton<ILinkedServiceStoreReads>(
      std::make_shared<LinkedServiceStoreReadsRelayClient>(relay));
  services->AddSingleton<IMonitoringStoreReads>(std::make_shared<MonitoringStoreReadsRelayClient>(relay));
  services->AddSingleton<IRunStarter>(std::make_shared<RunStarterRelayClient>(relay));
  services->AddSingleton<INotebookStore>(std::make_shared<NotebookStoreRelayClient>(relay));
  services->AddSingleton<IPipelineStoreReads>(std::make_shared<PipelineStoreReadsRelayClient>(relay));
  // The last use of relay could move it, but a copy costs little and keeps the lines free to be
  // reordered.
  services->AddSingleton<ITriggerStoreReads>(std::make_shared<TriggerStoreReadsRelayClient>(relay));
  return *services;
}

}  // namespace modules::datafactory
