#pragma once

#include <optional>
#include <string>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "modules/communications/contracts/Channel.h"

namespace modules::communications {

// Switches channels on and off; a caller needs the Admin role. An unknown channel fails with
// KeyNotFoundException.
class IChannelCommands {
 public:
  virtual ~IChannelCommands() = default;
  virtual base::Task<std::optional<Channel>> SetEnabledAsync(std::string channelId, bool enabled,
                                                             base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::communications
