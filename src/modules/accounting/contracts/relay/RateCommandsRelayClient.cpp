/*
 * Sends the two tariff rate changes over the relay and returns their outcomes as tasks that may
 * yield none. The methods share one table of type descriptions, fetched through ResolvedOnce, and
 * neither inspects its input before passing it to port_.
 */
#include "modules/accounting/contracts/relay/RateCommandsRelayClient.h"

#include "modules/accounting/contracts/relay/AccountingOperations.h"
#include "modules/accounting/contracts/relay/AccountingRefusedException.h"
#include "modules/accounting/contracts/relay/AccountingTypes.h"

namespace modules::accounting {
namespace {

struct RateCommandsTypes {
  AccountingTypes<base::wire::NullableText, std::optional<base::DateOnly>, RateOutcome> Declared;
  // Has to stay below Declared: members are initialized in declaration order, and this initializer
  // reads Declared. Moved above it, the initializer would use an object that does not exist yet.
  base::JsonTypeInfo<std::optional<RateOutcome>> OptionalRateOutcome =
      application::OptionalTypeInfo(Declared.Of<RateOutcome>());
};

}  // namespace

RateCommandsRelayClient::RateCommandsRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), AccountingRefusedException::FromRelayFault) {}

base::Task<std::optional<RateOutcome>> RateCommandsRelayClient::SaveNewVersionAsync(
    base::wire::NullableText tariffId, std::optional<base::DateOnly> from, base::wire::NullableText rateText,
    base::wire::NullableText unit, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<RateCommandsTypes>();
  // The optional description is used for the reply because the task may yield none instead of a
  // RateOutcome. tariffId, rateText and unit share one type, so swapping two of them here would
  // still compile.
  return port_.Invoke(operations::RateCommandsSaveNewVersion, types.OptionalRateOutcome,
                      std::move(cancellation),
                      application::Arg(tariffId, types.Declared.Of<base::wire::NullableText>()),
                      application::Arg(from, types.Declared.Of<std::optional<base::DateOnly>>()),
                      application::Arg(rateText, types.Declared.Of<base::wire::NullableText>()),
                      application::Arg(unit, types.Declared.Of<base::wire::NullableText>()));
}

base::Task<std::optional<RateOutcome>> RateCommandsRelayClient::EndDateAsync(
    base::wire::NullableText tariffId, std::optional<base::DateOnly> on,
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<RateCommandsTypes>();
  // The date is described as an optional, so a call without one is passed on as none and not
  // rejected here.
  return port_.Invoke(operations::RateCommandsEndDate, types.OptionalRateOutcome, std::move(cancellation),
                      application::Arg(tariffId, types.Declared.Of<base::wire::NullableText>()),
                      application::Arg(on, types.Declared.Of<std::optional<base::DateOnly>>()));
}

}  // namespace modules::accounting
