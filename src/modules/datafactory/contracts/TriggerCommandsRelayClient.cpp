#include "modules/datafactory/contracts/TriggerCommandsRelayClient.h"

#include "application/relay/RelayArgs.h"
#include "modules/datafactory/contracts/DataFactoryRefusedException.h"

namespace modules::datafactory {
namespace {

struct TriggerCommandsTypes {
  DataFactoryTypes<TriggerSummary, std::string, bool> Declared;
  base::JsonTypeInfo<std::optional<TriggerSummary>> OptionalTriggerSummary =
      application::OptionalTypeInfo(Declared.Of<TriggerSummary>());
};

const TriggerCommandsTypes& TriggerCommandsTypesOnce() {
  static const TriggerCommandsTypes types;
  return types;
}

}  // namespace

TriggerCommandsRelayClient::TriggerCommandsRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), DataFactoryRefusedException::FromRelayFault) {}

base::Task<std::optional<TriggerSummary>> TriggerCommandsRelayClient::SaveAsync(
    TriggerSummary trigger, base::CancellationToken cancellation) {
  const TriggerCommandsTypes& types = TriggerCommandsTypesOnce();
  application::RelayArgs args;
  args.Add(operations::SaveTrigger.Parameters[0], trigger, types.Declared.Of<TriggerSummary>());
  return port_.Invoke(operations::SaveTrigger, args.Build(), types.OptionalTriggerSummary,
                      std::move(cancellation));
}

base::Task<> TriggerCommandsRelayClient::SetEnabledAsync(std::optional<std::string> triggerId, bool enabled,
                                                         base::CancellationToken cancellation) {
  const TriggerCommandsTypes& types = TriggerCommandsTypesOnce();
  application::RelayArgs args;
  DataFactoryPort::AddText(args, operations::SetTriggerEnabled.Parameters[0], triggerId,
                           types.Declared.Of<std::string>());
  args.Add(operations::SetTriggerEnabled.Parameters[1], enabled, types.Declared.Of<bool>());
  return port_.Send(operations::SetTriggerEnabled, args.Build(), std::move(cancellation));
}

base::Task<> TriggerCommandsRelayClient::DeleteAsync(std::optional<std::string> triggerId,
                                                     base::CancellationToken cancellation) {
  const TriggerCommandsTypes& types = TriggerCommandsTypesOnce();
  application::RelayArgs args;
  DataFactoryPort::AddText(args, operations::DeleteTrigger.Parameters[0], triggerId,
                           types.Declared.Of<std::string>());
  return port_.Send(operations::DeleteTrigger, args.Build(), std::move(cancellation));
}

}  // namespace modules::datafactory
