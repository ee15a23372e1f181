/*
 * Sends settlement changes over the relay: an offset, which brings back an outcome, and a
 * reversal, which brings back nothing. Both methods draw on the same type table from ResolvedOnce.
 */
#include "modules/accounting/contracts/relay/SettlementCommandsRelayClient.h"

#include "modules/accounting/contracts/relay/AccountingOperations.h"
#include "modules/accounting/contracts/relay/AccountingRefusedException.h"
#include "modules/accounting/contracts/relay/AccountingTypes.h"

namespace modules::accounting {
namespace {

struct SettlementCommandsTypes {
  AccountingTypes<Offset, SettlementOutcome<Offset>, SettlementKind, base::wire::NullableText> Declared;
  // Initialized from Declared, so it must remain the later member.
  base::JsonTypeInfo<std::optional<SettlementOutcome<Offset>>> OptionalSettlementOutcomeOffset =
      application::OptionalTypeInfo(Declared.Of<SettlementOutcome<Offset>>());
};

}  // namespace

SettlementCommandsRelayClient::SettlementCommandsRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), AccountingRefusedException::FromRelayFault) {}

base::Task<std::optional<SettlementOutcome<Offset>>> SettlementCommandsRelayClient::OffsetAsync(
    std::optional<Offset> offset, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<SettlementCommandsTypes>();
  // The offset may be none and is not checked here; its argument is paired with the plain Offset
  // description, while the reply uses the optional one.
  return port_.Invoke(operations::SettlementCommandsOffset, types.OptionalSettlementOutcomeOffset,
                      std::move(cancellation), application::Arg(offset, types.Declared.Of<Offset>()));
}

base::Task<> SettlementCommandsRelayClient::ReverseAsync(SettlementKind kind, base::wire::NullableText id,
                                                         base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<SettlementCommandsTypes>();
  // Send takes no result description, unlike Invoke, because the task carries no value. The kind
  // goes along with the id, so the id is never sent without saying which sort of settlement it
  // names.
  return port_.Send(operations::SettlementCommandsReverse, std::move(cancellation),
                    application::Arg(kind, types.Declared.Of<SettlementKind>()),
                    application::Arg(id, types.Declared.Of<base::wire::NullableText>()));
}

}  // namespace modules::accounting
