#include "base/http/CurlHttpHandler.h"

#include <curl/curl.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

namespace base::http {
namespace {

void EnsureCurlInitialised() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Easy handles kept between transfers: a fresh one costs an allocation of several kilobytes and its
// initialisation on every request. A handle comes back reset, so no option of one request leaks into
// the next; the multi handle keeps the connections, not the easy handles.
class EasyHandles {
 public:
  EasyHandles() = default;
  EasyHandles(const EasyHandles&) = delete;
  EasyHandles& operator=(const EasyHandles&) = delete;
  ~EasyHandles() {
    for (CURL* easy : idle_) curl_easy_cleanup(easy);
  }

  CURL* Take() {
    {
      std::lock_guard lock(mutex_);
      if (!idle_.empty()) {
        CURL* easy = idle_.back();
        idle_.pop_back();
        return easy;
      }
    }
    return curl_easy_init();
  }

  void Return(CURL* easy) {
    curl_easy_reset(easy);
    {
      std::lock_guard lock(mutex_);
      if (idle_.size() < kKept) {
        idle_.push_back(easy);
        return;
      }
    }
    curl_easy_cleanup(easy);
  }

 private:
  static constexpr std::size_t kKept = 16;
  std::mutex mutex_;
  std::vector<CURL*> idle_;
};

struct Transfer {
  std::uint64_t id = 0;
  EasyHandles* handles = nullptr;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  HttpRequestMessage request;
  HttpResponseMessage response;
  TaskCompletionSource<HttpResponseMessage> completion;
  CancellationToken cancellation;
  CancellationTokenRegistration registration;
  char error[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    if (headers) curl_slist_free_all(headers);
    if (easy) handles->Return(easy);
  }
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  static_cast<Transfer*>(user)->response.Content.append(data, size * count);
  return size * count;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  std::string_view line(data, size * count);
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
  if (line.starts_with("HTTP/")) {
    // A new response begins (after a redirect or an interim 100): only the final one's headers count.
    transfer->response.Headers.clear();
    auto firstSpace = line.find(' ');
    auto secondSpace = firstSpace == std::string_view::npos ? firstSpace : line.find(' ', firstSpace + 1);
    transfer->response.ReasonPhrase =
        secondSpace == std::string_view::npos ? std::string() : std::string(line.substr(secondSpace + 1));
  } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    transfer->response.Headers.emplace_back(std::string(line.substr(0, colon)), std::string(value));
  }
  return size * count;
}

}  // namespace

struct CurlHttpHandler::Impl {
  Options options;
  // Declared before everything that can hold a transfer, so it outlives them all.
  EasyHandles handles;
  CURLM* multi = nullptr;
  std::thread worker;
  std::mutex mutex;
  std::vector<std::unique_ptr<Transfer>> adding;
  std::vector<std::uint64_t> cancelling;
  std::unordered_map<std::uint64_t, std::unique_ptr<Transfer>> running;
  std::atomic<std::uint64_t> nextId = 1;
  bool stopping = false;

  explicit Impl(Options o) : options(std::move(o)) {
    EnsureCurlInitialised();
    multi = curl_multi_init();
    curl_multi_setopt(multi, CURLMOPT_MAXCONNECTS, 16L);
    worker = std::thread([this] { Run(); });
  }

  ~Impl() {
    {
      std::lock_guard lock(mutex);
      stopping = true;
    }
    curl_multi_wakeup(multi);
    worker.join();
    curl_multi_cleanup(multi);
  }

  void Submit(std::unique_ptr<Transfer> transfer) {
    {
      std::lock_guard lock(mutex);
      if (stopping) {
        transfer->completion.TrySetException(
            std::make_exception_ptr(ObjectDisposedException("CurlHttpHandler")));
        return;
      }
      adding.push_back(std::move(transfer));
    }
    curl_multi_wakeup(multi);
  }

  void Cancel(std::uint64_t id) {
    {
      std::lock_guard lock(mutex);
      cancelling.push_back(id);
    }
    curl_multi_wakeup(multi);
  }

  void Configure(Transfer& t) {
    CURL* e = t.easy;
    const auto& r = t.request;
    curl_easy_setopt(e, CURLOPT_URL, r.RequestUri.c_str());
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Like browsers, never follow a secure request to a plain address.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR,
                     r.RequestUri.starts_with("https:") ? "https" : "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 50L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.CaInfo.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, options.CaInfo.c_str());
    curl_easy_setopt(e, CURLOPT_TCP_KEEPALIVE, 1L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.error);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);

    if (r.Method == "GET") {
      curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    } else if (r.Method == "HEAD") {
      curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    } else {
      if (r.Method != "POST") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, r.Method.c_str());
      curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.Content.size()));
      curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.Content.data());
    }
    // curl would otherwise add "Expect: 100-continue" to larger bodies and wait for it.
    t.headers = curl_slist_append(t.headers, "Expect:");
    if (!r.ContentType.empty())
      t.headers = curl_slist_append(t.headers, ("Content-Type: " + r.ContentType).c_str());
    else if (r.Method != "GET" && r.Method != "HEAD")
      t.headers = curl_slist_append(t.headers, "Content-Type:");
    for (const auto& [name, value] : r.Headers)
      t.headers = curl_slist_append(t.headers, (name + ": " + value).c_str());
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
  }

  void Finish(std::unique_ptr<Transfer> t, CURLcode code) {
    curl_multi_remove_handle(multi, t->easy);
    if (code == CURLE_OK) {
      long status = 0;
      curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
      t->response.StatusCode = static_cast<int>(status);
      t->completion.TrySetResult(std::move(t->response));
    } else {
      std::string detail = t->error[0] ? std::string(t->error) : std::string(curl_easy_strerror(code));
      t->completion.TrySetException(std::make_exception_ptr(HttpRequestException(detail)));
    }
    // Dropped here, on the worker: a registration whose callback runs elsewhere waits for it, and that
    // callback only queues a cancellation.
    t->registration.Dispose();
  }

  void Run() {
    // Swapped with the shared queues each round; vectors keep their capacity, so a quiet round
    // allocates nothing.
    std::vector<std::unique_ptr<Transfer>> toAdd;
    std::vector<std::uint64_t> toCancel;
    for (;;) {
      bool stop;
      {
        std::lock_guard lock(mutex);
        toAdd.swap(adding);
        toCancel.swap(cancelling);
        stop = stopping;
      }
      for (auto& t : toAdd) {
        if (t->cancellation.IsCancellationRequested()) {
          t->completion.TrySetCanceled(t->cancellation);
          t->registration.Dispose();
          continue;
        }
        curl_multi_add_handle(multi, t->easy);
        running.emplace(t->id, std::move(t));
      }
      for (auto id : toCancel) {
        auto it = running.find(id);
        if (it == running.end()) continue;
        auto t = std::move(it->second);
        running.erase(it);
        curl_multi_remove_handle(multi, t->easy);
        t->completion.TrySetCanceled(t->cancellation);
        t->registration.Dispose();
      }
      toAdd.clear();
      toCancel.clear();
      if (stop) {
        for (auto& [id, t] : running) {
          curl_multi_remove_handle(multi, t->easy);
          t->completion.TrySetException(std::make_exception_ptr(ObjectDisposedException("CurlHttpHandler")));
          t->registration.Dispose();
        }
        running.clear();
        return;
      }
      int active = 0;
      curl_multi_perform(multi, &active);
      int queued = 0;
      while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* raw = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &raw);
        CURLcode code = message->data.result;
        auto it = running.find(raw->id);
        auto t = std::move(it->second);
        running.erase(it);
        Finish(std::move(t), code);
      }
      curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
  }
};

CurlHttpHandler::CurlHttpHandler() : CurlHttpHandler(Options{}) {}

CurlHttpHandler::CurlHttpHandler(Options options) : impl_(std::make_unique<Impl>(std::move(options))) {}

CurlHttpHandler::~CurlHttpHandler() = default;

Task<HttpResponseMessage> CurlHttpHandler::SendAsync(HttpRequestMessage request,
                                                     CancellationToken cancellation) {
  if (cancellation.IsCancellationRequested()) return FromCanceled<HttpResponseMessage>(cancellation);
  auto transfer = std::make_unique<Transfer>();
  transfer->id = impl_->nextId++;
  transfer->request = std::move(request);
  transfer->cancellation = cancellation;
  transfer->handles = &impl_->handles;
  transfer->easy = impl_->handles.Take();
  if (!transfer->easy) throw HttpRequestException("The network library could not start a transfer.");
  impl_->Configure(*transfer);
  Task<HttpResponseMessage> task = transfer->completion.GetTask();
  if (cancellation.CanBeCanceled())
    transfer->registration =
        cancellation.Register([impl = impl_.get(), id = transfer->id] { impl->Cancel(id); });
  impl_->Submit(std::move(transfer));
  return task;
}

}  // namespace base::http
