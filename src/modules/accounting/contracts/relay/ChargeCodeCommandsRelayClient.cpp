/*
 * Saves and retires charge codes over the relay. A save goes through Invoke and brings back an
 * optional outcome, while a retire goes through Send and brings back nothing. Both take their type
 * descriptions from the same table.
 */
#include "modules/accounting/contracts/relay/ChargeCodeCommandsRelayClient.h"

#include "modules/accounting/contracts/relay/AccountingOperations.h"
#include "modules/accounting/contracts/relay/AccountingRefusedException.h"
#include "modules/accounting/contracts/relay/AccountingTypes.h"

namespace modules::accounting {
namespace {

struct ChargeCodeCommandsTypes {
  AccountingTypes<ChargeCode, ChargeCodeOutcome, base::wire::NullableText> Declared;
  // Built from the entry in Declared, so it must stay below it: members are initialised in
  // declaration order, and moving this one up would read Declared before it exists.
  base::JsonTypeInfo<std::optional<ChargeCodeOutcome>> OptionalChargeCodeOutcome =
      application::OptionalTypeInfo(Declared.Of<ChargeCodeOutcome>());
};

}  // namespace

ChargeCodeCommandsRelayClient::ChargeCodeCommandsRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), AccountingRefusedException::FromRelayFault) {}

base::Task<std::optional<ChargeCodeOutcome>> ChargeCodeCommandsRelayClient::SaveAsync(
    std::optional<ChargeCode> code, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<ChargeCodeCommandsTypes>();
  // The reply uses the optional description, so it can be empty. The argument is optional too, but
  // is paired with the description of plain ChargeCode.
  return port_.Invoke(operations::ChargeCodeCommandsSave, types.OptionalChargeCodeOutcome,
                      std::move(cancellation), application::Arg(code, types.Declared.Of<ChargeCode>()));
}

base::Task<> ChargeCodeCommandsRelayClient::RetireAsync(base::wire::NullableText id,
                                                        base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<ChargeCodeCommandsTypes>();
  return port_.Send(operations::ChargeCodeCommandsRetire, std::move(cancellation),
                    application::Arg(id, types.Declared.Of<base::wire::NullableText>()));
}

}  // namespace modules::accounting
