/*
 * Sends two requests to the platform over a shared HTTP client: one reads the environment list,
 * the other writes the enforcement switch. Both coroutines take the same path: start the request,
 * wait for the response, check its status, and only then count it as a success. A failure on the
 * way leaves as an exception through the awaited task, so callers get no error value to test.
 */
#include "platform-client/SecurityAdminClient.h"

#include <string>
#include <utility>

#include "base/Exceptions.h"
#include "base/JsonException.h"
#include "platform-client/HttpStatusException.h"
#include "platform-client/PlatformClientJsonExtensions.h"

namespace platform_client {
namespace {

// Runs before any parsing, so the body of a failed answer is never read as JSON. Only the status
// code and reason phrase travel in the exception.
void EnsureSuccess(const base::http::HttpResponseMessage& response) {
  if (!response.IsSuccessStatusCode()) throw HttpStatusException(response.StatusCode, response.ReasonPhrase);
}

// A null element would leave the caller a hole where an environment should be, so it fails the read.
std::vector<EnvironmentSummary> Environments(const std::string& content) {
  std::vector<EnvironmentSummary> environments;
  const auto list = PlatformClientJsonExtensions::ReadFromJson<RecordList<EnvironmentSummary>>(content);
  // The read result and the list inside it can each be empty. The outer test comes first because
  // *list may only be read once it has passed.
  if (!list || !*list) return environments;
  environments.reserve((*list)->size());
  for (const auto& item : **list) {
    // Each earlier item has been pushed by now, so the vector's size is the index of the current
    // one: for [a, b, null] the message says $[2].
    if (!item)
      throw base::JsonException(
          "The JSON value of kind Null could not be converted to EnvironmentSummary. Path: $[" +
          std::to_string(environments.size()) + "].");
    environments.push_back(*item);
  }
  return environments;
}

}  // namespace

SecurityAdminClient::SecurityAdminClient(std::shared_ptr<base::http::HttpClient> http)
    : http_(std::move(http)) {
  // Tests the member, not the parameter, which the move above has already emptied.
  base::ThrowIfNull(http_, "http");
}

// The clients are used only before the first suspension: they may go away while a request is in flight.
base::Task<std::vector<EnvironmentSummary>> SecurityAdminClient::ListEnvironmentsAsync(
    base::CancellationToken cancellation) const {
  // This copy lives in the coroutine frame, so the HTTP client stays alive until the request ends
  // even if this object is destroyed meanwhile. Code after the co_await must not touch members.
  const std::shared_ptr<base::http::HttpClient> http = http_;
  auto sending = http->GetAsync("environments", std::move(cancellation));
  base::http::HttpResponseMessage response = co_await sending;
  EnsureSuccess(response);
  co_return Environments(response.Content);
}

base::Task<> SecurityAdminClient::SetEnforcementAsync(bool enforcement,
                                                      base::CancellationToken cancellation) const {
  const std::shared_ptr<base::http::HttpClient> http = http_;
  base::http::HttpRequestMessage request;
  request.Method = "PUT";
  request.RequestUri = "security/config";
  request.Content = PlatformClientJsonExtensions::WriteToJson(EnforcementBody{enforcement});
  request.ContentType = "application/json; charset=utf-8";
  // The request is moved away here, so every field has to be set before this line.
  auto sending = http->SendAsync(std::move(request), std::move(cancellation));
  base::http::HttpResponseMessage response = co_await sending;
  EnsureSuccess(response);
}

}  // namespace platform_client
