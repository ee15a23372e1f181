#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Exceptions.h"

namespace base::http {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// The first value of header `name` (matched without regard to case), or nothing.
std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name);

struct HttpRequestMessage {
  std::string Method = "GET";
  // Absolute, or relative to the client's base address.
  std::string RequestUri;
  HttpHeaders Headers;
  // The body; sent only when Method allows one or the body is not empty.
  std::string Content;
  // The Content-Type header of the body, or empty for none.
  std::string ContentType;
  // The most bytes of the answer's body this request reads; a longer answer stops the transfer and fails
  // it as ContentTooLarge. 0 takes the sending client's limit (HttpClient::MaxResponseContentSize).
  std::size_t MaxResponseContentSize = 0;
};

struct HttpResponseMessage {
  int StatusCode = 0;
  std::string ReasonPhrase;
  // Response headers in the order received, from the final response only.
  HttpHeaders Headers;
  std::string Content;

  bool IsSuccessStatusCode() const { return StatusCode >= 200 && StatusCode <= 299; }
  std::optional<std::string> Header(std::string_view name) const { return FindHeader(Headers, name); }
};

// Why a request got no answer, for callers that explain it without parsing the message.
// ContentTooLarge: the answer's body ran past the request's MaxResponseContentSize.
// The most bytes of response headers the network library reads before it fails the transfer.
inline constexpr std::size_t MaxResponseHeaderBytes = std::size_t{300} << 10;

enum class HttpRequestError {
  Unknown,
  NameResolutionError,
  ConnectionError,
  SecureConnectionError,
  ContentTooLarge,
  // The server answered, but its header section passed MaxResponseHeaderBytes.
  HeadersTooLarge
};

// A request that could not be completed at the network level: connection refused, name not resolved,
// TLS failure, a broken transfer.
class HttpRequestException : public Exception {
 public:
  explicit HttpRequestException(std::string message, std::exception_ptr inner = nullptr,
                                HttpRequestError error = HttpRequestError::Unknown)
      : Exception(std::move(message), std::move(inner)), error_(error) {}
  HttpRequestError RequestError() const { return error_; }
  QX_EXCEPTION_NAMES(HttpRequestException, "System.Net.Http.HttpRequestException")

 private:
  HttpRequestError error_;
};

}  // namespace base::http
