/*
 * Drives the handler that puts a bearer token on outgoing requests, using two fakes: a token
 * source that counts how often it is asked, and an inner handler that keeps what reaches it. Send
 * pushes one request through and blocks for the answer. The tests then read the counter and the
 * kept requests, which tells an answer given by the handler itself from one that was passed on.
 */
#include "host/signin/BearerTokenHandler.h"

#include <gtest/gtest.h>

#include <atomic>

#include "base/Exceptions.h"

namespace host {
namespace {

class FixedTokens : public IAccessTokenSource {
 public:
  explicit FixedTokens(std::optional<std::string> token) : token_(std::move(token)) {}
  base::Task<std::optional<std::string>> GetAccessTokenAsync(base::CancellationToken) override {
    // Counted before the answer is made, so a zero proves that an address was refused before a
    // token was asked for.
    ++asked;
    return base::FromResult(token_);
  }
  std::atomic<int> asked{0};

 private:
  std::optional<std::string> token_;
};

class Recorder : public base::http::HttpMessageHandler {
 public:
  base::Task<base::http::HttpResponseMessage> SendAsync(base::http::HttpRequestMessage request,
                                                        base::CancellationToken) override {
    // Kept as it arrives, with the headers the handler gave it; back() is therefore the latest
    // request.
    sent.push_back(request);
    base::http::HttpResponseMessage response;
    response.StatusCode = 200;
    return base::FromResult(response);
  }
  std::vector<base::http::HttpRequestMessage> sent;
};

base::http::HttpResponseMessage Send(BearerTokenHandler& handler, std::string uri,
                                     base::http::HttpHeaders headers = {}) {
  base::http::HttpRequestMessage request;
  request.RequestUri = std::move(uri);
  request.Headers = std::move(headers);
  return handler.SendAsync(request, {}).Result();
}

TEST(BearerTokenHandlerTest, PutsTheTokenOnRequestsToAllowedAddresses) {
  auto tokens = std::make_shared<FixedTokens>("secret-token");
  auto inner = std::make_shared<Recorder>();
  BearerTokenHandler handler(tokens, inner);
  for (const char* uri : {"https://data.acme.example/relay/call", "http://127.0.0.1:5000/relay/call",
                          "http://localhost/relay/call"}) {
    EXPECT_EQ(Send(handler, uri).StatusCode, 200) << uri;
    EXPECT_EQ(base::http::FindHeader(inner->sent.back().Headers, "Authorization"), "Bearer secret-token");
  }
}

TEST(BearerTokenHandlerTest, AnswersItselfWhenNoTokenMayBeSent) {
  auto inner = std::make_shared<Recorder>();
  auto none = std::make_shared<FixedTokens>(std::nullopt);
  // Both handlers share one inner handler, so the check below that it saw nothing covers the
  // signed-out case and the refused addresses together.
  BearerTokenHandler signedOut(none, inner);
  auto response = Send(signedOut, "https://data.acme.example/relay/call");
  EXPECT_EQ(response.StatusCode, 401);
  EXPECT_EQ(response.ReasonPhrase, "Not signed in");

  auto tokens = std::make_shared<FixedTokens>("secret-token");
  BearerTokenHandler handler(tokens, inner);
  // A token exists here, but plain http is accepted for loopback hosts and not for this one.
  response = Send(handler, "http://data.acme.example/relay/call");
  EXPECT_EQ(response.StatusCode, 401);
  // Read as loopback by a parser that ends the host at the backslash; the request would go to evil.example.
  EXPECT_EQ(Send(handler, "http://127.0.0.1\\@evil.example:18080/relay/call").StatusCode, 401);
  EXPECT_EQ(tokens->asked.load(), 0);
  EXPECT_TRUE(inner->sent.empty());

  // A request with its own credentials goes out as it is, without asking for a token.
  EXPECT_EQ(Send(handler, "https://x.example/", {{"authorization", "Basic abc"}}).StatusCode, 200);
  EXPECT_EQ(tokens->asked.load(), 0);
  // The header was given in lower case and is looked up in mixed case, so the match on names must
  // ignore case.
  EXPECT_EQ(base::http::FindHeader(inner->sent.back().Headers, "Authorization"), "Basic abc");

  EXPECT_THROW(BearerTokenHandler(nullptr, inner), base::ArgumentNullException);
}

}  // namespace
}  // namespace host
