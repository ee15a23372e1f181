/*
 * Saves and archives contacts over the relay. A save sends the contact and its links together and
 * returns an optional outcome; an archive sends just an id and returns no value. The port receives
 * the fault converter at construction, so neither method translates errors itself.
 */
#include "modules/accounting/contracts/relay/ContactCommandsRelayClient.h"

#include "modules/accounting/contracts/relay/AccountingOperations.h"
#include "modules/accounting/contracts/relay/AccountingRefusedException.h"
#include "modules/accounting/contracts/relay/AccountingTypes.h"

namespace modules::accounting {
namespace {

struct ContactCommandsTypes {
  AccountingTypes<Contact, base::wire::RecordList<ContactLink>, ContactOutcome, base::wire::NullableText>
      Declared;
  // Depends on Declared being initialised first, so keep it after that member.
  base::JsonTypeInfo<std::optional<ContactOutcome>> OptionalContactOutcome =
      application::OptionalTypeInfo(Declared.Of<ContactOutcome>());
};

}  // namespace

ContactCommandsRelayClient::ContactCommandsRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), AccountingRefusedException::FromRelayFault) {}

base::Task<std::optional<ContactOutcome>> ContactCommandsRelayClient::SaveAsync(
    std::optional<Contact> contact, base::wire::RecordList<ContactLink> links,
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<ContactCommandsTypes>();
  // Contact and links travel in one call, so there is no separate step here for saving links. An
  // empty list is passed on as it is, and a missing contact does not stop the call on this side.
  return port_.Invoke(operations::ContactCommandsSave, types.OptionalContactOutcome, std::move(cancellation),
                      application::Arg(contact, types.Declared.Of<Contact>()),
                      application::Arg(links, types.Declared.Of<base::wire::RecordList<ContactLink>>()));
}

base::Task<> ContactCommandsRelayClient::ArchiveAsync(base::wire::NullableText id,
                                                      base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<ContactCommandsTypes>();
  return port_.Send(operations::ContactCommandsArchive, std::move(cancellation),
                    application::Arg(id, types.Declared.Of<base::wire::NullableText>()));
}

}  // namespace modules::accounting
