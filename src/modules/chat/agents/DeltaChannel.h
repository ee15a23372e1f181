#pragma once

#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "modules/chat/contracts/ChatDelta.h"

namespace modules::chat {

// The hand-over of one agent stream: any number of writers (the model run and the narrated tools), one
// reader. Unbounded, so a writer never waits; deltas come out in the order they went in. Held by
// shared pointer. A reader that waits resumes on the thread of the write that wakes it.
class DeltaChannel : public std::enable_shared_from_this<DeltaChannel> {
 public:
  // False once the channel is completed: the delta is dropped.
  bool Write(ChatDelta delta);
  // No more deltas; the reader then ends, or fails with `error` when one is given. The first call
  // stands.
  void Complete(std::exception_ptr error = nullptr);
  // The next delta, or nothing once the channel is completed and drained. Cancelling fails the read
  // with OperationCanceledException.
  base::Task<std::optional<ChatDelta>> ReadAsync(base::CancellationToken cancellation = {});

 private:
  using Read = base::detail::TaskState<std::optional<ChatDelta>>;
  static void Fail(Read& read, const std::exception_ptr& error);

  std::mutex mutex_;
  std::deque<ChatDelta> queue_;
  bool completed_ = false;
  std::exception_ptr error_;
  std::shared_ptr<Read> waiting_;
};

}  // namespace modules::chat
