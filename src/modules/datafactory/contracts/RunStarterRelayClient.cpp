#include "modules/datafactory/contracts/RunStarterRelayClient.h"

#include "application/relay/RelayArgs.h"
#include "modules/datafactory/contracts/PipelineNotFoundException.h"
#include "modules/datafactory/contracts/RunNotRerunnableException.h"

namespace modules::datafactory {
namespace {

// Compared in the order the port declares them.
std::exception_ptr RunStarterFaults(const application::RelayFault& fault) {
  if (auto mapped = PipelineNotFoundException::FromRelayFault(fault)) return mapped;
  return RunNotRerunnableException::FromRelayFault(fault);
}

struct RunStarterTypes {
  DataFactoryTypes<std::string, RunSummary> Declared;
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
  application::RelayArgs args;
  DataFactoryPort::AddText(args, operations::StartRun.Parameters[0], pipelineId,
                           types.Declared.Of<std::string>());
  DataFactoryPort::AddText(args, operations::StartRun.Parameters[1], startedBy,
                           types.Declared.Of<std::string>());
  return port_.Invoke(operations::StartRun, args.Build(), types.OptionalRunSummary, std::move(cancellation));
}

base::Task<std::optional<RunSummary>> RunStarterRelayClient::RerunFromFailedAsync(
    std::optional<std::string> runId, base::CancellationToken cancellation) {
  const RunStarterTypes& types = RunStarterTypesOnce();
  application::RelayArgs args;
  DataFactoryPort::AddText(args, operations::RerunFromFailed.Parameters[0], runId,
                           types.Declared.Of<std::string>());
  return port_.Invoke(operations::RerunFromFailed, args.Build(), types.OptionalRunSummary,
                      std::move(cancellation));
}

}  // namespace modules::datafactory
