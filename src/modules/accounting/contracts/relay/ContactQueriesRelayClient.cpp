/*
 * Looks up contacts over the relay in three ways: as a filtered roster, as one contact's detail by
 * id, and as the details for an organization. The methods share one table of type descriptions and
 * differ in operation id, arguments and reply shape. Replies are handed back as the port delivers
 * them.
 */
#include "modules/accounting/contracts/relay/ContactQueriesRelayClient.h"

#include "modules/accounting/contracts/relay/AccountingOperations.h"
#include "modules/accounting/contracts/relay/AccountingRefusedException.h"
#include "modules/accounting/contracts/relay/AccountingTypes.h"

namespace modules::accounting {
namespace {

struct ContactQueriesTypes {
  // ContactDetail is listed both alone and inside a RecordList because each is looked up as a
  // distinct type: the single one feeds the optional description below, the list is the reply of
  // ForOrganizationAsync.
  AccountingTypes<base::wire::NullableText, PartyShown, base::wire::RecordList<Contact>, ContactDetail,
                  base::wire::RecordList<ContactDetail>>
      Declared;
  // Initialised from Declared, so it has to follow it in the struct.
  base::JsonTypeInfo<std::optional<ContactDetail>> OptionalContactDetail =
      application::OptionalTypeInfo(Declared.Of<ContactDetail>());
};

}  // namespace

ContactQueriesRelayClient::ContactQueriesRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), AccountingRefusedException::FromRelayFault) {}

base::Task<base::wire::RecordList<Contact>> ContactQueriesRelayClient::RosterAsync(
    base::wire::NullableText query, PartyShown shown, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<ContactQueriesTypes>();
  return port_.Invoke(operations::ContactQueriesRoster, types.Declared.Of<base::wire::RecordList<Contact>>(),
                      std::move(cancellation),
                      application::Arg(query, types.Declared.Of<base::wire::NullableText>()),
                      application::Arg(shown, types.Declared.Of<PartyShown>()));
}

base::Task<std::optional<ContactDetail>> ContactQueriesRelayClient::OpenAsync(
    base::wire::NullableText id, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<ContactQueriesTypes>();
  // The optional reply lets the result be empty, which is distinct from a failed task.
  return port_.Invoke(operations::ContactQueriesOpen, types.OptionalContactDetail, std::move(cancellation),
                      application::Arg(id, types.Declared.Of<base::wire::NullableText>()));
}

base::Task<base::wire::RecordList<ContactDetail>> ContactQueriesRelayClient::ForOrganizationAsync(
    base::wire::NullableText organizationId, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<ContactQueriesTypes>();
  // This takes an organization's id where OpenAsync takes a contact's. Both are NullableText, so
  // the compiler will not catch one passed for the other.
  return port_.Invoke(operations::ContactQueriesForOrganization,
                      types.Declared.Of<base::wire::RecordList<ContactDetail>>(), std::move(cancellation),
                      application::Arg(organizationId, types.Declared.Of<base::wire::NullableText>()));
}

}  // namespace modules::accounting
