#pragma once

#include <atomic>
#include <mutex>
#include <string>

#include "base/Task.h"

namespace modules::chat {

// A yes/no question that holds a tool call or workflow step until the user or the panel's policy
// answers. Shared by pointer between the producer, which awaits Decision, and the panel, which answers
// on the render thread: the waiting side always resumes on the thread pool (or through its own
// context), never inside Approve or Deny. The first answer stands; a later one changes nothing.
class ChatApproval {
 public:
  explicit ChatApproval(std::string question);
  ChatApproval(const ChatApproval&) = delete;
  ChatApproval& operator=(const ChatApproval&) = delete;

  const std::string& Question() const { return question_; }
  bool Decided() const { return decided_.load(std::memory_order_acquire); }
  // True only after Approve.
  bool Approved() const { return approved_.load(std::memory_order_acquire); }
  // Completes with true on Approve, false on Deny.
  base::Task<bool> Decision() const { return decision_.GetTask(); }

  void Approve() { Answer(true); }
  void Deny() { Answer(false); }

 private:
  void Answer(bool approved);

  std::string question_;
  std::mutex mutex_;
  std::atomic<bool> approved_{false};
  std::atomic<bool> decided_{false};
  base::TaskCompletionSource<bool> decision_;
};

}  // namespace modules::chat
