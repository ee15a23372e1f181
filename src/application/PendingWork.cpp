/*
 * Keeps pending tasks, their names and their origins in three parallel lists under one mutex, in a
 * state block that the completion callbacks share with the tracker. Track adds an entry; once the
 * task ends, a pool work item runs Finished, which records the fault, removes the entry and then
 * tells the callback. WhenIdleAsync waits on snapshots of the list until it is empty, then takes
 * the collected faults and throws them.
 */
#include "application/PendingWork.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "base/ErrorSentence.h"
#include "base/Exceptions.h"
#include "base/Text.h"

namespace application {

// Lives as long as any tracked task's bookkeeping may still run, even past the tracker itself.
struct PendingWork::Shared {
  FaultCallback onFault;
  mutable std::mutex gate;
  std::vector<base::Task<>> pending;
  // What each pending task writes, in the same order; empty when not named.
  std::vector<std::string> what;
  // Where each pending task was tracked (a source file's stem), in the same order.
  std::vector<std::string> from;
  std::vector<std::exception_ptr> faults;
  // Stays set after WhenIdleAsync has taken `faults`, so the last fault can still be asked for.
  std::exception_ptr mostRecent;
  bool keepFailures = false;
  std::vector<Failure> failures;
};

PendingWork::PendingWork(FaultCallback onFault) : shared_(std::make_shared<Shared>()) {
  shared_->onFault = std::move(onFault);
}

std::exception_ptr PendingWork::BaseException(std::exception_ptr error) {
  for (;;) {
    try {
      std::rethrow_exception(error);
    } catch (const base::AggregateException& aggregate) {
      // Unwraps layer by layer: an aggregate holding only an aggregate of one error gives that
      // error, while one with two inner errors, or none, is returned whole.
      if (aggregate.InnerExceptions().size() != 1) return error;
      error = aggregate.InnerExceptions().front();
    } catch (...) {
      return error;
    }
  }
}

void PendingWork::Track(base::Task<> task, std::string what, std::source_location from) {
  if (task.IsNull()) throw base::ArgumentNullException("task");
  std::string origin = std::filesystem::path(from.file_name()).stem().string();
  {
    // The entry goes in before OnCompleted is registered, so even a task that has already ended
    // finds its entry when Finished runs.
    std::lock_guard lock(shared_->gate);
    shared_->pending.push_back(task);
    shared_->what.push_back(std::move(what));
    shared_->from.push_back(std::move(origin));
  }
  // The bookkeeping always runs on the pool, never inside whoever completes the task.
  task.OnCompleted([shared = shared_, task] {
    base::ThreadPool::QueueUserWorkItem([shared, task] { Finished(shared, task); });
  });
}

void PendingWork::Finished(const std::shared_ptr<Shared>& shared, const base::Task<>& task) {
  std::exception_ptr fault;
  {
    // Recording the fault and removing the entry share one lock, so a waiter that sees an empty
    // list also sees every fault of the tasks that left it.
    std::lock_guard lock(shared->gate);
    if (task.IsFaulted()) {
      fault = BaseException(task.Exception());
      shared->faults.push_back(fault);
      shared->mostRecent = fault;
    }
    auto& pending = shared->pending;
    auto it = std::find(pending.begin(), pending.end(), task);
    if (it != pending.end()) {
      // The position comes from `it`, so `pending` must be erased last: erasing it first would
      // invalidate the iterator that the other two lists are matched by.
      const auto what = shared->what.begin() + (it - pending.begin());
      if (fault && shared->keepFailures && !what->empty())
        shared->failures.push_back({std::move(*what), fault});
      shared->what.erase(what);
      shared->from.erase(shared->from.begin() + (it - pending.begin()));
      pending.erase(it);
    }
  }
  // The lock is released by now, so the callback may call back into the tracker, for example
  // PendingCount, without deadlocking on the mutex.
  if (!fault || !shared->onFault) return;
  // A failing callback must not take the process down with it.
  try {
    shared->onFault(fault);
  } catch (...) {
    std::cerr << "[PendingWork] A fault could not be passed on: "
              << base::ErrorSentence::Of(std::current_exception()) << '\n';
  }
}

base::Task<> PendingWork::WhenIdleAsync() {
  // The coroutine holds its own reference, so the state outlives a tracker destroyed while this is
  // suspended.
  auto shared = shared_;
  for (;;) {
    std::vector<base::Task<>> snapshot;
    std::vector<std::exception_ptr> faults;
    {
      std::lock_guard lock(shared->gate);
      // Faults are taken only when nothing is pending, and the swap empties the shared list, so a
      // later wait does not throw them again.
      if (shared->pending.empty())
        faults.swap(shared->faults);
      else
        snapshot = shared->pending;
    }
    if (snapshot.empty()) {
      if (faults.size() == 1) std::rethrow_exception(faults.front());
      if (faults.size() > 1) throw base::AggregateException(std::move(faults));
      co_return;
    }
    for (const auto& task : snapshot) {
      try {
        co_await task;
      } catch (...) {
        // Reported through the fault list, not by this wait.
      }
    }
    // Lets the bookkeeping of the tasks that just finished run before looking again.
    co_await base::Yield();
  }
}

std::exception_ptr PendingWork::MostRecentFault() const {
  std::lock_guard lock(shared_->gate);
  return shared_->mostRecent;
}

size_t PendingWork::PendingCount() const {
  std::lock_guard lock(shared_->gate);
  return shared_->pending.size();
}

void PendingWork::KeepFailures() {
  std::lock_guard lock(shared_->gate);
  shared_->keepFailures = true;
}

std::vector<PendingWork::Failure> PendingWork::Failures() const {
  std::lock_guard lock(shared_->gate);
  return shared_->failures;
}

// Repeated names are listed once, unnamed tasks are counted. Names "Plans", "", "Plans", "" with
// origins A, B, A, C give "Plans" and "2 other tasks (from B, C)".
std::vector<std::string> PendingWork::PendingWhat() const {
  std::lock_guard lock(shared_->gate);
  std::vector<std::string> named;
  std::size_t unnamed = 0;
  std::vector<std::string> origins;
  for (std::size_t i = 0; i < shared_->what.size(); ++i) {
    const std::string& what = shared_->what[i];
    const std::string& from = shared_->from[i];
    if (!what.empty()) {
      if (std::find(named.begin(), named.end(), what) == named.end()) named.push_back(what);
      continue;
    }
    ++unnamed;
    if (!from.empty() && std::find(origins.begin(), origins.end(), from) == origins.end())
      origins.push_back(from);
  }
  if (unnamed == 0) return named;
  std::string others =
      unnamed == 1 ? std::string("one other task") : std::to_string(unnamed) + " other tasks";
  if (!origins.empty()) others += " (from " + base::Join(", ", origins) + ")";
  named.push_back(std::move(others));
  return named;
}

}  // namespace application
