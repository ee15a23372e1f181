#include "base/http/HttpClient.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include "base/ThreadPool.h"
#include "base/http/CurlHttpHandler.h"
#include "base/http/Uri.h"

namespace base::http {
namespace {

// Time-outs of requests in flight. One thread sleeps until the earliest deadline; adding a later one
// (the usual case: every request of a client has the same time-out) does not wake it, and a request
// that ends takes its deadline out, so finished requests leave nothing behind. The deadlines are kept in
// a few shards, each with its own lock, chosen by the adding thread: callers on many threads at once
// then seldom meet on one lock, which they would twice a request.
class Deadlines {
 public:
  using Clock = std::chrono::steady_clock;
  struct Key {
    Clock::time_point due;
    std::uint64_t serial = 0;
    std::size_t shard = 0;
    bool operator<(const Key& other) const {
      return due != other.due ? due < other.due : serial < other.serial;
    }
  };

  static Deadlines& Instance() {
    // Never destroyed: the thread may still be waiting when static destructors run at exit.
    static Deadlines* deadlines = new Deadlines();
    return *deadlines;
  }

  Key Add(Clock::time_point due, std::stop_source source) {
    Key key{due, next_.fetch_add(1, std::memory_order_relaxed), ShardOfThisThread()};
    Shard& shard = shards_[key.shard];
    {
      std::lock_guard lock(shard.mutex);
      shard.pending.emplace(key, std::move(source));
    }
    // Read after the insertion: either the thread's look at the shards sees this deadline, or this sees
    // the time the thread settled on (or that it is still looking) and wakes it if that is later.
    if (due < wakeAt_.load()) {
      std::lock_guard lock(mutex_);
      changed_.notify_one();
    }
    return key;
  }

  // The thread keeps sleeping until the deadline it last saw; woken then, it finds nothing due and sleeps
  // until the next one.
  void Remove(const Key& key) {
    Shard& shard = shards_[key.shard];
    std::lock_guard lock(shard.mutex);
    shard.pending.erase(key);
  }

 private:
  static constexpr std::size_t kShards = 16;

  struct Shard {
    std::mutex mutex;
    std::map<Key, std::stop_source> pending;
  };

  static std::size_t ShardOfThisThread() {
    static std::atomic<std::size_t> threads = 0;
    thread_local const std::size_t shard = threads.fetch_add(1, std::memory_order_relaxed) % kShards;
    return shard;
  }

  Deadlines() {
    std::thread([this] { Run(); }).detach();
  }

  void Run() {
    std::vector<std::stop_source> due;
    std::unique_lock lock(mutex_);
    for (;;) {
      // Looking: a deadline added meanwhile wakes the thread, which looks again.
      wakeAt_.store(Clock::time_point::max());
      auto now = Clock::now();
      auto next = Clock::time_point::max();
      for (Shard& shard : shards_) {
        std::lock_guard shardLock(shard.mutex);
        auto& pending = shard.pending;
        while (!pending.empty() && pending.begin()->first.due <= now) {
          due.push_back(std::move(pending.begin()->second));
          pending.erase(pending.begin());
        }
        if (!pending.empty()) next = std::min(next, pending.begin()->first.due);
      }
      if (!due.empty()) {
        // Cancellation callbacks are the handlers' code: run them on the pool, never on this thread.
        for (auto& source : due)
          ThreadPool::QueueUserWorkItem([source = std::move(source)]() mutable { source.request_stop(); });
        due.clear();
        continue;
      }
      wakeAt_.store(next);
      if (next == Clock::time_point::max())
        changed_.wait(lock);
      else
        changed_.wait_until(lock, next);
    }
  }

  Shard shards_[kShards];
  std::atomic<std::uint64_t> next_ = 0;
  // Held by the thread but while it sleeps; a deadline sooner than `wakeAt_` takes it to wake the thread.
  std::mutex mutex_;
  std::condition_variable changed_;
  // When the thread will look again on its own; max() while it is looking or has nothing to wait for.
  std::atomic<Clock::time_point> wakeAt_ = Clock::time_point::max();
};

// Takes a request's deadline out when the request ends, however it ends.
class DeadlineScope {
 public:
  DeadlineScope(std::chrono::milliseconds timeout, std::stop_source source)
      : key_(Deadlines::Instance().Add(Due(timeout), std::move(source))), armed_(true) {}
  DeadlineScope(const DeadlineScope&) = delete;
  DeadlineScope& operator=(const DeadlineScope&) = delete;
  ~DeadlineScope() {
    if (armed_) Deadlines::Instance().Remove(key_);
  }

 private:
  // Saturates instead of overflowing for a time-out beyond the clock's range.
  static Deadlines::Clock::time_point Due(std::chrono::milliseconds timeout) {
    auto now = Deadlines::Clock::now();
    auto room =
        std::chrono::duration_cast<std::chrono::milliseconds>(Deadlines::Clock::time_point::max() - now);
    return timeout >= room ? Deadlines::Clock::time_point::max() : now + timeout;
  }

  Deadlines::Key key_{};
  bool armed_ = false;
};

}  // namespace

HttpClient::HttpClient(std::shared_ptr<HttpMessageHandler> handler)
    : handler_(handler ? std::move(handler) : std::make_shared<CurlHttpHandler>()) {}

void HttpClient::SetBaseAddress(std::optional<std::string> baseAddress) {
  std::optional<Uri> base = baseAddress ? Uri::TryParseHttp(*baseAddress) : std::nullopt;
  if (baseAddress && !base)
    throw ArgumentException("The base address must be an absolute http or https address.", "value");
  base_ = std::move(base);
  baseAddress_ = std::move(baseAddress);
}

void HttpClient::SetTimeout(std::chrono::milliseconds timeout) {
  if (timeout != InfiniteTimeout && timeout <= std::chrono::milliseconds::zero())
    throw ArgumentOutOfRangeException("value");
  timeout_ = timeout;
}

static std::string SecondsText(std::chrono::milliseconds timeout) {
  auto ms = timeout.count();
  std::string text = std::to_string(ms / 1000);
  if (ms % 1000) {
    std::string fraction = std::to_string(1000 + ms % 1000).substr(1);
    while (fraction.back() == '0') fraction.pop_back();
    text += "." + fraction;
  }
  return text;
}

Task<HttpResponseMessage> HttpClient::SendAsync(HttpRequestMessage request, CancellationToken cancellation) {
  auto resolved = ResolveUri(base_, request.RequestUri);
  if (!resolved)
    throw InvalidOperationException(
        "An invalid request URI was provided. Either the request URI must be an absolute URI or BaseAddress "
        "must "
        "be set.");
  request.RequestUri = std::move(*resolved);
  for (const auto& [name, value] : defaultHeaders_)
    if (!FindHeader(request.Headers, name)) request.Headers.emplace_back(name, value);
  if (request.MaxResponseContentSize == 0) request.MaxResponseContentSize = maxResponseContentSize_;

  auto handler = handler_;
  auto timeout = timeout_;
  // The handler's token ends on the time-out or the caller's token; a link between the two is made only
  // when both can end, which spares the common call (no caller token) its allocations.
  std::stop_source expiry =
      timeout != InfiniteTimeout ? std::stop_source() : std::stop_source(std::nostopstate);
  CancellationToken token(expiry.get_token());
  std::unique_ptr<CancellationTokenSource> linked;
  if (cancellation.CanBeCanceled()) {
    if (token.CanBeCanceled()) {
      std::vector<CancellationToken> sources{cancellation, token};
      linked = CancellationTokenSource::CreateLinkedTokenSource(sources);
      token = linked->Token();
    } else {
      token = cancellation;
    }
  }
  std::optional<DeadlineScope> deadline;
  if (timeout != InfiniteTimeout) deadline.emplace(timeout, expiry);
  Task<HttpResponseMessage> sending = handler->SendAsync(std::move(request), token);
  std::exception_ptr canceled;
  try {
    co_return co_await sending.Take();
  } catch (const OperationCanceledException&) {
    canceled = std::current_exception();
  }
  if (cancellation.IsCancellationRequested())
    throw TaskCanceledException("The operation was canceled.", cancellation, canceled);
  if (expiry.stop_requested()) {
    std::string message = "The request was canceled due to the configured HttpClient.Timeout of " +
                          SecondsText(timeout) + " seconds elapsing.";
    throw TaskCanceledException(message, {}, std::make_exception_ptr(TimeoutException(message, canceled)));
  }
  std::rethrow_exception(canceled);
}

Task<HttpResponseMessage> HttpClient::GetAsync(std::string uri, CancellationToken cancellation) {
  HttpRequestMessage request;
  request.Method = "GET";
  request.RequestUri = std::move(uri);
  return SendAsync(std::move(request), std::move(cancellation));
}

Task<HttpResponseMessage> HttpClient::PostAsync(std::string uri, std::string content, std::string contentType,
                                                CancellationToken cancellation) {
  HttpRequestMessage request;
  request.Method = "POST";
  request.RequestUri = std::move(uri);
  request.Content = std::move(content);
  request.ContentType = std::move(contentType);
  return SendAsync(std::move(request), std::move(cancellation));
}

}  // namespace base::http
