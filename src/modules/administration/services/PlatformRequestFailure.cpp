/*
 * Sorts the exception of a failed platform request into how far the request got and a sentence for
 * the page. Read, in the header, calls Of with what it caught: a value becomes an unanswered
 * PlatformAnswer, and nothing makes Read rethrow.
 */
#include "modules/administration/services/PlatformRequestFailure.h"

#include "base/Exceptions.h"
#include "base/JsonException.h"
#include "base/http/HttpMessages.h"
#include "platform-client/HttpStatusException.h"

namespace modules::administration {
namespace {

// The kind of request error, never its message: the message is the network library's wording.
std::string NoAnswer(base::http::HttpRequestError error) {
  // Kinds without a sentence of their own share the plain "No answer."
  switch (error) {
    case base::http::HttpRequestError::NameResolutionError:
      return "No answer: address not found.";
    case base::http::HttpRequestError::ConnectionError:
      return "No answer: connection refused.";
    case base::http::HttpRequestError::SecureConnectionError:
      return "No answer: secure connection failed.";
    default:
      return "No answer.";
  }
}

// The HTTP client ends a request that outlives its time-out as a cancellation carrying a
// TimeoutException; the caller's own cancellation carries none.
bool IsTimeout(const base::OperationCanceledException& canceled) {
  // Rethrowing a null exception pointer is undefined, so a cancellation without an inner exception
  // must leave first.
  if (!canceled.InnerException()) return false;
  try {
    std::rethrow_exception(canceled.InnerException());
  } catch (const base::TimeoutException&) {
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

// The pointer must hold an exception, since the type is found by rethrowing it and seeing which
// handler takes it.
std::optional<PlatformRequestFailure> PlatformRequestFailure::Of(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const platform_client::HttpStatusException& e) {
    if (e.StatusCode() == 401)
      return PlatformRequestFailure{PlatformReach::SignedOut, "Needs a signed-in account (401)."};
    if (e.StatusCode() == 403)
      return PlatformRequestFailure{PlatformReach::Refused, "Refused this account (403)."};
    // A 503 reads "The platform answered 503: " followed by the exception's message.
    return PlatformRequestFailure{
        PlatformReach::Failed,
        "The platform answered " + std::to_string(e.StatusCode()) + ": " + e.Message()};
  } catch (const base::http::HttpRequestException& e) {
    return PlatformRequestFailure{PlatformReach::Unreachable, NoAnswer(e.RequestError())};
  } catch (const base::OperationCanceledException& e) {
    // A cancellation that is no time-out leaves this handler without returning and reaches the
    // empty result at the end, so the caller's own cancellation goes on to the caller.
    if (IsTimeout(e)) return PlatformRequestFailure{PlatformReach::Unreachable, "No answer: timed out."};
  } catch (const base::JsonException& e) {
    return PlatformRequestFailure{PlatformReach::Failed,
                                  "The platform's answer could not be read: " + e.Message()};
  } catch (...) {
  }
  return std::nullopt;
}

}  // namespace modules::administration
