#pragma once

#include <optional>
#include <string>

#include "base/CancellationToken.h"
#include "base/Task.h"

namespace host {

// Anything that can hand out an access token for outgoing calls.
class IAccessTokenSource {
 public:
  virtual ~IAccessTokenSource() = default;
  // The access token, or nothing when no one is signed in or the token cannot be had.
  virtual base::Task<std::optional<std::string>> GetAccessTokenAsync(
      base::CancellationToken cancellation) = 0;
};

}  // namespace host
