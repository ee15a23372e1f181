#pragma once

#include <memory>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/http/HttpMessages.h"
#include "base/http/HttpResponseStream.h"

namespace base::http {

// One stage of the client's pipeline: the last one sends over the network, the ones before it
// (delegating handlers) decorate the request or answer it themselves.
class HttpMessageHandler {
 public:
  virtual ~HttpMessageHandler() = default;
  // `request.RequestUri` is absolute by the time a handler sees it.
  virtual Task<HttpResponseMessage> SendAsync(HttpRequestMessage request, CancellationToken cancellation) = 0;
  // The answer as soon as its headers are in, its body read as it arrives. A handler that cannot stream
  // answers with the whole body as one piece.
  virtual Task<std::shared_ptr<HttpResponseStream>> SendStreamingAsync(HttpRequestMessage request,
                                                                       CancellationToken cancellation);
  // Ends what the handler holds for its requests (connections, threads) while others may still hold the
  // handler: requests in flight fail, later ones are refused. Nothing to end by default.
  virtual void Close() {}
};

class DelegatingHandler : public HttpMessageHandler {
 public:
  explicit DelegatingHandler(std::shared_ptr<HttpMessageHandler> inner = nullptr)
      : inner_(std::move(inner)) {}

  const std::shared_ptr<HttpMessageHandler>& InnerHandler() const { return inner_; }
  void SetInnerHandler(std::shared_ptr<HttpMessageHandler> inner) { inner_ = std::move(inner); }

  // Passes the request on unchanged.
  Task<HttpResponseMessage> SendAsync(HttpRequestMessage request, CancellationToken cancellation) override;
  Task<std::shared_ptr<HttpResponseStream>> SendStreamingAsync(HttpRequestMessage request,
                                                               CancellationToken cancellation) override;
  void Close() override {
    if (inner_) inner_->Close();
  }

 private:
  std::shared_ptr<HttpMessageHandler> inner_;
};

}  // namespace base::http
