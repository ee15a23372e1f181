/*
 * Lets callers save settings through their usual interface while the work is done by one relay
 * call per save, made through the held port.
 */
#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/communications/contracts/ISettingsCommands.h"

namespace modules::communications {

class SettingsCommandsRelayClient final : public ISettingsCommands {
 public:
  explicit SettingsCommandsRelayClient(std::shared_ptr<application::RelayClient> relay);

  // An empty result means the reply carried no value, which differs from a result whose Saved is
  // false.
  base::Task<std::optional<SettingsSaveResult>> SaveAsync(CommunicationsSettings settings,
                                                          base::CancellationToken cancellation) override;

 private:
  application::RelayPort port_;
};

}  // namespace modules::communications
