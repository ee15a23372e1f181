/*
 * Lets callers read the stored settings through their usual interface, each read being one relay
 * call through the held port.
 */
#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/communications/contracts/ISettingsStore.h"

namespace modules::communications {

class SettingsStoreRelayClient final : public ISettingsStore {
 public:
  explicit SettingsStoreRelayClient(std::shared_ptr<application::RelayClient> relay);

  // An empty result means the reply had no value, not that the settings are defaults.
  base::Task<std::optional<CommunicationsSettings>> GetAsync(base::CancellationToken cancellation) override;

 private:
  application::RelayPort port_;
};

}  // namespace modules::communications
