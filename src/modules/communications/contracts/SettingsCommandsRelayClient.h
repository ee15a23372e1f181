#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "modules/communications/contracts/ISettingsCommands.h"
#include "modules/communications/contracts/PortRelay.h"

namespace modules::communications {

class SettingsCommandsRelayClient final : public ISettingsCommands {
 public:
  explicit SettingsCommandsRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<std::optional<SettingsSaveResult>> SaveAsync(CommunicationsSettings settings,
                                                          base::CancellationToken cancellation) override;

 private:
  PortRelay port_;
};

}  // namespace modules::communications
