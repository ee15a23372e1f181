#pragma once

#include <memory>

#include "base/http/HttpMessageHandler.h"
#include "host/signin/IAccessTokenSource.h"

namespace host {

// Puts the signed-in user's access token on each request. Without a token the request is not sent:
// the handler answers 401 "Not signed in" itself. A token only travels to https addresses, or plain
// http on this machine; a request elsewhere is answered 401 without asking for a token.
class BearerTokenHandler : public base::http::DelegatingHandler {
 public:
  explicit BearerTokenHandler(std::shared_ptr<IAccessTokenSource> tokens,
                              std::shared_ptr<base::http::HttpMessageHandler> inner = nullptr);

  base::Task<base::http::HttpResponseMessage> SendAsync(base::http::HttpRequestMessage request,
                                                        base::CancellationToken cancellation) override;

 private:
  std::shared_ptr<IAccessTokenSource> tokens_;
};

}  // namespace host
