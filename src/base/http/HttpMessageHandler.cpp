#include "base/http/HttpMessageHandler.h"

namespace base::http {

Task<HttpResponseMessage> DelegatingHandler::SendAsync(HttpRequestMessage request,
                                                       CancellationToken cancellation) {
  if (!inner_) throw InvalidOperationException("The handler has no inner handler to send the request to.");
  return inner_->SendAsync(std::move(request), std::move(cancellation));
}

}  // namespace base::http
