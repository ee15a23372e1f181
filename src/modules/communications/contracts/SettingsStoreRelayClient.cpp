/*
 * Reads the settings through the install's relay with one call that takes no arguments. The wire
 * types are built at the first read and shared by all clients of this class.
 */
#include "modules/communications/contracts/SettingsStoreRelayClient.h"

#include "modules/communications/contracts/RelayTypes.h"

namespace modules::communications {
namespace {

constexpr application::RelayOperation Get{CommunicationsModule, "ISettingsStore", "GetAsync",
                                          "2b2b2e767927e493"};

// Declared must precede Settings, whose initialiser reads it; members are initialised in the order
// they are declared.
struct SettingsStoreTypes {
  RelayTypes<CommunicationsSettings> Declared;
  base::JsonTypeInfo<std::optional<CommunicationsSettings>> Settings =
      OptionalOf(Declared.Of<CommunicationsSettings>());
};

const SettingsStoreTypes& SettingsStoreTypesOnce() {
  static const SettingsStoreTypes types;
  return types;
}

}  // namespace

SettingsStoreRelayClient::SettingsStoreRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay)) {}

base::Task<std::optional<CommunicationsSettings>> SettingsStoreRelayClient::GetAsync(
    base::CancellationToken cancellation) {
  return port_.Invoke(Get, SettingsStoreTypesOnce().Settings, std::move(cancellation));
}

}  // namespace modules::communications
