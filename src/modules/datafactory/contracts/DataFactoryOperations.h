/*
 * Names each remote operation of the module as a compile-time constant and gathers them all in one
 * table. A relay client passes one of these constants to its port together with the result type
 * and any arguments, and DataFactoryPort reads the port, method and fingerprint from it to address
 * the call. The constants hold no changing state, so they can be shared freely between threads.
 * Adding an operation means adding both a constant and its entry in the table at the end, whose
 * size is written out by hand.
 */
#pragma once

#include <array>

#include "application/relay/RelayOperation.h"

namespace modules::datafactory {

// The module key every Data Factory port travels under.
inline constexpr const char* DataFactoryModule = "datafactory";

// One operation of a Data Factory port.
using DataFactoryOperation = application::RelayOperation;

// The 31 operations of the thirteen ports, port by port in their declaration order.
namespace operations {
// Values go by position: module, port, method, fingerprint, then argument names. Port and method
// are both plain strings, so only their order tells them apart.
inline constexpr DataFactoryOperation CreatePipeline{
    DataFactoryModule, "IPipelineCommands", "CreateAsync", "bc79fd03e72687e0", {"name", "description"}};
// No name list follows the fingerprint, as this operation takes no arguments.
inline constexpr DataFactoryOperation PublishAll{DataFactoryModule, "IPipelineCommands", "PublishAllAsync",
                                                 "a547c6b802141c62"};
// "DeleteAsync" also exists on ITriggerCommands, so a method name identifies an operation only
// together with its port.
inline constexpr DataFactoryOperation DeletePipeline{
    DataFactoryModule, "IPipelineCommands", "DeleteAsync", "e889a39a4127b3db", {"pipelineId"}};
// The whole graph travels as a single argument; there is no separate pipeline id beside it.
inline constexpr DataFactoryOperation SaveGraph{
    DataFactoryModule, "IPipelineCommands", "SaveGraphAsync", "850ca3d1f6c54de6", {"graph"}};
inline constexpr DataFactoryOperation SaveTrigger{
    DataFactoryModule, "ITriggerCommands", "SaveAsync", "a827cbafaf01c571", {"trigger"}};
// Two names, id first and new state second. One operation covers both enabling and disabling,
// chosen by the "enabled" value.
inline constexpr DataFactoryOperation SetTriggerEnabled{
    DataFactoryModule, "ITriggerCommands", "SetEnabledAsync", "ff7f56a259503d50", {"triggerId", "enabled"}};
inline constexpr DataFactoryOperation DeleteTrigger{
    DataFactoryModule, "ITriggerCommands", "DeleteAsync", "d167f5a0060db83b", {"triggerId"}};
// Works like SetTriggerEnabled: the flag carries the wanted state, so the same operation sets and
// clears the acknowledgement.
inline constexpr DataFactoryOperation SetAcknowledged{DataFactoryModule,
                                                      "IAlertCommands",
                                                      "SetAcknowledgedAsync",
                                                      "804059e4e0377390",
                                                      {"alertId", "acknowledged"}};
inline constexpr DataFactoryOperation TestService{
    DataFactoryModule, "ILinkedServiceCommands", "TestAsync", "4521377f0b8845b7", {"serviceId"}};
// Separate from TestService because it has no "serviceId"; the two differ in method and
// fingerprint as well.
inline constexpr DataFactoryOperation TestAllServices{DataFactoryModule, "ILinkedServiceCommands",
                                                      "TestAllAsync", "f42f0f9c67c1d6a2"};
// Six ports have a "ListAsync". The constants share one namespace, so each carries its subject in
// its own name, here ListTriggers.
inline constexpr DataFactoryOperation ListTriggers{DataFactoryModule, "ITriggerStoreReads", "ListAsync",
                                                   "5052c325d4868671"};
// The store reads call this argument "id", whereas the trigger commands call it "triggerId". The
// names are not interchangeable.
inline constexpr DataFactoryOperation DetailTrigger{
    DataFactoryModule, "ITriggerStoreReads", "DetailAsync", "47fdd4f7d6462c4c", {"id"}};
inline constexpr DataFactoryOperation ListPipelines{DataFactoryModule, "IPipelineStoreReads", "ListAsync",
                                                    "f11edb1d103cfbbd"};
inline constexpr DataFactoryOperation DetailPipeline{
    DataFactoryModule, "IPipelineStoreReads", "DetailAsync", "c11799050daad23d", {"id"}};
inline constexpr DataFactoryOperation DirtyPipelines{DataFactoryModule, "IPipelineStoreReads", "DirtyAsync",
                                                     "5d3daea67eaa104b"};
inline constexpr DataFactoryOperation ListNotebooks{DataFactoryModule, "INotebookStore", "ListAsync",
                                                    "fc2cb4fcb0442f43"};
// This constant and the next one stay on INotebookStore, which has no separate commands port in
// this list.
inline constexpr DataFactoryOperation Snippets{DataFactoryModule, "INotebookStore", "SnippetsAsync",
                                               "1bdb792d8aeb9beb"};
inline constexpr DataFactoryOperation Connections{DataFactoryModule, "INotebookStore", "ConnectionsAsync",
                                                  "559fb78e7439bc38"};
// The four IMonitoringStoreReads operations start here; only ReadRun, the last of them, takes an
// argument.
inline constexpr DataFactoryOperation Clock{DataFactoryModule, "IMonitoringStoreReads", "ClockAsync",
                                            "90eb3c4765ebae37"};
inline constexpr DataFactoryOperation Runs{DataFactoryModule, "IMonitoringStoreReads", "RunsAsync",
                                           "4931124e0e0d5210"};
inline constexpr DataFactoryOperation ReadFreshness{DataFactoryModule, "IMonitoringStoreReads",
                                                    "FreshnessAsync", "a5f7a968f121fc95"};
inline constexpr DataFactoryOperation ReadRun{
    DataFactoryModule, "IMonitoringStoreReads", "RunAsync", "2154cd19c5e805c8", {"id"}};
// The pipeline comes first and who started it second, unlike RerunFromFailed, which needs only the
// id of an earlier run.
inline constexpr DataFactoryOperation StartRun{
    DataFactoryModule, "IRunStarter", "StartAsync", "33609ff7d7469b3a", {"pipelineId", "startedBy"}};
inline constexpr DataFactoryOperation RerunFromFailed{
    DataFactoryModule, "IRunStarter", "RerunFromFailedAsync", "7730998d3b9f758f", {"runId"}};
inline constexpr DataFactoryOperation ListServices{DataFactoryModule, "ILinkedServiceStoreReads", "ListAsync",
                                                   "f0d2153d5598fc21"};
inline constexpr DataFactoryOperation DetailService{
    DataFactoryModule, "ILinkedServiceStoreReads", "DetailAsync", "97a23bbc87b916d8", {"id"}};
inline constexpr DataFactoryOperation ListDatasets{DataFactoryModule, "IDatasetStoreReads", "ListAsync",
                                                   "1997a336c7234d41"};
inline constexpr DataFactoryOperation DetailDataset{
    DataFactoryModule, "IDatasetStoreReads", "DetailAsync", "a52e86838c1ec2d5", {"id"}};
inline constexpr DataFactoryOperation DatasetUsedIn{
    DataFactoryModule, "IDatasetStoreReads", "UsedInAsync", "e5d281ff96122f85", {"id"}};
// Takes "pipelineId" although DetailPipeline, also a read about one pipeline, takes "id".
inline constexpr DataFactoryOperation ReadGraph{
    DataFactoryModule, "IPipelineGraphStoreReads", "GraphAsync", "f474d22ced828dc6", {"pipelineId"}};
inline constexpr DataFactoryOperation ListAlerts{DataFactoryModule, "IAlertStoreReads", "ListAsync",
                                                 "83403deb15487076"};

// Holds pointers, not copies. They stay valid because the constants have static storage, and
// inline gives each constant one address across the whole program. The count must follow the list:
// a 32nd entry would not compile under 31, while a larger count with too few entries would leave
// null pointers at the end.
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
