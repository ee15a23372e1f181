#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "modules/communications/contracts/ISettingsStore.h"
#include "modules/communications/contracts/PortRelay.h"

namespace modules::communications {

class SettingsStoreRelayClient final : public ISettingsStore {
 public:
  explicit SettingsStoreRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<std::optional<CommunicationsSettings>> GetAsync(base::CancellationToken cancellation) override;

 private:
  PortRelay port_;
};

}  // namespace modules::communications
