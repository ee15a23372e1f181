/*
 * Posts a relay call as JSON and turns the response, or the failure to get one, into a RelayReply.
 * SendAsync builds the message with Request, reads the body with ReadReply and passes any fault
 * through Reconcile. An exception on that path goes to Unreachable, which either words a fault for
 * the user or returns nothing, and then SendAsync rethrows it. The helpers share Install, so the
 * messages name the install in the same way.
 */
#include "application/relay/HttpRelayTransport.h"

#include <new>

#include "application/relay/RelayJson.h"
#include "application/relay/RelayVersion.h"
#include "base/JsonException.h"
#include "base/NumberFormat.h"
#include "base/Utf16.h"
#include "base/http/Uri.h"

namespace application {

using base::http::HttpResponseMessage;

namespace {

// "The install at <authority>", or "The install" without a base address.
std::string Install(const base::http::HttpClient& client) {
  // A base address that does not parse gives the short form too.
  if (const auto& address = client.BaseAddress())
    if (auto uri = base::http::Uri::TryParse(*address)) return "The install at " + uri->Authority();
  return "The install";
}

// "128 MB", or the bytes when not whole megabytes.
std::string ReplyLimitText(std::size_t bytes) {
  // 134217728 is 128 times 1048576 and gives "128 MB"; 1500000 leaves a remainder and gives
  // "1500000 bytes".
  if (bytes % (std::size_t{1} << 20) == 0) return std::to_string(bytes >> 20) + " MB";
  return std::to_string(bytes) + " bytes";
}

// Used when the body supplied no usable reply. ReadReply compares the result with "unreachable" to
// choose its gateway sentence, so that code must stay the same in both places.
std::string CodeOf(int status) {
  switch (status) {
    case 400:
      return "bad_request";
    case 401:
      return "unauthorized";
    case 403:
      return "forbidden";
    case 404:
      return "unknown_method";
    case 502:
    case 504:
      return "unreachable";
    case 503:
      return "unavailable";
    default:
      return "failed";
  }
}

base::http::HttpRequestMessage Request(const std::string& prefix, const RelayCall& call,
                                       const std::string& path, std::size_t maxReply) {
  base::http::HttpRequestMessage request;
  // The limit travels with the request; exceeding it is expected back as the ContentTooLarge error
  // that Unreachable words with the same maxReply_.
  request.MaxResponseContentSize = maxReply;
  request.Method = "POST";
  request.RequestUri = prefix + path;
  request.Content = RelayJson::Write(call);
  request.ContentType = "application/json";
  return request;
}

// An install's own sentence, cut where it would crowd out everything else on the page. The limit
// counts characters: a sentence of fewer bytes than the limit is always short enough, one of more
// bytes may still be.
void CutFaultMessage(std::string& message) {
  if (message.size() <= static_cast<std::size_t>(HttpRelayTransport::MaxFaultMessage)) return;
  if (base::Utf16Length(message) <= HttpRelayTransport::MaxFaultMessage) return;
  // The limit counts UTF-16 units while the string holds UTF-8 bytes, so the index is converted
  // before the cut. The ellipsis comes on top of the limit: 2500 ASCII letters become 2000 and the
  // mark.
  message.resize(base::Utf16IndexToUtf8Offset(message, HttpRelayTransport::MaxFaultMessage));
  message += "…";
}

// Throws JsonException for a body that is neither empty nor a reply document.
RelayReply ReadReply(const base::http::HttpClient& client, const HttpResponseMessage& response) {
  if (!response.Content.empty()) {
    std::optional<RelayReply> reply = RelayJson::ReadReply(response.Content);
    if (reply && reply->Fault) CutFaultMessage(reply->Fault->Message);
    // A failure reply is kept whatever the HTTP status, since it says more than the status does. A
    // success reply counts only with a success status; one sent with HTTP 500 is dropped and
    // becomes a "failed" fault below. An empty body with HTTP 200 also ends as "failed".
    if (reply && (reply->IsFailure() || response.IsSuccessStatusCode())) return std::move(*reply);
  }
  std::string code = CodeOf(response.StatusCode);
  std::string status = std::to_string(response.StatusCode);
  std::string message = code == "unreachable" ? Install(client) + " could not be reached (HTTP " + status +
                                                    " from a gateway); try again."
                                              : "The relay answered HTTP " + status + ".";
  return RelayReply::Failed(RelayFault{code, message, std::nullopt, std::nullopt});
}

// Replies without a fault pass unchanged. Faults that ReadReply made from a bare status are
// reconciled as well as those the install sent.
RelayReply Reconcile(RelayReply reply, const RelayCall& call, const HttpResponseMessage& response) {
  if (!reply.Fault) return reply;
  reply.Fault = RelayVersion::Reconcile(*reply.Fault, call, response.Header("Tirsane-Relay-Version"),
                                        RelayVersion::App());
  return reply;
}

}  // namespace

HttpRelayTransport::HttpRelayTransport(std::shared_ptr<base::http::HttpClient> client, std::string prefix)
    : client_(std::move(client)), prefix_(std::move(prefix)) {
  // The other methods use client_ without testing it, so a null must be refused here.
  base::ThrowIfNull(client_, "client");
}

// The call is taken by value because Reconcile needs it after the wait, when a caller's object
// might be gone. The exception is kept and judged after the handler: a fault becomes a failed
// reply, and otherwise the original exception goes on to the caller.
base::Task<RelayReply> HttpRelayTransport::SendAsync(RelayCall call, base::CancellationToken cancellation) {
  std::exception_ptr failure;
  try {
    auto sending = client_->SendAsync(Request(prefix_, call, "call", maxReply_), cancellation);
    HttpResponseMessage response = co_await sending.Take();
    RelayReply reply = ReadReply(*client_, response);
    co_return Reconcile(std::move(reply), call, response);
  } catch (...) {
    failure = std::current_exception();
  }
  if (auto fault = Unreachable(failure, cancellation)) co_return RelayReply::Failed(std::move(*fault));
  std::rethrow_exception(failure);
}

std::string HttpRelayTransport::InstallName() const {
  return Install(*client_);
}

// Rethrows the stored exception to sort it by type. Handlers that finish without returning, such
// as the one for IOException, go on to the general "could not be reached" fault at the end.
std::optional<RelayFault> HttpRelayTransport::Unreachable(const std::exception_ptr& error,
                                                          const base::CancellationToken& cancellation) const {
  try {
    std::rethrow_exception(error);
  } catch (const base::OperationCanceledException&) {
    // Only the caller's own cancel propagates. A cancellation the caller did not ask for is
    // reported as a time-out, and if both happened, the caller's request wins.
    if (cancellation.IsCancellationRequested()) return std::nullopt;
    // The count is divided by 1000 to give seconds, so 2500 becomes 2.5.
    double seconds = static_cast<double>(client_->Timeout().count()) / 1000.0;
    return RelayFault{
        "unreachable",
        Install(*client_) + " did not answer within " + base::Format(seconds, "0.#") + " seconds; try again.",
        std::nullopt, std::nullopt};
  } catch (const base::http::HttpRequestException& failed) {
    if (failed.RequestError() == base::http::HttpRequestError::ContentTooLarge)
      return RelayFault{"failed",
                        Install(*client_) + " sent a reply of more than " + ReplyLimitText(maxReply_) +
                            ", the most a reply may hold; the call was stopped.",
                        std::nullopt, std::nullopt};
    // Request errors of other kinds match neither test and reach the final return.
    if (failed.RequestError() == base::http::HttpRequestError::HeadersTooLarge)
      return RelayFault{"failed",
                        Install(*client_) + " answered with headers of more than " +
                            std::to_string(base::http::MaxResponseHeaderBytes >> 10) + " KB" +
                            ", the most a reply may carry; the call was stopped.",
                        std::nullopt, std::nullopt};
  } catch (const base::JsonException& unread) {
    // Too many values gets its own sentence, because such a body may be well formed; other JSON
    // errors mean that it could not be read as a reply.
    if (unread.ErrorKind() == base::JsonException::Kind::TooLarge)
      return RelayFault{"failed",
                        Install(*client_) + " sent a reply of more than " +
                            std::to_string(RelayJson::MaxReplyValues) +
                            " values, the most a reply may hold; the call was stopped.",
                        std::nullopt, std::nullopt};
    return RelayFault{"failed",
                      Install(*client_) + " sent a reply that is not a relay reply; the call was stopped.",
                      std::nullopt, std::nullopt};
  } catch (const std::bad_alloc&) {
    return RelayFault{
        "failed",
        Install(*client_) + " sent a reply larger than this computer can hold; the call was stopped.",
        std::nullopt, std::nullopt};
  } catch (const base::IOException&) {
  } catch (...) {
    // Exceptions of types not listed above are not worded as relay faults; the empty result makes
    // SendAsync rethrow them.
    return std::nullopt;
  }
  return RelayFault{"unreachable",
                    Install(*client_) + " could not be reached; check the connection and try again.",
                    std::nullopt, std::nullopt};
}

}  // namespace application
