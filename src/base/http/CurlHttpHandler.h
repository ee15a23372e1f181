#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/http/HttpMessageHandler.h"

namespace base::http {
namespace curl {
struct Lane;
struct LaneGroup;
}  // namespace curl

// Sends requests over the network with libcurl. Transfers share the handler's multi handles, so
// connections are kept alive and reused between requests; a request is sent from the calling thread and
// its answer is awaited on the thread pool, or read by the caller itself when it blocks on the request.
// TLS certificates are always verified.
class CurlHttpHandler : public HttpMessageHandler {
 public:
  struct Options {
    // A file of trusted certificates used instead of the system's (tests hand in their own CA).
    std::string CaInfo;
  };

  CurlHttpHandler();
  explicit CurlHttpHandler(Options options);
  ~CurlHttpHandler() override;
  CurlHttpHandler(const CurlHttpHandler&) = delete;
  CurlHttpHandler& operator=(const CurlHttpHandler&) = delete;

  Task<HttpResponseMessage> SendAsync(HttpRequestMessage request, CancellationToken cancellation) override;

 private:
  std::vector<std::shared_ptr<curl::LaneGroup>> groups_;
  // Owned by the groups.
  std::vector<curl::Lane*> lanes_;
};

}  // namespace base::http
