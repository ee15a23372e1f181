/*
 * Lists alerts by making one relay call and decoding the reply as a list of Alert. ListAsync pairs
 * the ListAlerts operation with a type description from a shared static and hands both to the
 * port, which makes the call.
 */
#include "modules/datafactory/contracts/AlertStoreReadsRelayClient.h"

#include "modules/datafactory/contracts/DataFactoryOperations.h"
#include "modules/datafactory/contracts/DataFactoryTypes.h"

namespace modules::datafactory {
namespace {

struct AlertStoreReadsTypes {
  DataFactoryTypes<base::wire::List<Alert>> Declared;
};

const AlertStoreReadsTypes& AlertStoreReadsTypesOnce() {
  // Built on the first call and then shared by each client, with initialisation guarded by the
  // language against racing threads.
  static const AlertStoreReadsTypes types;
  return types;
}

}  // namespace

AlertStoreReadsRelayClient::AlertStoreReadsRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay)) {}

base::Task<base::wire::List<Alert>> AlertStoreReadsRelayClient::ListAsync(
    base::CancellationToken cancellation) {
  const AlertStoreReadsTypes& types = AlertStoreReadsTypesOnce();
  return port_.Invoke(operations::ListAlerts, types.Declared.Of<base::wire::List<Alert>>(),
                      std::move(cancellation));
}

}  // namespace modules::datafactory
