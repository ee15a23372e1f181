#pragma once

#include <memory>

#include "base/ThreadPool.h"

namespace base {

// Where a thread wants its asynchronous continuations to run. Awaiting a Task captures the current
// context and resumes through its Post.
class SynchronizationContext : public std::enable_shared_from_this<SynchronizationContext> {
 public:
  virtual ~SynchronizationContext() = default;
  // Queues `work` and returns at once.
  virtual void Post(Action work) = 0;
  // Runs `work` and returns when it has run.
  virtual void Send(Action work) = 0;

  // The calling thread's context, or null.
  static std::shared_ptr<SynchronizationContext> Current();
  static void SetSynchronizationContext(std::shared_ptr<SynchronizationContext> context);
};

// Makes `context` current for a scope and restores the previous one.
class SynchronizationContextScope {
 public:
  explicit SynchronizationContextScope(std::shared_ptr<SynchronizationContext> context);
  ~SynchronizationContextScope();
  SynchronizationContextScope(const SynchronizationContextScope&) = delete;
  SynchronizationContextScope& operator=(const SynchronizationContextScope&) = delete;

 private:
  std::shared_ptr<SynchronizationContext> previous_;
};

}  // namespace base
