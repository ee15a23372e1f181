#pragma once

#include <condition_variable>
#include <mutex>
#include <vector>

#include "base/Task.h"
#include "modules/monitor/contracts/IFaultIngest.h"

namespace monitor_test {

// Keeps every fault sent to it. With Hold(), each send stays pending until Release().
class RecordingIngest final : public modules::monitor::IFaultIngest {
 public:
  base::Task<> IngestAsync(modules::monitor::Fault fault, base::CancellationToken) override {
    std::lock_guard lock(mutex_);
    faults_.push_back(std::move(fault));
    changed_.notify_all();
    if (!holding_) return base::Task<>::CompletedTask();
    held_.emplace_back();
    return held_.back().GetTask();
  }

  void Hold() {
    std::lock_guard lock(mutex_);
    holding_ = true;
  }
  void Release() {
    std::vector<base::TaskCompletionSource<>> held;
    {
      std::lock_guard lock(mutex_);
      holding_ = false;
      held.swap(held_);
    }
    for (auto& send : held) send.TrySetResult();
  }
  // Waits up to two seconds for `count` faults to have been sent.
  bool WaitFor(std::size_t count) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(2), [&] { return faults_.size() >= count; });
  }
  std::vector<modules::monitor::Fault> Faults() const {
    std::lock_guard lock(mutex_);
    return faults_;
  }

 private:
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<modules::monitor::Fault> faults_;
  bool holding_ = false;
  std::vector<base::TaskCompletionSource<>> held_;
};

}  // namespace monitor_test
