#pragma once

#include <optional>
#include <string>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "modules/communications/contracts/Message.h"
#include "modules/communications/contracts/OutgoingMessage.h"
#include "modules/communications/contracts/ResendOutcome.h"

namespace modules::communications {

// Sends and resends messages through the install; a caller needs the User role.
class IMessageCommands {
 public:
  virtual ~IMessageCommands() = default;
  // The message as the install accepted it; none when the install answers without one.
  virtual base::Task<std::optional<Message>> DispatchAsync(OutgoingMessage message,
                                                           base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<std::optional<ResendOutcome>> ResendAsync(std::string messageId,
                                                               base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::communications
