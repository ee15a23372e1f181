/*
 * Turns the two organization lookups into relay invocations and hands the resulting tasks straight
 * back without awaiting them, so nothing here catches a failure. Both methods take their type
 * descriptions from one table obtained through ResolvedOnce, and both go out through port_.
 */
#include "modules/accounting/contracts/relay/OrganizationQueriesRelayClient.h"

#include "modules/accounting/contracts/relay/AccountingOperations.h"
#include "modules/accounting/contracts/relay/AccountingRefusedException.h"
#include "modules/accounting/contracts/relay/AccountingTypes.h"

namespace modules::accounting {
namespace {

// Lists the types that the two methods request through Declared.Of; keep this list and those
// requests in step when a signature changes.
struct OrganizationQueriesTypes {
  AccountingTypes<base::wire::NullableText, PartyShown, base::wire::RecordList<Organization>,
                  base::wire::List<base::wire::NullableText>>
      Declared;
};

}  // namespace

OrganizationQueriesRelayClient::OrganizationQueriesRelayClient(
    std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), AccountingRefusedException::FromRelayFault) {}

base::Task<base::wire::RecordList<Organization>> OrganizationQueriesRelayClient::RosterAsync(
    base::wire::NullableText query, PartyShown shown, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<OrganizationQueriesTypes>();
  // Arguments follow the parameter order of the method, query before shown, and come after the
  // cancellation token.
  return port_.Invoke(operations::OrganizationQueriesRoster,
                      types.Declared.Of<base::wire::RecordList<Organization>>(), std::move(cancellation),
                      application::Arg(query, types.Declared.Of<base::wire::NullableText>()),
                      application::Arg(shown, types.Declared.Of<PartyShown>()));
}

base::Task<base::wire::RecordList<Organization>> OrganizationQueriesRelayClient::ByIdsAsync(
    base::wire::List<base::wire::NullableText> ids, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<OrganizationQueriesTypes>();
  // The ids travel as one list argument, so three ids still make one call, and a single id may
  // itself be none.
  return port_.Invoke(operations::OrganizationQueriesByIds,
                      types.Declared.Of<base::wire::RecordList<Organization>>(), std::move(cancellation),
                      application::Arg(ids, types.Declared.Of<base::wire::List<base::wire::NullableText>>()));
}

}  // namespace modules::accounting
