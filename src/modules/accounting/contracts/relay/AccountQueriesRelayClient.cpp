/*
 * Sends the account tree query over the relay and returns the tree as a list of shared nodes. The
 * wire types are resolved on the first call and reused by later ones, while the port kept by the
 * client makes the call and translates its faults.
 */
#include "modules/accounting/contracts/relay/AccountQueriesRelayClient.h"

#include "modules/accounting/contracts/relay/AccountingOperations.h"
#include "modules/accounting/contracts/relay/AccountingRefusedException.h"
#include "modules/accounting/contracts/relay/AccountingTypes.h"

namespace modules::accounting {
namespace {

struct AccountQueriesTypes {
  // Every type that Of is asked for below appears in this list: the two arguments and the result.
  AccountingTypes<AccountFilter, base::wire::NullableText, base::wire::List<std::shared_ptr<AccountTreeNode>>>
      Declared;
};

}  // namespace

AccountQueriesRelayClient::AccountQueriesRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), AccountingRefusedException::FromRelayFault) {}

base::Task<base::wire::List<std::shared_ptr<AccountTreeNode>>> AccountQueriesRelayClient::TreeAsync(
    AccountFilter filter, base::wire::NullableText query, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<AccountQueriesTypes>();
  // The arguments follow the row of this operation in AccountingOperations.h, filter and then
  // query; a change of order has to be made in both places.
  return port_.Invoke(operations::AccountQueriesTree,
                      types.Declared.Of<base::wire::List<std::shared_ptr<AccountTreeNode>>>(),
                      std::move(cancellation), application::Arg(filter, types.Declared.Of<AccountFilter>()),
                      application::Arg(query, types.Declared.Of<base::wire::NullableText>()));
}

}  // namespace modules::accounting
