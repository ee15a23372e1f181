#include "modules/chat/contracts/ChatApproval.h"

namespace modules::chat {

ChatApproval::ChatApproval(std::string question) : question_(std::move(question)) {}

void ChatApproval::Answer(bool approved) {
  {
    std::lock_guard lock(mutex_);
    if (decided_.load(std::memory_order_relaxed)) return;
    // Both flags are visible before the decision completes.
    approved_.store(approved, std::memory_order_release);
    decided_.store(true, std::memory_order_release);
  }
  decision_.TrySetResult(approved);
}

}  // namespace modules::chat
