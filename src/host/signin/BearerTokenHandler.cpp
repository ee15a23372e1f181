/*
 * Adds a bearer token to a request on its way to the inner handler, or answers 401 itself. The
 * order matters: an existing header and the address are looked at first, so the token source is
 * asked only when its token would be used.
 */
#include "host/signin/BearerTokenHandler.h"

#include "base/Exceptions.h"
#include "base/http/Uri.h"

namespace host {

namespace {

base::http::HttpResponseMessage Unauthorized(std::string reason) {
  base::http::HttpResponseMessage response;
  response.StatusCode = 401;
  response.ReasonPhrase = std::move(reason);
  return response;
}

}  // namespace

BearerTokenHandler::BearerTokenHandler(std::shared_ptr<IAccessTokenSource> tokens,
                                       std::shared_ptr<base::http::HttpMessageHandler> inner)
    : DelegatingHandler(std::move(inner)), tokens_(std::move(tokens)) {
  // Checks the member, because the parameter has already been moved from.
  base::ThrowIfNull(tokens_, "tokens");
}

base::Task<base::http::HttpResponseMessage> BearerTokenHandler::SendAsync(
    base::http::HttpRequestMessage request, base::CancellationToken cancellation) {
  // A caller's own Authorization header is kept and gets no second one.
  if (base::http::FindHeader(request.Headers, "Authorization")) {
    auto passing = DelegatingHandler::SendAsync(std::move(request), cancellation);
    co_return co_await passing;
  }
  auto address = base::http::Uri::TryParse(request.RequestUri);
  // An address that cannot be parsed is refused the same way.
  if (!address || !address->IsHttpsOrLocalHttp()) co_return Unauthorized("Token not sent over plain http");

  // Asked for on each request; this handler keeps no token.
  auto asking = tokens_->GetAccessTokenAsync(cancellation);
  std::optional<std::string> token = co_await asking;
  if (!token || token->empty()) co_return Unauthorized("Not signed in");
  request.Headers.emplace_back("Authorization", "Bearer " + *token);
  auto sending = DelegatingHandler::SendAsync(std::move(request), cancellation);
  co_return co_await sending;
}

}  // namespace host
