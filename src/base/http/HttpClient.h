#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "base/http/HttpMessageHandler.h"
#include "base/http/Uri.h"

namespace base::http {

// Sends requests through a handler pipeline, resolving relative addresses against BaseAddress and
// cancelling any request that outlives Timeout. A time-out ends as a TaskCanceledException whose inner
// exception is a TimeoutException; the caller's own cancellation ends as a TaskCanceledException
// carrying the caller's token, without that inner exception.
class HttpClient {
 public:
  static constexpr std::chrono::milliseconds InfiniteTimeout{-1};
  static constexpr std::chrono::milliseconds DefaultTimeout{100'000};
  // What a client reads of one answer unless told otherwise: more than any document this program reads
  // whole, far below what would exhaust its memory.
  static constexpr std::size_t DefaultMaxResponseContentSize = std::size_t{64} << 20;

  // Without a handler the client sends over the network itself.
  explicit HttpClient(std::shared_ptr<HttpMessageHandler> handler = nullptr);

  const std::optional<std::string>& BaseAddress() const { return baseAddress_; }
  // An absolute http or https address; relative request addresses are resolved against it.
  void SetBaseAddress(std::optional<std::string> baseAddress);
  std::chrono::milliseconds Timeout() const { return timeout_; }
  // Positive, or InfiniteTimeout.
  void SetTimeout(std::chrono::milliseconds timeout);
  // The most bytes of an answer's body read for a request that names no limit of its own; a longer
  // answer fails the request with an HttpRequestException (ContentTooLarge) naming the host.
  std::size_t MaxResponseContentSize() const { return maxResponseContentSize_; }
  void SetMaxResponseContentSize(std::size_t bytes) { maxResponseContentSize_ = bytes; }
  // Added to every request that does not carry a header of the same name.
  HttpHeaders& DefaultRequestHeaders() { return defaultHeaders_; }

  Task<HttpResponseMessage> SendAsync(HttpRequestMessage request, CancellationToken cancellation = {});
  Task<HttpResponseMessage> GetAsync(std::string uri, CancellationToken cancellation = {});
  Task<HttpResponseMessage> PostAsync(std::string uri, std::string content, std::string contentType,
                                      CancellationToken cancellation = {});
  // Ends the handler pipeline's connections and what holds them; requests in flight fail, later ones
  // are refused.
  void Close() { handler_->Close(); }

 private:
  std::shared_ptr<HttpMessageHandler> handler_;
  std::optional<std::string> baseAddress_;
  // The base address parsed once, for resolving every request against it.
  std::optional<Uri> base_;
  std::chrono::milliseconds timeout_ = DefaultTimeout;
  std::size_t maxResponseContentSize_ = DefaultMaxResponseContentSize;
  HttpHeaders defaultHeaders_;
};

}  // namespace base::http
