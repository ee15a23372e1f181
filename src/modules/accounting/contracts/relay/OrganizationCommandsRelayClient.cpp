/*
 * Saves and archives organizations over the relay. Both commands go through Invoke because both
 * return something: the save an optional organization, the archive a nullable text. The
 * descriptions for arguments and replies come from one table.
 */
#include "modules/accounting/contracts/relay/OrganizationCommandsRelayClient.h"

#include "modules/accounting/contracts/relay/AccountingOperations.h"
#include "modules/accounting/contracts/relay/AccountingRefusedException.h"
#include "modules/accounting/contracts/relay/AccountingTypes.h"

namespace modules::accounting {
namespace {

struct OrganizationCommandsTypes {
  AccountingTypes<Organization, base::wire::NullableText> Declared;
  // Wraps the Organization entry held in Declared, so it must be declared after it.
  base::JsonTypeInfo<std::optional<Organization>> OptionalOrganization =
      application::OptionalTypeInfo(Declared.Of<Organization>());
};

}  // namespace

OrganizationCommandsRelayClient::OrganizationCommandsRelayClient(
    std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), AccountingRefusedException::FromRelayFault) {}

base::Task<std::optional<Organization>> OrganizationCommandsRelayClient::SaveAsync(
    std::optional<Organization> organization, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<OrganizationCommandsTypes>();
  // Organization is both argument and reply, but with different descriptions: the plain one for
  // what is sent, the optional one for what comes back, so the reply can be empty.
  return port_.Invoke(operations::OrganizationCommandsSave, types.OptionalOrganization,
                      std::move(cancellation),
                      application::Arg(organization, types.Declared.Of<Organization>()));
}

base::Task<base::wire::NullableText> OrganizationCommandsRelayClient::ArchiveAsync(
    base::wire::NullableText organizationId, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<OrganizationCommandsTypes>();
  // The returned text has to be passed on to the caller, which is why this uses Invoke and not
  // Send. One NullableText entry describes both the id and the reply.
  return port_.Invoke(operations::OrganizationCommandsArchive, types.Declared.Of<base::wire::NullableText>(),
                      std::move(cancellation),
                      application::Arg(organizationId, types.Declared.Of<base::wire::NullableText>()));
}

}  // namespace modules::accounting
