/*
 * Carries the trigger commands over the relay port, one operation each. Saving uses Invoke because
 * it reads back an optional trigger summary; switching and deleting use Send, which is given no
 * reply type. The port holds one fault mapping for all of them, and the argument and reply
 * descriptions come from a shared object built on first use.
 */
#include "modules/datafactory/contracts/TriggerCommandsRelayClient.h"

#include "modules/datafactory/contracts/DataFactoryOperations.h"
#include "modules/datafactory/contracts/DataFactoryRefusedException.h"
#include "modules/datafactory/contracts/DataFactoryTypes.h"

namespace modules::datafactory {
namespace {

struct TriggerCommandsTypes {
  DataFactoryTypes<TriggerSummary, std::string, bool> Declared;
  // Derived from the TriggerSummary description in Declared, which therefore has to be the earlier
  // member.
  base::JsonTypeInfo<std::optional<TriggerSummary>> OptionalTriggerSummary =
      application::OptionalTypeInfo(Declared.Of<TriggerSummary>());
};

const TriggerCommandsTypes& TriggerCommandsTypesOnce() {
  static const TriggerCommandsTypes types;
  return types;
}

}  // namespace

// The mapping is passed as a function, not called here; it applies to faults of every command sent
// through this port.
TriggerCommandsRelayClient::TriggerCommandsRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), DataFactoryRefusedException::FromRelayFault) {}

base::Task<std::optional<TriggerSummary>> TriggerCommandsRelayClient::SaveAsync(
    TriggerSummary trigger, base::CancellationToken cancellation) {
  // The trigger is sent as given: the checks in TriggerRules are not run here, so a caller that
  // wants their sentences runs them first.
  const TriggerCommandsTypes& types = TriggerCommandsTypesOnce();
  return port_.Invoke(operations::SaveTrigger, types.OptionalTriggerSummary, std::move(cancellation),
                      application::Arg(trigger, types.Declared.Of<TriggerSummary>()));
}

base::Task<> TriggerCommandsRelayClient::SetEnabledAsync(std::optional<std::string> triggerId, bool enabled,
                                                         base::CancellationToken cancellation) {
  const TriggerCommandsTypes& types = TriggerCommandsTypesOnce();
  return port_.Send(operations::SetTriggerEnabled, std::move(cancellation),
                    application::Arg(triggerId, types.Declared.Of<std::string>()),
                    application::Arg(enabled, types.Declared.Of<bool>()));
}

base::Task<> TriggerCommandsRelayClient::DeleteAsync(std::optional<std::string> triggerId,
                                                     base::CancellationToken cancellation) {
  const TriggerCommandsTypes& types = TriggerCommandsTypesOnce();
  return port_.Send(operations::DeleteTrigger, std::move(cancellation),
                    application::Arg(triggerId, types.Declared.Of<std::string>()));
}

}  // namespace modules::datafactory
