/*
 * Declares the relay-backed form of IChannelCommands, for callers that hold the interface while
 * the work is done at the other end of a relay.
 */
#pragma once

#include <exception>
#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/communications/contracts/IChannelCommands.h"

namespace modules::communications {

class ChannelCommandsRelayClient final : public IChannelCommands {
 public:
  explicit ChannelCommandsRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<std::optional<Channel>> SetEnabledAsync(std::string channelId, bool enabled,
                                                     base::CancellationToken cancellation) override;

  // The port's declared exception: the install's key-not-found refusal becomes KeyNotFoundException.
  static std::exception_ptr MapDeclared(const application::RelayFault& fault);

 private:
  // Set up with MapDeclared, which is static because it needs nothing from the client but the
  // fault itself.
  application::RelayPort port_;
};

}  // namespace modules::communications
