/*
 * Builds cancellation on the standard library's shared stop state: a source requests the stop,
 * tokens observe it and registrations hold the callbacks. Linked and delayed cancellation capture
 * a copy of the stop_source handle, so the request needs no living CancellationTokenSource.
 */
#include "base/CancellationToken.h"

#include "base/Exceptions.h"
#include "base/ThreadPool.h"

namespace base {

CancellationToken CancellationToken::Canceled() {
  static const std::stop_source source = [] {
    std::stop_source s;
    s.request_stop();
    return s;
  }();
  return CancellationToken(source.get_token());
}

void CancellationToken::ThrowIfCancellationRequested() const {
  if (IsCancellationRequested()) throw OperationCanceledException(*this);
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const {
  CancellationTokenRegistration registration;
  // A token that can never be cancelled yields an empty registration. On one already cancelled,
  // constructing the callback runs it here, before the return.
  if (token_.stop_possible())
    registration.callback_ =
        std::make_unique<CancellationTokenRegistration::Callback>(token_, std::move(callback));
  return registration;
}

CancellationTokenSource::CancellationTokenSource(std::chrono::milliseconds delay) {
  CancelAfter(delay);
}

std::unique_ptr<CancellationTokenSource> CancellationTokenSource::CreateLinkedTokenSource(
    const std::vector<CancellationToken>& tokens) {
  auto linked = std::make_unique<CancellationTokenSource>();
  for (const auto& token : tokens) {
    // The stop_source handle shares state, so the callback stays valid even after `linked` is gone.
    linked->links_.push_back(token.Register([source = linked->source_]() mutable { source.request_stop(); }));
  }
  return linked;
}

void CancellationTokenSource::CancelAfter(std::chrono::milliseconds delay) {
  // Zero or less cancels before returning. A positive delay adds one more scheduled request and
  // withdraws none made earlier.
  if (delay <= std::chrono::milliseconds::zero()) {
    Cancel();
    return;
  }
  ThreadPool::Schedule(delay, [source = source_]() mutable { source.request_stop(); });
}

}  // namespace base
