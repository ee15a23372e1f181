#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "modules/communications/contracts/IMessageCommands.h"
#include "modules/communications/contracts/PortRelay.h"

namespace modules::communications {

class MessageCommandsRelayClient final : public IMessageCommands {
 public:
  explicit MessageCommandsRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<std::optional<Message>> DispatchAsync(OutgoingMessage message,
                                                   base::CancellationToken cancellation) override;
  base::Task<std::optional<ResendOutcome>> ResendAsync(std::string messageId,
                                                       base::CancellationToken cancellation) override;

 private:
  PortRelay port_;
};

}  // namespace modules::communications
