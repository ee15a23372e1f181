#include "modules/datafactory/contracts/PipelineCommandsRelayClient.h"

#include "application/relay/RelayArgs.h"
#include "modules/datafactory/contracts/DataFactoryRefusedException.h"

namespace modules::datafactory {
namespace {

struct PipelineCommandsTypes {
  DataFactoryTypes<std::string, PipelineCreateResult, std::int32_t, PipelineGraph> Declared;
  base::JsonTypeInfo<std::optional<PipelineCreateResult>> OptionalPipelineCreateResult =
      application::OptionalTypeInfo(Declared.Of<PipelineCreateResult>());
};

const PipelineCommandsTypes& PipelineCommandsTypesOnce() {
  static const PipelineCommandsTypes types;
  return types;
}

}  // namespace

PipelineCommandsRelayClient::PipelineCommandsRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), DataFactoryRefusedException::FromRelayFault) {}

base::Task<std::optional<PipelineCreateResult>> PipelineCommandsRelayClient::CreateAsync(
    std::optional<std::string> name, std::optional<std::string> description,
    base::CancellationToken cancellation) {
  const PipelineCommandsTypes& types = PipelineCommandsTypesOnce();
  application::RelayArgs args;
  DataFactoryPort::AddText(args, operations::CreatePipeline.Parameters[0], name,
                           types.Declared.Of<std::string>());
  DataFactoryPort::AddText(args, operations::CreatePipeline.Parameters[1], description,
                           types.Declared.Of<std::string>());
  return port_.Invoke(operations::CreatePipeline, args.Build(), types.OptionalPipelineCreateResult,
                      std::move(cancellation));
}

base::Task<std::int32_t> PipelineCommandsRelayClient::PublishAllAsync(base::CancellationToken cancellation) {
  const PipelineCommandsTypes& types = PipelineCommandsTypesOnce();
  return port_.Invoke(operations::PublishAll, application::RelayArgs::Empty(),
                      types.Declared.Of<std::int32_t>(), std::move(cancellation));
}

base::Task<> PipelineCommandsRelayClient::DeleteAsync(std::optional<std::string> pipelineId,
                                                      base::CancellationToken cancellation) {
  const PipelineCommandsTypes& types = PipelineCommandsTypesOnce();
  application::RelayArgs args;
  DataFactoryPort::AddText(args, operations::DeletePipeline.Parameters[0], pipelineId,
                           types.Declared.Of<std::string>());
  return port_.Send(operations::DeletePipeline, args.Build(), std::move(cancellation));
}

base::Task<> PipelineCommandsRelayClient::SaveGraphAsync(PipelineGraph graph,
                                                         base::CancellationToken cancellation) {
  const PipelineCommandsTypes& types = PipelineCommandsTypesOnce();
  application::RelayArgs args;
  args.Add(operations::SaveGraph.Parameters[0], graph, types.Declared.Of<PipelineGraph>());
  return port_.Send(operations::SaveGraph, args.Build(), std::move(cancellation));
}

}  // namespace modules::datafactory
