#include "base/http/HttpResponseStream.h"

#include <utility>

namespace base::http {
namespace {

using ReadState = detail::TaskState<std::optional<std::string>>;

// A cancelled transfer cancels the read; any other failure faults it.
void FailRead(ReadState& read, const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const OperationCanceledException&) {
    read.TryComplete(TaskStatus::Canceled, failure);
  } catch (...) {
    read.TryComplete(TaskStatus::Faulted, failure);
  }
}

// Ends a waiting read: with the failure, or with the end of the body.
void EndRead(const std::shared_ptr<ReadState>& waiting, const std::exception_ptr& failure) {
  if (!waiting) return;
  if (failure)
    FailRead(*waiting, failure);
  else
    waiting->TrySetResult(std::nullopt);
}

}  // namespace

HttpResponseStream::~HttpResponseStream() {
  Abort();
}

Task<std::optional<std::string>> HttpResponseStream::ReadAsync(CancellationToken cancellation) {
  if (cancellation.IsCancellationRequested()) return FromCanceled<std::optional<std::string>>(cancellation);
  std::unique_lock lock(mutex_);
  if (!chunks_.empty()) {
    std::string chunk = std::move(chunks_.front());
    chunks_.pop_front();
    buffered_ -= chunk.size();
    lock.unlock();
    room_.notify_all();
    return FromResult<std::optional<std::string>>(std::move(chunk));
  }
  if (error_) {
    auto failed = std::make_shared<ReadState>();
    FailRead(*failed, error_);
    return Task<std::optional<std::string>>(failed);
  }
  if (finished_ || aborted_) return FromResult<std::optional<std::string>>(std::nullopt);
  if (waiting_) throw InvalidOperationException("The answer's body is already being read.");
  waiting_ = std::make_shared<ReadState>();
  // The sender completes the read from its network thread: the reader goes on from the pool.
  waiting_->SetRunContinuationsAsynchronously();
  Task<std::optional<std::string>> read(waiting_);
  lock.unlock();
  if (cancellation.CanBeCanceled()) {
    // A cancelled read ends the transfer too: the body cannot be read past a hole.
    auto registration = std::make_shared<CancellationTokenRegistration>();
    *registration = cancellation.Register([weak = weak_from_this(), cancellation] {
      if (auto self = weak.lock())
        self->Abort(std::make_exception_ptr(OperationCanceledException(cancellation)));
    });
    read.OnCompleted([registration] { registration->Dispose(); });
  }
  return read;
}

Task<std::string> HttpResponseStream::ReadToEndAsync(CancellationToken cancellation) {
  std::string body;
  for (;;) {
    Task<std::optional<std::string>> read = ReadAsync(cancellation);
    std::optional<std::string> chunk = co_await read.Take();
    if (!chunk) break;
    body += *chunk;
  }
  co_return body;
}

bool HttpResponseStream::Deliver(std::string chunk) {
  std::unique_lock lock(mutex_);
  room_.wait(lock, [this] { return aborted_ || buffered_ < BufferLimit; });
  if (aborted_) return false;
  if (auto waiting = std::exchange(waiting_, nullptr)) {
    lock.unlock();
    waiting->TrySetResult(std::move(chunk));
    return true;
  }
  buffered_ += chunk.size();
  chunks_.push_back(std::move(chunk));
  return true;
}

void HttpResponseStream::Finish(std::exception_ptr error) {
  std::unique_lock lock(mutex_);
  finished_ = true;
  if (!error_) error_ = std::move(error);
  auto waiting = std::exchange(waiting_, nullptr);
  std::exception_ptr failure = error_;
  lock.unlock();
  EndRead(waiting, failure);
}

void HttpResponseStream::Abort(std::exception_ptr error) {
  std::unique_lock lock(mutex_);
  if (aborted_) return;
  aborted_ = true;
  if (!error_ && !finished_) error_ = std::move(error);
  auto waiting = std::exchange(waiting_, nullptr);
  std::exception_ptr failure = error_;
  lock.unlock();
  room_.notify_all();
  EndRead(waiting, failure);
}

bool HttpResponseStream::Aborted() const {
  std::lock_guard lock(mutex_);
  return aborted_;
}

}  // namespace base::http
