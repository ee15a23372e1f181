#pragma once

#include <exception>
#include <functional>
#include <mutex>
#include <source_location>
#include <string>
#include <vector>

#include "base/Task.h"

namespace application {

// Tracks asynchronous work that nobody awaits, so that no fault is lost: each fault is reported once
// through the callback as soon as its task ends, and once more by the next WhenIdleAsync.
class PendingWork {
 public:
  using FaultCallback = std::function<void(std::exception_ptr)>;

  // A named task that failed: what it wrote, as Track named it, and its fault.
  struct Failure {
    std::string What;
    std::exception_ptr Fault;
  };

  // `onFault` runs on a thread-pool thread, outside the tracker's lock; it must post any work on the
  // element tree to the frame dispatcher itself.
  explicit PendingWork(FaultCallback onFault = {});
  PendingWork(const PendingWork&) = delete;
  PendingWork& operator=(const PendingWork&) = delete;

  // Starts tracking `task`; a null task is refused naming "task". `what` names what the task writes (the
  // conversation "Plans", the chat settings), for a close that cannot wait for it to say what was lost;
  // a task tracked without is named by the source file that tracked it, the best the close can say.
  void Track(base::Task<> task, std::string what = {},
             std::source_location from = std::source_location::current());
  // Completes once nothing tracked is pending (work tracked meanwhile included) and then throws the
  // faults collected so far: one as itself, several as one AggregateException. Each fault is thrown by
  // exactly one wait.
  base::Task<> WhenIdleAsync();

  // The most recent fault of any tracked task, or null.
  std::exception_ptr MostRecentFault() const;
  size_t PendingCount() const;
  // What the tasks still pending write, as Track named it, oldest first; one line for those it did not
  // name, with the files that tracked them ("2 other tasks (from ChatRunsWiring, HomeWiring)").
  std::vector<std::string> PendingWhat() const;

  // From now on, each named task that fails is kept for Failures(): the window's close calls it before it
  // ends what streams, so that what the close did not save is named on the way out. Nothing is kept
  // before, where each module tells of its own faults.
  void KeepFailures();
  // The named tasks that failed since KeepFailures, oldest first.
  std::vector<Failure> Failures() const;

  // The fault a failed task reports: an AggregateException of exactly one exception is unwrapped.
  static std::exception_ptr BaseException(std::exception_ptr error);

 private:
  struct Shared;
  static void Finished(const std::shared_ptr<Shared>& shared, const base::Task<>& task);
  std::shared_ptr<Shared> shared_;
};

}  // namespace application
