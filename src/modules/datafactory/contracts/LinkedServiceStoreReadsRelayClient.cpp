#include "modules/datafactory/contracts/LinkedServiceStoreReadsRelayClient.h"

#include "modules/datafactory/contracts/DataFactoryOperations.h"
#include "modules/datafactory/contracts/DataFactoryTypes.h"

namespace modules::datafactory {
namespace {

struct LinkedServiceStoreReadsTypes {
  DataFactoryTypes<base::wire::List<LinkedServiceSummary>, std::string, LinkedServiceDetail> Declared;
  base::JsonTypeInfo<std::optional<LinkedServiceDetail>> OptionalLinkedServiceDetail =
      application::OptionalTypeInfo(Declared.Of<LinkedServiceDetail>());
};

const LinkedServiceStoreReadsTypes& LinkedServiceStoreReadsTypesOnce() {
  static const LinkedServiceStoreReadsTypes types;
  return types;
}

}  // namespace

LinkedServiceStoreReadsRelayClient::LinkedServiceStoreReadsRelayClient(
    std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay)) {}

base::Task<base::wire::List<LinkedServiceSummary>> LinkedServiceStoreReadsRelayClient::ListAsync(
    base::CancellationToken cancellation) {
  const LinkedServiceStoreReadsTypes& types = LinkedServiceStoreReadsTypesOnce();
  return port_.Invoke(operations::ListServices, types.Declared.Of<base::wire::List<LinkedServiceSummary>>(),
                      std::move(cancellation));
}

base::Task<std::optional<LinkedServiceDetail>> LinkedServiceStoreReadsRelayClient::DetailAsync(
    std::optional<std::string> id, base::CancellationToken cancellation) {
  const LinkedServiceStoreReadsTypes& types = LinkedServiceStoreReadsTypesOnce();
  return port_.Invoke(operations::DetailService, types.OptionalLinkedServiceDetail, std::move(cancellation),
                      application::Arg(id, types.Declared.Of<std::string>()));
}

}  // namespace modules::datafactory
