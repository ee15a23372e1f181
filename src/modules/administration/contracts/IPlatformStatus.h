#pragma once

#include <optional>
#include <string>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "modules/administration/contracts/AdministrationEdition.h"
#include "modules/administration/contracts/PlatformAnswer.h"
#include "modules/administration/contracts/SignedInAccount.h"

namespace modules::administration {

// Which edition the platform runs and who is signed in. A failed request completes as an unanswered
// answer; only the caller's cancellation faults the task.
class IPlatformStatus {
 public:
  virtual ~IPlatformStatus() = default;
  // The platform's base address, or null when no platform is bound.
  virtual std::optional<std::string> Address() const = 0;
  virtual base::Task<PlatformAnswer<AdministrationEdition>> ReadEditionAsync(
      base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<PlatformAnswer<SignedInAccount>> ReadAccountAsync(
      base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::administration
