#pragma once

#include <memory>
#include <optional>
#include <string>

#include "modules/chat/contracts/ChatApproval.h"
#include "modules/chat/contracts/ChatToolEvent.h"

namespace modules::chat {

// One piece of a streamed reply; producers normally set one member. A default delta has none set.
// Approvals compare by identity.
struct ChatDelta {
  std::optional<std::string> TextDelta;
  // "stop" on the delta that ends a completed reply.
  std::optional<std::string> FinishReason;
  std::optional<ChatToolEvent> Tool;
  std::shared_ptr<ChatApproval> Approval;

  bool operator==(const ChatDelta&) const = default;
  std::string ToString() const;
};

}  // namespace modules::chat
