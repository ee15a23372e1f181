#include "base/http/curl/StreamTransfer.h"

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <list>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "base/http/curl/CurlLibrary.h"
#include "base/http/curl/Transfer.h"

namespace base::http::curl {
namespace {

using Ready = detail::TaskState<std::shared_ptr<HttpResponseStream>>;

struct StreamRun {
  std::shared_ptr<const CurlHttpHandler::Options> options;
  Transfer transfer;
  std::shared_ptr<HttpResponseStream> stream = std::make_shared<HttpResponseStream>();
  std::shared_ptr<Ready> ready = std::make_shared<Ready>();
  CancellationToken cancellation;
  std::atomic<bool> cancelled = false;
  bool published = false;

  // Hands the stream to the sender once its status and headers are known.
  void Publish() {
    if (published) return;
    published = true;
    long status = 0;
    Curl().EasyGetinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    stream->StatusCode = static_cast<int>(status);
    stream->ReasonPhrase = transfer.response.ReasonPhrase;
    stream->Headers = transfer.response.Headers;
    // The reader's handle: letting it go aborts the transfer, though this thread still holds the stream.
    std::shared_ptr<HttpResponseStream> reader(stream.get(),
                                               [keep = stream](HttpResponseStream* s) { s->Abort(); });
    ready->TrySetResult(std::move(reader));
    // Only the sender's task holds the reader's handle now, so the reader decides when it ends.
    ready.reset();
  }

  bool Stopped() const { return cancelled.load(std::memory_order_acquire) || stream->Aborted(); }
};

// Nothing is thrown through curl: a failure is kept for Run to raise, and the transfer stops.
size_t OnStreamHeader(char* data, size_t size, size_t count, void* user) {
  auto* run = static_cast<StreamRun*>(user);
  size_t taken = CollectHeader(data, size, count, &run->transfer);
  std::string_view line(data, size * count);
  if (taken == size * count && (line == "\r\n" || line == "\n")) {
    long status = 0;
    Curl().EasyGetinfo(run->transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    // An interim answer, or a redirect curl is about to follow, is not the answer.
    bool followed = status >= 300 && status < 400 && FindHeader(run->transfer.response.Headers, "Location");
    try {
      if (status >= 200 && !followed) run->Publish();
    } catch (...) {
      run->transfer.callbackError = std::current_exception();
      return 0;
    }
  }
  return taken;
}

size_t OnStreamBody(char* data, size_t size, size_t count, void* user) {
  auto* run = static_cast<StreamRun*>(user);
  try {
    run->Publish();
    if (run->Stopped()) return 0;
    // Blocks while the reader is a buffer behind: the connection's window then holds the server back.
    return run->stream->Deliver(std::string(data, size * count)) ? size * count : 0;
  } catch (...) {
    run->transfer.callbackError = std::current_exception();
    return 0;
  }
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<StreamRun*>(user)->Stopped() ? 1 : 0;
}

void Run(std::shared_ptr<StreamRun> run) {
  CURL* easy = run->transfer.easy;
  CURLcode result = Curl().EasyPerform(easy);
  std::exception_ptr error;
  if (run->cancelled.load(std::memory_order_acquire)) {
    error = std::make_exception_ptr(TaskCanceledException("A task was canceled.", run->cancellation));
  } else if (result != CURLE_OK && !run->stream->Aborted()) {
    run->transfer.result = result;
    error = TransferFailure(run->transfer);
  }
  if (!run->published) {
    if (error) {
      bool cancelled = run->cancelled.load(std::memory_order_acquire);
      run->ready->TryComplete(cancelled ? TaskStatus::Canceled : TaskStatus::Faulted, error);
    } else {
      run->Publish();
    }
  }
  run->stream->Finish(error);
  run->transfer.registration.Dispose();
  Curl().EasyCleanup(easy);
  run->transfer.easy = nullptr;
}

// The threads of the streams in flight. None is detached: the way out cancels and joins them before
// the exit handlers free the TLS library's state they still use.
class StreamThreads {
 public:
  // Never destroyed: a stream may still be started by a thread that outlives static destruction. A
  // process that leaves without stopping its streams (a test, a tool) has them stopped by an exit
  // handler, which runs before those registered earlier: the TLS library's, set up when it loaded.
  static StreamThreads& Instance() {
    static auto* threads = [] {
      auto* made = new StreamThreads();
      std::atexit([] { Instance().StopAll(std::chrono::milliseconds(1000)); });
      return made;
    }();
    return *threads;
  }

  void Start(std::shared_ptr<StreamRun> run) {
    std::lock_guard lock(mutex_);
    if (stopping_) throw HttpRequestException("The program is closing; no reply is streamed.");
    Reap();
    auto entry = entries_.emplace(entries_.end());
    entry->run = run;
    entry->thread = std::thread([this, entry, run = std::move(run)]() mutable {
      Run(run);
      run.reset();
      std::lock_guard done(mutex_);
      entry->done = true;
      ended_.notify_all();
    });
  }

  bool StopAll(std::chrono::milliseconds limit) {
    std::vector<std::shared_ptr<StreamRun>> running;
    std::unique_lock lock(mutex_);
    stopping_ = true;
    for (Entry& entry : entries_)
      if (auto run = entry.run.lock(); run && !entry.done) running.push_back(std::move(run));
    // Aborting may run a reader's continuation here, which must be free to take the lock.
    lock.unlock();
    for (const auto& run : running) {
      run->cancelled.store(true, std::memory_order_release);
      run->stream->Abort(std::make_exception_ptr(TaskCanceledException()));
    }
    running.clear();
    lock.lock();
    const bool ended = ended_.wait_for(lock, limit, [this] {
      for (const Entry& entry : entries_)
        if (!entry.done) return false;
      return true;
    });
    Reap();
    return ended;
  }

 private:
  struct Entry {
    std::thread thread;
    std::weak_ptr<StreamRun> run;
    bool done = false;
  };

  // Joins the threads that have ended (each only has its return left). Call under `mutex_`.
  void Reap() {
    for (auto it = entries_.begin(); it != entries_.end();) {
      if (!it->done) {
        ++it;
        continue;
      }
      it->thread.join();
      it = entries_.erase(it);
    }
  }

  std::mutex mutex_;
  std::condition_variable ended_;
  std::list<Entry> entries_;
  bool stopping_ = false;
};

}  // namespace

bool StopStreams(std::chrono::milliseconds limit) {
  return StreamThreads::Instance().StopAll(limit);
}

Task<std::shared_ptr<HttpResponseStream>> StartStream(std::shared_ptr<const CurlHttpHandler::Options> options,
                                                      HttpRequestMessage request,
                                                      CancellationToken cancellation) {
  auto run = std::make_shared<StreamRun>();
  run->options = std::move(options);
  run->cancellation = cancellation;
  run->ready->SetRunContinuationsAsynchronously();
  CURL* easy = Curl().EasyInit();
  if (!easy) throw HttpRequestException("The network library could not start a transfer.");
  run->transfer.easy = easy;
  run->transfer.request = std::move(request);
  ConfigureShared(easy, *run->options);
  Configure(run->transfer);
  ApplyCertificateCheck(easy, *run->options, run->transfer.request.RequestUri, run->transfer.certificate);
  Curl().EasySetopt(easy, CURLOPT_HEADERFUNCTION, OnStreamHeader);
  Curl().EasySetopt(easy, CURLOPT_HEADERDATA, run.get());
  Curl().EasySetopt(easy, CURLOPT_WRITEFUNCTION, OnStreamBody);
  Curl().EasySetopt(easy, CURLOPT_WRITEDATA, run.get());
  Curl().EasySetopt(easy, CURLOPT_NOPROGRESS, 0L);
  Curl().EasySetopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
  Curl().EasySetopt(easy, CURLOPT_XFERINFODATA, run.get());
  Task<std::shared_ptr<HttpResponseStream>> ready(run->ready);
  if (cancellation.CanBeCanceled()) {
    // Wakes a sender held back by a full buffer; curl's progress callback ends the transfer.
    std::weak_ptr<HttpResponseStream> stream = run->stream;
    run->transfer.registration = cancellation.Register([raw = run.get(), stream, cancellation] {
      raw->cancelled.store(true, std::memory_order_release);
      if (auto s = stream.lock())
        s->Abort(std::make_exception_ptr(TaskCanceledException("A task was canceled.", cancellation)));
    });
  }
  try {
    StreamThreads::Instance().Start(run);
  } catch (...) {
    run->transfer.registration.Dispose();
    Curl().EasyCleanup(easy);
    run->transfer.easy = nullptr;
    throw;
  }
  return ready;
}

}  // namespace base::http::curl
