/*
 * Starts and re-runs pipeline runs through the relay port, reading each reply as an optional run
 * summary. The port is also given a fault mapping, which turns two known fault types into their
 * own exceptions. Both methods take their type descriptions from one shared object built on first
 * use.
 */
#include "modules/datafactory/contracts/RunStarterRelayClient.h"

#include "modules/datafactory/contracts/DataFactoryOperations.h"
#include "modules/datafactory/contracts/DataFactoryTypes.h"
#include "modules/datafactory/contracts/PipelineNotFoundException.h"
#include "modules/datafactory/contracts/RunNotRerunnableException.h"

namespace modules::datafactory {
namespace {

// Compared in the order the port declares them.
std::exception_ptr RunStarterFaults(const application::RelayFault& fault) {
  // A null pointer means the fault is of another type, so the next mapping is tried.
  if (auto mapped = PipelineNotFoundException::FromRelayFault(fault)) return mapped;
  // The last mapping's null is passed on, telling the port that neither type matched.
  return RunNotRerunnableException::FromRelayFault(fault);
}

struct RunStarterTypes {
  DataFactoryTypes<std::string, RunSummary> Declared;
  // Reads Declared while being initialised, so it has to follow it.
  base::JsonTypeInfo<std::optional<RunSummary>> OptionalRunSummary =
      application::OptionalTypeInfo(Declared.Of<RunSummary>());
};

const RunStarterTypes& RunStarterTypesOnce() {
  static const RunStarterTypes types;
  return types;
}

}  // namespace

RunStarterRelayClient::RunStarterRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), RunStarterFaults) {}

base::Task<std::optional<RunSummary>> RunStarterRelayClient::StartAsync(
    std::optional<std::string> pipelineId, std::optional<std::string> startedBy,
    base::CancellationToken cancellation) {
  const RunStarterTypes& types = RunStarterTypesOnce();
  // Pipeline id first, then the starter: both have the same type, so the compiler would not notice
  // a swap.
  return port_.Invoke(operations::StartRun, types.OptionalRunSummary, std::move(cancellation),
                      application::Arg(pipelineId, types.Declared.Of<std::string>()),
                      application::Arg(startedBy, types.Declared.Of<std::string>()));
}

base::Task<std::optional<RunSummary>> RunStarterRelayClient::RerunFromFailedAsync(
    std::optional<std::string> runId, base::CancellationToken cancellation) {
  const RunStarterTypes& types = RunStarterTypesOnce();
  return port_.Invoke(operations::RerunFromFailed, types.OptionalRunSummary, std::move(cancellation),
                      application::Arg(runId, types.Declared.Of<std::string>()));
}

}  // namespace modules::datafactory
