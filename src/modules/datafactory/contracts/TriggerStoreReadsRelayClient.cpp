#include "modules/datafactory/contracts/TriggerStoreReadsRelayClient.h"

#include "application/relay/RelayArgs.h"

namespace modules::datafactory {
namespace {

struct TriggerStoreReadsTypes {
  DataFactoryTypes<base::wire::List<TriggerSummary>, std::string, TriggerDetail> Declared;
  base::JsonTypeInfo<std::optional<TriggerDetail>> OptionalTriggerDetail =
      application::OptionalTypeInfo(Declared.Of<TriggerDetail>());
};

const TriggerStoreReadsTypes& TriggerStoreReadsTypesOnce() {
  static const TriggerStoreReadsTypes types;
  return types;
}

}  // namespace

TriggerStoreReadsRelayClient::TriggerStoreReadsRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay)) {}

base::Task<base::wire::List<TriggerSummary>> TriggerStoreReadsRelayClient::ListAsync(
    base::CancellationToken cancellation) {
  const TriggerStoreReadsTypes& types = TriggerStoreReadsTypesOnce();
  return port_.Invoke(operations::ListTriggers, application::RelayArgs::Empty(),
                      types.Declared.Of<base::wire::List<TriggerSummary>>(), std::move(cancellation));
}

base::Task<std::optional<TriggerDetail>> TriggerStoreReadsRelayClient::DetailAsync(
    std::optional<std::string> id, base::CancellationToken cancellation) {
  const TriggerStoreReadsTypes& types = TriggerStoreReadsTypesOnce();
  application::RelayArgs args;
  DataFactoryPort::AddText(args, operations::DetailTrigger.Parameters[0], id,
                           types.Declared.Of<std::string>());
  return port_.Invoke(operations::DetailTrigger, args.Build(), types.OptionalTriggerDetail,
                      std::move(cancellation));
}

}  // namespace modules::datafactory
