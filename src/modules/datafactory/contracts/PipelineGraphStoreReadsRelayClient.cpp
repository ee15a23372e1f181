/*
 * Sends the graph read through the relay port as one operation, with the pipeline id as its
 * argument and the reply read as an optional graph. The type descriptions the call needs are built
 * on first use and shared by later calls.
 */
#include "modules/datafactory/contracts/PipelineGraphStoreReadsRelayClient.h"

#include "modules/datafactory/contracts/DataFactoryOperations.h"
#include "modules/datafactory/contracts/DataFactoryTypes.h"

namespace modules::datafactory {
namespace {

struct PipelineGraphStoreReadsTypes {
  DataFactoryTypes<std::string, PipelineGraph> Declared;
  // Built from Declared, so it must stay below it: members initialise in declaration order.
  base::JsonTypeInfo<std::optional<PipelineGraph>> OptionalPipelineGraph =
      application::OptionalTypeInfo(Declared.Of<PipelineGraph>());
};

const PipelineGraphStoreReadsTypes& PipelineGraphStoreReadsTypesOnce() {
  static const PipelineGraphStoreReadsTypes types;
  return types;
}

}  // namespace

PipelineGraphStoreReadsRelayClient::PipelineGraphStoreReadsRelayClient(
    std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay)) {}

base::Task<std::optional<PipelineGraph>> PipelineGraphStoreReadsRelayClient::GraphAsync(
    std::optional<std::string> pipelineId, base::CancellationToken cancellation) {
  const PipelineGraphStoreReadsTypes& types = PipelineGraphStoreReadsTypesOnce();
  return port_.Invoke(operations::ReadGraph, types.OptionalPipelineGraph, std::move(cancellation),
                      application::Arg(pipelineId, types.Declared.Of<std::string>()));
}

}  // namespace modules::datafactory
