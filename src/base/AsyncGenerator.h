#pragma once

#include <atomic>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Exceptions.h"
#include "base/SynchronizationContext.h"

namespace base {

// Awaited inside an AsyncGenerator's body, gives the token that stops the sequence: the tokens the
// generator was called with, linked with the one its consumer enumerates it with. It never suspends.
struct EnumeratorCancellationTag {};
inline constexpr EnumeratorCancellationTag EnumeratorCancellation{};
// The same token, for a body that has work of its own to see to an end when it is cancelled (a task
// it started and must wait for): a pull after the cancellation then resumes the body, which is to end
// at its next await with the cancellation, rather than throwing at once. Dropping the generator still
// ends the body where it stands.
struct ObservedEnumeratorCancellationTag {};
inline constexpr ObservedEnumeratorCancellationTag ObservedEnumeratorCancellation{};

// An asynchronous sequence: a coroutine that may co_await and co_yield, pulled one item at a time by
// its consumer:
//
//   AsyncGenerator<int> Numbers(CancellationToken token) {
//     CancellationToken stop = co_await EnumeratorCancellation;
//     co_await Delay(10ms, stop);
//     co_yield 1;
//   }
//   auto numbers = Numbers(token);
//   numbers.WithCancellation(consumerToken);
//   while (co_await numbers.MoveNextAsync()) Use(numbers.Current());
//
// The body starts at the first pull. A failure of the body is rethrown by the pull that meets it; a
// pull after the linked token is cancelled throws OperationCanceledException without running the body
// further (unless the body took the token as ObservedEnumeratorCancellation). The consumer resumes through
// the SynchronizationContext it pulled from (inline when it had none), as awaiting a Task does. Each pull is
// awaited before the next and before the generator is dropped; dropping it ends the body where it stands.
// With g++ 12, name a braced value before yielding it (`Item item{...}; co_yield item;`): a braced temporary
// inside co_yield is corrupted. Make an inner generator inside the body that pulls from it rather than taking
// it as a by-value coroutine parameter: with g++ 12 such a relay never completes.
template <class T>
class AsyncGenerator {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    std::optional<T> current;
    std::exception_ptr error;
    std::coroutine_handle<> consumer;
    std::shared_ptr<SynchronizationContext> consumerContext;
    std::vector<CancellationToken> tokens;
    std::unique_ptr<CancellationTokenSource> linked;
    CancellationToken token;
    bool started = false;
    // The body ends itself on the token (ObservedEnumeratorCancellation).
    bool observesCancellation = false;
    // Who hands control back: while the pull runs the body inline, an item it reaches then is simply
    // returned to the pull; once the pull has suspended, the body resumes the consumer itself.
    std::atomic<int> handoff{0};

    promise_type() = default;
    // The coroutine's own parameters: every cancellation token among them stops the sequence.
    template <class... A>
    explicit promise_type(A&... args) {
      (Collect(args), ...);
    }

    AsyncGenerator get_return_object() noexcept { return AsyncGenerator(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    auto final_suspend() const noexcept { return HandOff{}; }
    template <class U = T>
    requires std::is_convertible_v<U&&, T>
    auto yield_value(U&& value) {
      current.emplace(std::forward<U>(value));
      return HandOff{};
    }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    template <class A>
    decltype(auto) await_transform(A&& awaitable) const noexcept {
      return std::forward<A>(awaitable);
    }
    auto await_transform(EnumeratorCancellationTag) const noexcept {
      struct TokenAwaiter {
        CancellationToken token;
        bool await_ready() const noexcept { return true; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        CancellationToken await_resume() const noexcept { return token; }
      };
      return TokenAwaiter{token};
    }
    auto await_transform(ObservedEnumeratorCancellationTag) noexcept {
      observesCancellation = true;
      return await_transform(EnumeratorCancellation);
    }

   private:
    template <class A>
    void Collect(const A& arg) {
      if constexpr (std::is_same_v<A, CancellationToken>) tokens.push_back(arg);
    }
  };

  AsyncGenerator(AsyncGenerator&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  AsyncGenerator& operator=(AsyncGenerator&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  AsyncGenerator(const AsyncGenerator&) = delete;
  AsyncGenerator& operator=(const AsyncGenerator&) = delete;
  ~AsyncGenerator() { Reset(); }

  // The consumer's token, linked with the body's own; give it before the first pull.
  AsyncGenerator& WithCancellation(CancellationToken token) {
    if (handle_.promise().started)
      throw InvalidOperationException("The cancellation token is given before the sequence starts.");
    handle_.promise().tokens.push_back(std::move(token));
    return *this;
  }

  // Awaits the next item: true with Current() holding it, false at the end of the sequence.
  auto MoveNextAsync() {
    struct NextAwaiter {
      Handle handle;
      bool await_ready() {
        promise_type& promise = handle.promise();
        if (!promise.started) Start(promise);
        promise.current.reset();
        return handle.done() || (!promise.observesCancellation && promise.token.IsCancellationRequested());
      }
      // Runs the body inline rather than by symmetric transfer, which grows the stack wherever the
      // compiler makes no tail call of it (sanitizer and debug builds), one frame per item.
      bool await_suspend(std::coroutine_handle<> consumer) {
        promise_type& promise = handle.promise();
        promise.consumer = consumer;
        promise.consumerContext = SynchronizationContext::Current();
        promise.handoff.store(Running, std::memory_order_release);
        handle.resume();
        int expected = Running;
        // Still running: the body went off to wait and will resume the consumer when it yields.
        return promise.handoff.compare_exchange_strong(expected, Waiting, std::memory_order_acq_rel);
      }
      bool await_resume() {
        promise_type& promise = handle.promise();
        if (promise.current) return true;
        if (promise.error) std::rethrow_exception(promise.error);
        if (!handle.done()) throw OperationCanceledException(promise.token);
        return false;
      }
    };
    return NextAwaiter{handle_};
  }

  // The item the last successful pull produced.
  T& Current() { return *handle_.promise().current; }

 private:
  explicit AsyncGenerator(Handle handle) : handle_(handle) {}

  enum : int { Running = 1, Yielded = 2, Waiting = 3 };

  // Hands control back to the consumer after a yield or at the end: back to the pull that runs the
  // body inline, or, once that pull has suspended, by resuming the consumer through its context when
  // it pulled from one that is not the current thread's.
  struct HandOff {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle handle) const noexcept {
      promise_type& promise = handle.promise();
      int expected = Running;
      if (promise.handoff.compare_exchange_strong(expected, Yielded, std::memory_order_acq_rel))
        return std::noop_coroutine();
      std::coroutine_handle<> consumer = std::exchange(promise.consumer, {});
      std::shared_ptr<SynchronizationContext> context = std::move(promise.consumerContext);
      if (context && context != SynchronizationContext::Current()) {
        // The frame may be gone once posted: nothing of it is touched after this.
        context->Post([consumer] { consumer.resume(); });
        return std::noop_coroutine();
      }
      return consumer;
    }
    void await_resume() const noexcept {}
  };

  static void Start(promise_type& promise) {
    promise.started = true;
    promise.linked = CancellationTokenSource::CreateLinkedTokenSource(promise.tokens);
    promise.token = promise.linked->Token();
  }

  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }

  Handle handle_;
};

}  // namespace base
