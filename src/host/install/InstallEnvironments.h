#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "host/install/InstallConnection.h"

namespace base::http {
class HttpClient;
}

namespace host {

// The environments an install offers, from its API.
class InstallEnvironments {
 public:
  // The valid names in the answer's order, trimmed and without repeats; nothing when the install has
  // no API address (or one that may not receive the token: not https, nor http to this machine), or
  // when the answer cannot be used.
  static base::Task<std::optional<std::vector<std::string>>> ListAsync(
      std::shared_ptr<base::http::HttpClient> http, std::optional<InstallConnection> connection,
      std::string token, base::CancellationToken cancellation = {});
};

}  // namespace host
