/*
 * Sends one GET with the token in its header and turns a failed exchange into data. An answer with
 * an error status still counts as a response, so callers check `Failure` first and the status code
 * after it.
 */
#include "host/install/BearerGet.h"

#include "base/Exceptions.h"
#include "base/http/HttpClient.h"

namespace host {

base::Task<BearerGet::Outcome> BearerGet::SendAsync(std::shared_ptr<base::http::HttpClient> http,
                                                    std::string address, std::string token,
                                                    base::CancellationToken cancellation) {
  base::http::HttpRequestMessage request;
  request.RequestUri = std::move(address);
  request.Headers.emplace_back("Authorization", "Bearer " + token);
  Outcome outcome;
  try {
    auto sending = http->SendAsync(std::move(request), cancellation);
    outcome.Response = co_await sending;
  } catch (const base::OperationCanceledException&) {
    // A time-out can raise this same exception type, so the token decides which of the two
    // happened.
    if (cancellation.IsCancellationRequested()) throw;
    outcome.Failure = std::current_exception();
  } catch (const base::Exception&) {
    outcome.Failure = std::current_exception();
  }
  co_return outcome;
}

}  // namespace host
