#include "base/http/curl/Transfer.h"

#include <optional>
#include <string>
#include <string_view>

#include "base/http/CurlRequestError.h"
#include "base/http/Uri.h"
#include "base/http/curl/CurlLibrary.h"
#include "base/http/curl/EasyHandles.h"

namespace base::http::curl {
namespace {

// Any return other than the size given stops the transfer.
constexpr size_t StopTransfer = 0;

// "64 MB", "512 KB" or "100 bytes".
std::string BodyLimitText(size_t bytes) {
  if (bytes >= (size_t{1} << 20) && bytes % (size_t{1} << 20) == 0)
    return std::to_string(bytes >> 20) + " MB";
  if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes >> 10) + " KB";
  return std::to_string(bytes) + " bytes";
}

// A body longer than the request allows stops at the limit, so memory stays near it whatever the peer
// sends; a failure to store a piece is kept for the caller, never thrown into curl.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const size_t length = size * count;
  std::string& content = transfer->response.Content;
  const size_t limit = transfer->request.MaxResponseContentSize;
  if (limit != 0 && (length > limit || content.size() > limit - length)) {
    transfer->tooLarge = true;
    return StopTransfer;
  }
  try {
    content.append(data, length);
  } catch (...) {
    transfer->callbackError = std::current_exception();
    return StopTransfer;
  }
  return length;
}

void CollectHeaderLine(Transfer* transfer, std::string_view line);

}  // namespace

std::exception_ptr TransferFailure(const Transfer& t) {
  if (t.tooLarge) {
    auto uri = Uri::TryParse(t.request.RequestUri);
    const std::string host = uri ? uri->Authority() : std::string("The server");
    return std::make_exception_ptr(HttpRequestException(
        host + " answered with more than " + BodyLimitText(t.request.MaxResponseContentSize) +
            ", the most this request reads; the transfer was stopped.",
        nullptr, HttpRequestError::ContentTooLarge));
  }
  if (t.callbackError) return t.callbackError;
  std::string detail = t.error[0] ? std::string(t.error) : std::string(Curl().EasyStrerror(t.result));
  return std::make_exception_ptr(HttpRequestException(detail, nullptr, CurlRequestError(t.result, detail)));
}

size_t CollectHeader(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  try {
    CollectHeaderLine(transfer, std::string_view(data, size * count));
  } catch (...) {
    transfer->callbackError = std::current_exception();
    return StopTransfer;
  }
  return size * count;
}

namespace {

void CollectHeaderLine(Transfer* transfer, std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
  if (line.starts_with("HTTP/")) {
    // A new response begins (after a redirect or an interim 100): only the final one's headers count.
    transfer->response.Headers.clear();
    // Room for a usual answer's headers at once, rather than growing one header at a time.
    transfer->response.Headers.reserve(8);
    auto firstSpace = line.find(' ');
    auto secondSpace = firstSpace == std::string_view::npos ? firstSpace : line.find(' ', firstSpace + 1);
    transfer->response.ReasonPhrase =
        secondSpace == std::string_view::npos ? std::string() : std::string(line.substr(secondSpace + 1));
  } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    transfer->response.Headers.emplace_back(std::string(line.substr(0, colon)), std::string(value));
  }
}

}  // namespace

Transfer::~Transfer() {
  if (headers) Curl().SlistFreeAll(headers);
  if (easy) handles->Return(easy);
  if (load) --*load;
}

// The options every request of a handler shares, set once on a new handle.
void ConfigureShared(CURL* e, const CurlHttpHandler::Options& options) {
  Curl().EasySetopt(e, CURLOPT_NOSIGNAL, 1L);
  Curl().EasySetopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  Curl().EasySetopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  Curl().EasySetopt(e, CURLOPT_MAXREDIRS, 50L);
  Curl().EasySetopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  Curl().EasySetopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!options.CaInfo.empty()) Curl().EasySetopt(e, CURLOPT_CAINFO, options.CaInfo.c_str());
  Curl().EasySetopt(e, CURLOPT_TCP_KEEPALIVE, 1L);
  Curl().EasySetopt(e, CURLOPT_WRITEFUNCTION, OnBody);
  Curl().EasySetopt(e, CURLOPT_HEADERFUNCTION, CollectHeader);
}

// Sets every option one request may change, whatever the request before it on this handle set.
void Configure(Transfer& t) {
  CURL* e = t.easy;
  const auto& r = t.request;
  Curl().EasySetopt(e, CURLOPT_URL, r.RequestUri.c_str());
  const std::optional<Uri> address = Uri::TryParse(r.RequestUri);
  // Like browsers, never follow a secure request to a plain address; anything not plainly an http
  // address is held to https redirects.
  const bool plain = address && address->Scheme == "http";
  Curl().EasySetopt(e, CURLOPT_REDIR_PROTOCOLS_STR, plain ? "http,https" : "https");
  // A key may travel in clear to this machine only, and the same test keeps every proxy out of such a
  // request, whatever the environment names: a proxy would receive it in clear. Elsewhere the
  // environment's proxy and no_proxy hold.
  Curl().EasySetopt(e, CURLOPT_NOPROXY, address && address->IsLoopback() ? "*" : nullptr);
  Curl().EasySetopt(e, CURLOPT_ERRORBUFFER, t.error);
  Curl().EasySetopt(e, CURLOPT_WRITEDATA, &t);
  Curl().EasySetopt(e, CURLOPT_HEADERDATA, &t);
  Curl().EasySetopt(e, CURLOPT_PRIVATE, &t);

  Curl().EasySetopt(e, CURLOPT_CUSTOMREQUEST, nullptr);
  if (r.Method == "GET") {
    // Also turns off a HEAD before it.
    Curl().EasySetopt(e, CURLOPT_HTTPGET, 1L);
  } else if (r.Method == "HEAD") {
    Curl().EasySetopt(e, CURLOPT_NOBODY, 1L);
  } else {
    Curl().EasySetopt(e, CURLOPT_NOBODY, 0L);
    Curl().EasySetopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.Content.size()));
    Curl().EasySetopt(e, CURLOPT_POSTFIELDS, r.Content.data());
    if (r.Method != "POST") Curl().EasySetopt(e, CURLOPT_CUSTOMREQUEST, r.Method.c_str());
  }
  // curl would otherwise add "Expect: 100-continue" to larger bodies and wait for it.
  t.headers = Curl().SlistAppend(t.headers, "Expect:");
  if (!r.ContentType.empty())
    t.headers = Curl().SlistAppend(t.headers, ("Content-Type: " + r.ContentType).c_str());
  else if (r.Method != "GET" && r.Method != "HEAD")
    t.headers = Curl().SlistAppend(t.headers, "Content-Type:");
  for (const auto& [name, value] : r.Headers)
    t.headers = Curl().SlistAppend(t.headers, (name + ": " + value).c_str());
  Curl().EasySetopt(e, CURLOPT_HTTPHEADER, t.headers);
}

}  // namespace base::http::curl
