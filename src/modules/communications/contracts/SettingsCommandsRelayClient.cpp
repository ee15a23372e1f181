/*
 * Saves the settings through the install's relay. SaveAsync fetches the shared wire types, then
 * passes the operation, the result type and the settings to the port in one call.
 */
#include "modules/communications/contracts/SettingsCommandsRelayClient.h"

#include "modules/communications/contracts/RelayTypes.h"

namespace modules::communications {
namespace {

// The parameter name pairs with the single argument SaveAsync passes, so a change to one needs the
// other.
constexpr application::RelayOperation Save{
    CommunicationsModule, "ISettingsCommands", "SaveAsync", "e51ee4363fc65cb9", {"settings"}};

struct SettingsCommandsTypes {
  RelayTypes<CommunicationsSettings, SettingsSaveResult> Declared;
  // Built from Declared, which must therefore stay the earlier member.
  base::JsonTypeInfo<std::optional<SettingsSaveResult>> Saved = OptionalOf(Declared.Of<SettingsSaveResult>());
};

const SettingsCommandsTypes& SettingsCommandsTypesOnce() {
  static const SettingsCommandsTypes types;
  return types;
}

}  // namespace

SettingsCommandsRelayClient::SettingsCommandsRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay)) {}

base::Task<std::optional<SettingsSaveResult>> SettingsCommandsRelayClient::SaveAsync(
    CommunicationsSettings settings, base::CancellationToken cancellation) {
  // Resolved before the call, so a missing type fails with nothing sent.
  const SettingsCommandsTypes& types = SettingsCommandsTypesOnce();
  return port_.Invoke(Save, types.Saved, std::move(cancellation),
                      application::Arg(settings, types.Declared.Of<CommunicationsSettings>()));
}

}  // namespace modules::communications
