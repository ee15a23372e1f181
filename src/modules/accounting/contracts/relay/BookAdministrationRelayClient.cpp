/*
 * Sends two administrative commands for the books over the relay: setting a permission and
 * creating books from a template id. Both go through Send, which is given no reply type, so the
 * caller's task reports completion or failure but carries no value. Type descriptions for the
 * arguments come from one table that both methods fetch through ResolvedOnce.
 */
#include "modules/accounting/contracts/relay/BookAdministrationRelayClient.h"

#include "modules/accounting/contracts/relay/AccountingOperations.h"
#include "modules/accounting/contracts/relay/AccountingRefusedException.h"
#include "modules/accounting/contracts/relay/AccountingTypes.h"

namespace modules::accounting {
namespace {

struct BookAdministrationTypes {
  AccountingTypes<base::wire::NullableText, bool> Declared;
};

}  // namespace

// The fault converter is handed over here once, as a function, so the methods below contain no
// error handling of their own.
BookAdministrationRelayClient::BookAdministrationRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), AccountingRefusedException::FromRelayFault) {}

base::Task<> BookAdministrationRelayClient::SetPermissionAsync(base::wire::NullableText action, bool granted,
                                                               base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<BookAdministrationTypes>();
  return port_.Send(operations::BookAdministrationSetPermission, std::move(cancellation),
                    application::Arg(action, types.Declared.Of<base::wire::NullableText>()),
                    application::Arg(granted, types.Declared.Of<bool>()));
}

base::Task<> BookAdministrationRelayClient::CreateBooksAsync(base::wire::NullableText templateId,
                                                             base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<BookAdministrationTypes>();
  // A null templateId is not checked here; it goes out as an argument like any other value.
  return port_.Send(operations::BookAdministrationCreateBooks, std::move(cancellation),
                    application::Arg(templateId, types.Declared.Of<base::wire::NullableText>()));
}

}  // namespace modules::accounting
