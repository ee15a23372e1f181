/*
 * Sends the two trigger reads through a relay port, pairing each operation constant with the type
 * info used for its reply. Both methods take that type info from one table shared by the whole
 * process, so it is not rebuilt per call.
 */
#include "modules/datafactory/contracts/TriggerStoreReadsRelayClient.h"

#include "modules/datafactory/contracts/DataFactoryOperations.h"
#include "modules/datafactory/contracts/DataFactoryTypes.h"

namespace modules::datafactory {
namespace {

struct TriggerStoreReadsTypes {
  DataFactoryTypes<base::wire::List<TriggerSummary>, std::string, TriggerDetail> Declared;
  // Built from `Declared`, so it has to stay below it: members are initialised in declaration
  // order. The optional form lets a detail reply carry no trigger.
  base::JsonTypeInfo<std::optional<TriggerDetail>> OptionalTriggerDetail =
      application::OptionalTypeInfo(Declared.Of<TriggerDetail>());
};

const TriggerStoreReadsTypes& TriggerStoreReadsTypesOnce() {
  // Built on the first call, and just once even when several threads arrive together.
  static const TriggerStoreReadsTypes types;
  return types;
}

}  // namespace

TriggerStoreReadsRelayClient::TriggerStoreReadsRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay)) {}

base::Task<base::wire::List<TriggerSummary>> TriggerStoreReadsRelayClient::ListAsync(
    base::CancellationToken cancellation) {
  const TriggerStoreReadsTypes& types = TriggerStoreReadsTypesOnce();
  return port_.Invoke(operations::ListTriggers, types.Declared.Of<base::wire::List<TriggerSummary>>(),
                      std::move(cancellation));
}

base::Task<std::optional<TriggerDetail>> TriggerStoreReadsRelayClient::DetailAsync(
    std::optional<std::string> id, base::CancellationToken cancellation) {
  const TriggerStoreReadsTypes& types = TriggerStoreReadsTypesOnce();
  return port_.Invoke(operations::DetailTrigger, types.OptionalTriggerDetail, std::move(cancellation),
                      application::Arg(id, types.Declared.Of<std::string>()));
}

}  // namespace modules::datafactory
