/*
 * Reverses a journal entry over the relay and returns an optional entry as the reply. The single
 * method passes the entry id, a month and a date to the port, with type descriptions taken from
 * one table.
 */
#include "modules/accounting/contracts/relay/JournalCommandsRelayClient.h"

#include "modules/accounting/contracts/relay/AccountingOperations.h"
#include "modules/accounting/contracts/relay/AccountingRefusedException.h"
#include "modules/accounting/contracts/relay/AccountingTypes.h"

namespace modules::accounting {
namespace {

struct JournalCommandsTypes {
  AccountingTypes<base::wire::NullableText, base::DateOnly, JournalEntry> Declared;
  // Needs Declared to be initialised already, so the order of these two members matters.
  base::JsonTypeInfo<std::optional<JournalEntry>> OptionalJournalEntry =
      application::OptionalTypeInfo(Declared.Of<JournalEntry>());
};

}  // namespace

JournalCommandsRelayClient::JournalCommandsRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), AccountingRefusedException::FromRelayFault) {}

base::Task<std::optional<JournalEntry>> JournalCommandsRelayClient::ReverseAsync(
    base::wire::NullableText entryId, base::wire::NullableText month, base::DateOnly on,
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<JournalCommandsTypes>();
  // Entry id and month are both NullableText, so exchanging them would compile without complaint;
  // keep them in parameter order. The month is sent separately from the date, and the two are not
  // compared here.
  return port_.Invoke(operations::JournalCommandsReverse, types.OptionalJournalEntry, std::move(cancellation),
                      application::Arg(entryId, types.Declared.Of<base::wire::NullableText>()),
                      application::Arg(month, types.Declared.Of<base::wire::NullableText>()),
                      application::Arg(on, types.Declared.Of<base::DateOnly>()));
}

}  // namespace modules::accounting
