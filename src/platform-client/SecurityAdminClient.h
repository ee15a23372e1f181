#pragma once

#include <memory>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/http/HttpClient.h"
#include "platform-client/IdentityRecords.h"

namespace platform_client {

// Reads the platform's environments and switches its security enforcement. Paths resolve against
// the HTTP client's base address, which the host sets to the platform address.
class SecurityAdminClient {
 public:
  explicit SecurityAdminClient(std::shared_ptr<base::http::HttpClient> http);

  // GET "environments"; a JSON null answer is an empty list. A failing status throws
  // HttpStatusException; no answer throws the HTTP client's HttpRequestException.
  base::Task<std::vector<EnvironmentSummary>> ListEnvironmentsAsync(
      base::CancellationToken cancellation = {}) const;
  // PUT "security/config" with {"enforcement":<enforcement>}; the answer's body is not read.
  base::Task<> SetEnforcementAsync(bool enforcement, base::CancellationToken cancellation = {}) const;

 private:
  std::shared_ptr<base::http::HttpClient> http_;
};

}  // namespace platform_client
