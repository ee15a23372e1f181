#include "base/http/HttpClient.h"

#include "base/http/CurlHttpHandler.h"
#include "base/http/Uri.h"

namespace base::http {

HttpClient::HttpClient(std::shared_ptr<HttpMessageHandler> handler)
    : handler_(handler ? std::move(handler) : std::make_shared<CurlHttpHandler>()) {}

void HttpClient::SetBaseAddress(std::optional<std::string> baseAddress) {
  if (baseAddress && !Uri::TryParse(*baseAddress))
    throw ArgumentException("The base address must be an absolute http or https address.", "value");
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
  auto resolved = ResolveUri(baseAddress_, request.RequestUri);
  if (!resolved)
    throw InvalidOperationException(
        "An invalid request URI was provided. Either the request URI must be an absolute URI or BaseAddress "
        "must "
        "be set.");
  request.RequestUri = std::move(*resolved);
  for (const auto& [name, value] : defaultHeaders_)
    if (!FindHeader(request.Headers, name)) request.Headers.emplace_back(name, value);

  auto linked = CancellationTokenSource::CreateLinkedTokenSource({cancellation});
  if (timeout_ != InfiniteTimeout) linked->CancelAfter(timeout_);
  auto handler = handler_;
  auto timeout = timeout_;
  Task<HttpResponseMessage> sending = handler->SendAsync(std::move(request), linked->Token());
  std::exception_ptr canceled;
  try {
    co_return co_await sending;
  } catch (const OperationCanceledException&) {
    canceled = std::current_exception();
  }
  if (cancellation.IsCancellationRequested())
    throw TaskCanceledException("The operation was canceled.", cancellation, canceled);
  if (linked->IsCancellationRequested()) {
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
