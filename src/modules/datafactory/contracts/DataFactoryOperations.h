#pragma once

#include <array>

namespace modules::datafactory {

// The module key every Data Factory port travels under.
inline constexpr const char* DataFactoryModule = "datafactory";

// One operation of a port as the relay names it: port, method, contract fingerprint and the names of
// its arguments in the order they are written.
struct DataFactoryOperation {
  const char* Port;
  const char* Method;
  const char* Fingerprint;
  std::array<const char*, 2> Parameters{};
};

// The 31 operations of the thirteen ports, port by port in their declaration order.
namespace operations {
inline constexpr DataFactoryOperation CreatePipeline{
    "IPipelineCommands", "CreateAsync", "bc79fd03e72687e0", {"name", "description"}};
inline constexpr DataFactoryOperation PublishAll{"IPipelineCommands", "PublishAllAsync", "a547c6b802141c62"};
inline constexpr DataFactoryOperation DeletePipeline{
    "IPipelineCommands", "DeleteAsync", "e889a39a4127b3db", {"pipelineId"}};
inline constexpr DataFactoryOperation SaveGraph{
    "IPipelineCommands", "SaveGraphAsync", "850ca3d1f6c54de6", {"graph"}};
inline constexpr DataFactoryOperation SaveTrigger{
    "ITriggerCommands", "SaveAsync", "a827cbafaf01c571", {"trigger"}};
inline constexpr DataFactoryOperation SetTriggerEnabled{
    "ITriggerCommands", "SetEnabledAsync", "ff7f56a259503d50", {"triggerId", "enabled"}};
inline constexpr DataFactoryOperation DeleteTrigger{
    "ITriggerCommands", "DeleteAsync", "d167f5a0060db83b", {"triggerId"}};
inline constexpr DataFactoryOperation SetAcknowledged{
    "IAlertCommands", "SetAcknowledgedAsync", "804059e4e0377390", {"alertId", "acknowledged"}};
inline constexpr DataFactoryOperation TestService{
    "ILinkedServiceCommands", "TestAsync", "4521377f0b8845b7", {"serviceId"}};
inline constexpr DataFactoryOperation TestAllServices{"ILinkedServiceCommands", "TestAllAsync",
                                                      "f42f0f9c67c1d6a2"};
inline constexpr DataFactoryOperation ListTriggers{"ITriggerStoreReads", "ListAsync", "5052c325d4868671"};
inline constexpr DataFactoryOperation DetailTrigger{
    "ITriggerStoreReads", "DetailAsync", "47fdd4f7d6462c4c", {"id"}};
inline constexpr DataFactoryOperation ListPipelines{"IPipelineStoreReads", "ListAsync", "f11edb1d103cfbbd"};
inline constexpr DataFactoryOperation DetailPipeline{
    "IPipelineStoreReads", "DetailAsync", "c11799050daad23d", {"id"}};
inline constexpr DataFactoryOperation DirtyPipelines{"IPipelineStoreReads", "DirtyAsync", "5d3daea67eaa104b"};
inline constexpr DataFactoryOperation ListNotebooks{"INotebookStore", "ListAsync", "fc2cb4fcb0442f43"};
inline constexpr DataFactoryOperation Snippets{"INotebookStore", "SnippetsAsync", "1bdb792d8aeb9beb"};
inline constexpr DataFactoryOperation Connections{"INotebookStore", "ConnectionsAsync", "559fb78e7439bc38"};
inline constexpr DataFactoryOperation Clock{"IMonitoringStoreReads", "ClockAsync", "90eb3c4765ebae37"};
inline constexpr DataFactoryOperation Runs{"IMonitoringStoreReads", "RunsAsync", "4931124e0e0d5210"};
inline constexpr DataFactoryOperation ReadFreshness{"IMonitoringStoreReads", "FreshnessAsync",
                                                    "a5f7a968f121fc95"};
inline constexpr DataFactoryOperation ReadRun{
    "IMonitoringStoreReads", "RunAsync", "2154cd19c5e805c8", {"id"}};
inline constexpr DataFactoryOperation StartRun{
    "IRunStarter", "StartAsync", "33609ff7d7469b3a", {"pipelineId", "startedBy"}};
inline constexpr DataFactoryOperation RerunFromFailed{
    "IRunStarter", "RerunFromFailedAsync", "7730998d3b9f758f", {"runId"}};
inline constexpr DataFactoryOperation ListServices{"ILinkedServiceStoreReads", "ListAsync",
                                                   "f0d2153d5598fc21"};
inline constexpr DataFactoryOperation DetailService{
    "ILinkedServiceStoreReads", "DetailAsync", "97a23bbc87b916d8", {"id"}};
inline constexpr DataFactoryOperation ListDatasets{"IDatasetStoreReads", "ListAsync", "1997a336c7234d41"};
inline constexpr DataFactoryOperation DetailDataset{
    "IDatasetStoreReads", "DetailAsync", "a52e86838c1ec2d5", {"id"}};
inline constexpr DataFactoryOperation DatasetUsedIn{
    "IDatasetStoreReads", "UsedInAsync", "e5d281ff96122f85", {"id"}};
inline constexpr DataFactoryOperation ReadGraph{
    "IPipelineGraphStoreReads", "GraphAsync", "f474d22ced828dc6", {"pipelineId"}};
inline constexpr DataFactoryOperation ListAlerts{"IAlertStoreReads", "ListAsync", "83403deb15487076"};

inline constexpr std::array<const DataFactoryOperation*, 31> All{
    &CreatePipeline,    &PublishAll,    &DeletePipeline,  &SaveGraph,       &SaveTrigger,
    &SetTriggerEnabled, &DeleteTrigger, &SetAcknowledged, &TestService,     &TestAllServices,
    &ListTriggers,      &DetailTrigger, &ListPipelines,   &DetailPipeline,  &DirtyPipelines,
    &ListNotebooks,     &Snippets,      &Connections,     &Clock,           &Runs,
    &ReadFreshness,     &ReadRun,       &StartRun,        &RerunFromFailed, &ListServices,
    &DetailService,     &ListDatasets,  &DetailDataset,   &DatasetUsedIn,   &ReadGraph,
    &ListAlerts};
}  // namespace operations

}  // namespace modules::datafactory
