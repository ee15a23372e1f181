/*
 * Implements the message commands on top of a relay client. Both commands go through one
 * RelayPort, which is built from the shared client at construction and is the only state kept.
 */
#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/communications/contracts/IMessageCommands.h"

namespace modules::communications {

class MessageCommandsRelayClient final : public IMessageCommands {
 public:
  explicit MessageCommandsRelayClient(std::shared_ptr<application::RelayClient> relay);

  // The overrides leave out the interface's default token, so a call through this class must pass
  // one, while a call through IMessageCommands may omit it.
  base::Task<std::optional<Message>> DispatchAsync(OutgoingMessage message,
                                                   base::CancellationToken cancellation) override;
  base::Task<std::optional<ResendOutcome>> ResendAsync(std::string messageId,
                                                       base::CancellationToken cancellation) override;

 private:
  application::RelayPort port_;
};

}  // namespace modules::communications
