#include "base/http/HttpMessageHandler.h"

namespace base::http {

Task<std::shared_ptr<HttpResponseStream>> HttpMessageHandler::SendStreamingAsync(
    HttpRequestMessage request, CancellationToken cancellation) {
  Task<HttpResponseMessage> sending = SendAsync(std::move(request), cancellation);
  HttpResponseMessage response = co_await sending.Take();
  auto stream = std::make_shared<HttpResponseStream>();
  stream->StatusCode = response.StatusCode;
  stream->ReasonPhrase = std::move(response.ReasonPhrase);
  stream->Headers = std::move(response.Headers);
  if (!response.Content.empty()) stream->Deliver(std::move(response.Content));
  stream->Finish(nullptr);
  co_return stream;
}

Task<HttpResponseMessage> DelegatingHandler::SendAsync(HttpRequestMessage request,
                                                       CancellationToken cancellation) {
  if (!inner_) throw InvalidOperationException("The handler has no inner handler to send the request to.");
  return inner_->SendAsync(std::move(request), std::move(cancellation));
}

Task<std::shared_ptr<HttpResponseStream>> DelegatingHandler::SendStreamingAsync(
    HttpRequestMessage request, CancellationToken cancellation) {
  if (!inner_) throw InvalidOperationException("The handler has no inner handler to send the request to.");
  return inner_->SendStreamingAsync(std::move(request), std::move(cancellation));
}

}  // namespace base::http
