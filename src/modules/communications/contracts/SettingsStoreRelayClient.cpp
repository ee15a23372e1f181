#include "modules/communications/contracts/SettingsStoreRelayClient.h"

#include "application/relay/RelayArgs.h"
#include "modules/communications/contracts/RelayTypes.h"

namespace modules::communications {
namespace {

constexpr RelayOperation Get{"GetAsync", "2b2b2e767927e493"};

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
    : port_(std::move(relay), "ISettingsStore") {}

base::Task<std::optional<CommunicationsSettings>> SettingsStoreRelayClient::GetAsync(
    base::CancellationToken cancellation) {
  return port_.Invoke(Get, application::RelayArgs::Empty(), SettingsStoreTypesOnce().Settings,
                      std::move(cancellation));
}

}  // namespace modules::communications
