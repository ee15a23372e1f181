#include "modules/chat/agents/DeltaChannel.h"

#include <utility>

namespace modules::chat {

void DeltaChannel::Fail(Read& read, const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const base::OperationCanceledException&) {
    read.TryComplete(base::TaskStatus::Canceled, error);
  } catch (...) {
    read.TryComplete(base::TaskStatus::Faulted, error);
  }
}

bool DeltaChannel::Write(ChatDelta delta) {
  std::unique_lock lock(mutex_);
  if (completed_) return false;
  if (auto waiting = std::exchange(waiting_, nullptr)) {
    // Only an empty queue has a waiting reader, so handing this one over keeps the order.
    lock.unlock();
    waiting->TrySetResult(std::move(delta));
    return true;
  }
  queue_.push_back(std::move(delta));
  return true;
}

void DeltaChannel::Complete(std::exception_ptr error) {
  std::unique_lock lock(mutex_);
  if (completed_) return;
  completed_ = true;
  error_ = std::move(error);
  auto waiting = std::exchange(waiting_, nullptr);
  std::exception_ptr failure = error_;
  lock.unlock();
  if (!waiting) return;
  if (failure)
    Fail(*waiting, failure);
  else
    waiting->TrySetResult(std::nullopt);
}

base::Task<std::optional<ChatDelta>> DeltaChannel::ReadAsync(base::CancellationToken cancellation) {
  if (cancellation.IsCancellationRequested())
    return base::FromCanceled<std::optional<ChatDelta>>(cancellation);
  std::unique_lock lock(mutex_);
  if (!queue_.empty()) {
    ChatDelta delta = std::move(queue_.front());
    queue_.pop_front();
    return base::FromResult<std::optional<ChatDelta>>(std::move(delta));
  }
  if (completed_) {
    if (!error_) return base::FromResult<std::optional<ChatDelta>>(std::nullopt);
    auto failed = std::make_shared<Read>();
    Fail(*failed, error_);
    return base::Task<std::optional<ChatDelta>>(failed);
  }
  if (waiting_) throw base::InvalidOperationException("The channel already has a reader waiting.");
  auto read = std::make_shared<Read>();
  // The reader goes on in the writer's thread (the writer holds no lock by then): a hop to the pool
  // for every delta of a fast reply would cost more than the reader's own work.
  waiting_ = read;
  lock.unlock();
  if (cancellation.CanBeCanceled()) {
    auto registration = std::make_shared<base::CancellationTokenRegistration>();
    // Both held weakly: the read holds the registration until it completes.
    *registration =
        cancellation.Register([weak = weak_from_this(), weakRead = std::weak_ptr<Read>(read), cancellation] {
          auto self = weak.lock();
          auto read = weakRead.lock();
          if (!self || !read) return;
          {
            std::lock_guard guard(self->mutex_);
            if (self->waiting_ != read) return;
            self->waiting_ = nullptr;
          }
          read->TryComplete(base::TaskStatus::Canceled,
                            std::make_exception_ptr(base::OperationCanceledException(cancellation)));
        });
    read->OnCompleted([registration] { registration->Dispose(); });
  }
  return base::Task<std::optional<ChatDelta>>(read);
}

}  // namespace modules::chat
