#include "modules/datafactory/contracts/LinkedServiceStoreReadsRelayClient.h"

#include "application/relay/RelayArgs.h"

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
  return port_.Invoke(operations::ListServices, application::RelayArgs::Empty(),
                      types.Declared.Of<base::wire::List<LinkedServiceSummary>>(), std::move(cancellation));
}

base::Task<std::optional<LinkedServiceDetail>> LinkedServiceStoreReadsRelayClient::DetailAsync(
    std::optional<std::string> id, base::CancellationToken cancellation) {
  const LinkedServiceStoreReadsTypes& types = LinkedServiceStoreReadsTypesOnce();
  application::RelayArgs args;
  DataFactoryPort::AddText(args, operations::DetailService.Parameters[0], id,
                           types.Declared.Of<std::string>());
  return port_.Invoke(operations::DetailService, args.Build(), types.OptionalLinkedServiceDetail,
                      std::move(cancellation));
}

}  // namespace modules::datafactory
