/*
 * Sends the two account commands over the relay, one call per method. Each method fetches the
 * shared set of wire types, then passes its operation constant, the token and the code to the port
 * held by the client. The port also holds the function that turns relay faults into accounting
 * exceptions.
 */
#include "modules/accounting/contracts/relay/AccountCommandsRelayClient.h"

#include "modules/accounting/contracts/relay/AccountingOperations.h"
#include "modules/accounting/contracts/relay/AccountingRefusedException.h"
#include "modules/accounting/contracts/relay/AccountingTypes.h"

namespace modules::accounting {
namespace {

// One set serves both methods, because the code sent and the answer to a delete are the same
// nullable text type.
struct AccountCommandsTypes {
  AccountingTypes<base::wire::NullableText> Declared;
};

}  // namespace

AccountCommandsRelayClient::AccountCommandsRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), AccountingRefusedException::FromRelayFault) {}

base::Task<base::wire::NullableText> AccountCommandsRelayClient::DeleteAsync(
    base::wire::NullableText code, base::CancellationToken cancellation) {
  // This is no coroutine: a failure to resolve the types leaves the call itself, not the returned
  // task.
  const auto& types = ResolvedOnce<AccountCommandsTypes>();
  return port_.Invoke(operations::AccountCommandsDelete, types.Declared.Of<base::wire::NullableText>(),
                      std::move(cancellation),
                      application::Arg(code, types.Declared.Of<base::wire::NullableText>()));
}

base::Task<> AccountCommandsRelayClient::ArchiveAsync(base::wire::NullableText code,
                                                      base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<AccountCommandsTypes>();
  // Send takes no result type, unlike Invoke above, since archiving returns no value.
  return port_.Send(operations::AccountCommandsArchive, std::move(cancellation),
                    application::Arg(code, types.Declared.Of<base::wire::NullableText>()));
}

}  // namespace modules::accounting
