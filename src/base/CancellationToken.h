#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <stop_token>
#include <vector>

namespace base {

class CancellationTokenRegistration;

// A request to stop, observed by the operation that was handed the token. The default token can
// never be cancelled.
class CancellationToken {
 public:
  CancellationToken() = default;
  explicit CancellationToken(std::stop_token token) : token_(std::move(token)) {}

  static CancellationToken None() { return {}; }
  // A token that is already cancelled.
  static CancellationToken Canceled();

  bool IsCancellationRequested() const { return token_.stop_requested(); }
  bool CanBeCanceled() const { return token_.stop_possible(); }
  // Throws OperationCanceledException carrying this token when cancellation was requested.
  void ThrowIfCancellationRequested() const;
  // Runs `callback` once when cancellation is requested: at once, on this thread, when it already was;
  // otherwise on the thread that cancels. Dropping the registration removes the callback, waiting for it
  // to finish when it is running on another thread.
  [[nodiscard]] CancellationTokenRegistration Register(std::function<void()> callback) const;

  const std::stop_token& StopToken() const { return token_; }
  bool operator==(const CancellationToken& other) const { return token_ == other.token_; }

 private:
  std::stop_token token_;
};

class CancellationTokenRegistration {
 public:
  CancellationTokenRegistration() = default;
  CancellationTokenRegistration(CancellationTokenRegistration&&) noexcept = default;
  CancellationTokenRegistration& operator=(CancellationTokenRegistration&&) noexcept = default;
  ~CancellationTokenRegistration() = default;
  void Dispose() { callback_.reset(); }

 private:
  friend class CancellationToken;
  using Callback = std::stop_callback<std::function<void()>>;
  std::unique_ptr<Callback> callback_;
};

class CancellationTokenSource {
 public:
  CancellationTokenSource() = default;
  // Cancels itself after `delay`.
  explicit CancellationTokenSource(std::chrono::milliseconds delay);
  CancellationTokenSource(const CancellationTokenSource&) = delete;
  CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;
  ~CancellationTokenSource() = default;

  // A source that is cancelled when any of `tokens` is, or when cancelled itself.
  static std::unique_ptr<CancellationTokenSource> CreateLinkedTokenSource(
      const std::vector<CancellationToken>& tokens);

  CancellationToken Token() const { return CancellationToken(source_.get_token()); }
  bool IsCancellationRequested() const { return source_.stop_requested(); }
  // Runs the registered callbacks on this thread; a second call does nothing.
  void Cancel() { source_.request_stop(); }
  void CancelAfter(std::chrono::milliseconds delay);

 private:
  std::stop_source source_;
  std::vector<CancellationTokenRegistration> links_;
};

}  // namespace base
