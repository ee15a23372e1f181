/*
 * Sends the pipeline commands through the relay port in two ways: Invoke where the caller gets a
 * value back, Send where only completion matters. Both take their type information from one shared
 * static built on first use. Arguments are passed on without checks, so judging a name, an id or a
 * graph is left to the receiving side.
 */
#include "modules/datafactory/contracts/PipelineCommandsRelayClient.h"

#include "modules/datafactory/contracts/DataFactoryOperations.h"
#include "modules/datafactory/contracts/DataFactoryRefusedException.h"
#include "modules/datafactory/contracts/DataFactoryTypes.h"

namespace modules::datafactory {
namespace {

struct PipelineCommandsTypes {
  DataFactoryTypes<std::string, PipelineCreateResult, std::int32_t, PipelineGraph> Declared;
  // Depends on Declared being initialised first, so the two members must keep this order.
  base::JsonTypeInfo<std::optional<PipelineCreateResult>> OptionalPipelineCreateResult =
      application::OptionalTypeInfo(Declared.Of<PipelineCreateResult>());
};

const PipelineCommandsTypes& PipelineCommandsTypesOnce() {
  static const PipelineCommandsTypes types;
  return types;
}

}  // namespace

// Unlike the monitoring and notebook clients, this one also gives the port FromRelayFault, which
// ties relay faults to DataFactoryRefusedException.
PipelineCommandsRelayClient::PipelineCommandsRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), DataFactoryRefusedException::FromRelayFault) {}

base::Task<std::optional<PipelineCreateResult>> PipelineCommandsRelayClient::CreateAsync(
    std::optional<std::string> name, std::optional<std::string> description,
    base::CancellationToken cancellation) {
  const PipelineCommandsTypes& types = PipelineCommandsTypesOnce();
  // Name and description are encoded as separate arguments, in this order. They are locals of a
  // method that returns before the task need be complete, so work that runs later must not refer
  // to them.
  return port_.Invoke(operations::CreatePipeline, types.OptionalPipelineCreateResult, std::move(cancellation),
                      application::Arg(name, types.Declared.Of<std::string>()),
                      application::Arg(description, types.Declared.Of<std::string>()));
}

base::Task<std::int32_t> PipelineCommandsRelayClient::PublishAllAsync(base::CancellationToken cancellation) {
  const PipelineCommandsTypes& types = PipelineCommandsTypesOnce();
  return port_.Invoke(operations::PublishAll, types.Declared.Of<std::int32_t>(), std::move(cancellation));
}

base::Task<> PipelineCommandsRelayClient::DeleteAsync(std::optional<std::string> pipelineId,
                                                      base::CancellationToken cancellation) {
  const PipelineCommandsTypes& types = PipelineCommandsTypesOnce();
  return port_.Send(operations::DeletePipeline, std::move(cancellation),
                    application::Arg(pipelineId, types.Declared.Of<std::string>()));
}

// Sends the whole graph as one argument, not a set of changes. PipelineGraph checks nothing
// itself, so duplicate ids or cycles go out as they are.
base::Task<> PipelineCommandsRelayClient::SaveGraphAsync(PipelineGraph graph,
                                                         base::CancellationToken cancellation) {
  const PipelineCommandsTypes& types = PipelineCommandsTypesOnce();
  return port_.Send(operations::SaveGraph, std::move(cancellation),
                    application::Arg(graph, types.Declared.Of<PipelineGraph>()));
}

}  // namespace modules::datafactory
