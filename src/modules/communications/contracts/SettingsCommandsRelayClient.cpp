#include "modules/communications/contracts/SettingsCommandsRelayClient.h"

#include "application/relay/RelayArgs.h"
#include "modules/communications/contracts/RelayTypes.h"

namespace modules::communications {
namespace {

constexpr RelayOperation Save{"SaveAsync", "e51ee4363fc65cb9", {"settings"}};

struct SettingsCommandsTypes {
  RelayTypes<CommunicationsSettings, SettingsSaveResult> Declared;
  base::JsonTypeInfo<std::optional<SettingsSaveResult>> Saved = OptionalOf(Declared.Of<SettingsSaveResult>());
};

const SettingsCommandsTypes& SettingsCommandsTypesOnce() {
  static const SettingsCommandsTypes types;
  return types;
}

}  // namespace

SettingsCommandsRelayClient::SettingsCommandsRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), "ISettingsCommands") {}

base::Task<std::optional<SettingsSaveResult>> SettingsCommandsRelayClient::SaveAsync(
    CommunicationsSettings settings, base::CancellationToken cancellation) {
  const SettingsCommandsTypes& types = SettingsCommandsTypesOnce();
  application::RelayArgs args;
  args.Add(Save.Parameters[0], settings, types.Declared.Of<CommunicationsSettings>());
  return port_.Invoke(Save, args.Build(), types.Saved, std::move(cancellation));
}

}  // namespace modules::communications
