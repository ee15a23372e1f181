/*
 * Answers the pipeline reads by passing each one to the relay port with its own operation and the
 * type description its reply is read with. The descriptions sit in one object built on first use
 * and shared by the three methods; the port is the only state of the client.
 */
#include "modules/datafactory/contracts/PipelineStoreReadsRelayClient.h"

#include "modules/datafactory/contracts/DataFactoryOperations.h"
#include "modules/datafactory/contracts/DataFactoryTypes.h"

namespace modules::datafactory {
namespace {

struct PipelineStoreReadsTypes {
  DataFactoryTypes<base::wire::List<PipelineSummary>, std::string, PipelineDetail,
                   base::wire::List<std::string>>
      Declared;
  // Needs Declared to be initialised already, so the order of these two members matters.
  base::JsonTypeInfo<std::optional<PipelineDetail>> OptionalPipelineDetail =
      application::OptionalTypeInfo(Declared.Of<PipelineDetail>());
};

// The static local is built once, even when first calls race, and the reference stays valid until
// program exit.
const PipelineStoreReadsTypes& PipelineStoreReadsTypesOnce() {
  static const PipelineStoreReadsTypes types;
  return types;
}

}  // namespace

PipelineStoreReadsRelayClient::PipelineStoreReadsRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay)) {}

base::Task<base::wire::List<PipelineSummary>> PipelineStoreReadsRelayClient::ListAsync(
    base::CancellationToken cancellation) {
  const PipelineStoreReadsTypes& types = PipelineStoreReadsTypesOnce();
  return port_.Invoke(operations::ListPipelines, types.Declared.Of<base::wire::List<PipelineSummary>>(),
                      std::move(cancellation));
}

base::Task<std::optional<PipelineDetail>> PipelineStoreReadsRelayClient::DetailAsync(
    std::optional<std::string> id, base::CancellationToken cancellation) {
  // The id is not checked for presence or blankness here; it goes to Arg as it came, still
  // optional.
  const PipelineStoreReadsTypes& types = PipelineStoreReadsTypesOnce();
  return port_.Invoke(operations::DetailPipeline, types.OptionalPipelineDetail, std::move(cancellation),
                      application::Arg(id, types.Declared.Of<std::string>()));
}

base::Task<base::wire::List<std::string>> PipelineStoreReadsRelayClient::DirtyAsync(
    base::CancellationToken cancellation) {
  const PipelineStoreReadsTypes& types = PipelineStoreReadsTypesOnce();
  return port_.Invoke(operations::DirtyPipelines, types.Declared.Of<base::wire::List<std::string>>(),
                      std::move(cancellation));
}

}  // namespace modules::datafactory
