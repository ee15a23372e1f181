#pragma once

#include <chrono>
#include <deque>
#include <mutex>
#include <thread>

#include "base/SynchronizationContext.h"
#include "base/ThreadPool.h"

namespace test_support {

// A main thread stand-in: posted work waits in a queue until the test runs it on its own thread, so a
// test can tell a continuation that came back to the caller's context from one that did not.
class QueuedContext final : public base::SynchronizationContext {
 public:
  void Post(base::Action work) override {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
    ++posts_;
  }
  void Send(base::Action work) override { work(); }

  // Runs queued work (including work queued meanwhile) until `done` or the deadline.
  template <class Pred>
  bool PumpUntil(Pred done, std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      base::Action work;
      {
        std::lock_guard lock(mutex_);
        if (!queue_.empty()) {
          work = std::move(queue_.front());
          queue_.pop_front();
        }
      }
      if (work)
        work();
      else
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  int Posts() {
    std::lock_guard lock(mutex_);
    return posts_;
  }

 private:
  std::mutex mutex_;
  std::deque<base::Action> queue_;
  int posts_ = 0;
};

}  // namespace test_support
