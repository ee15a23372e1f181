/*
 * Declares the reads of the security configuration and Graph consent, and the write that switches
 * enforcement, each completing with a PlatformAnswer that callers check before using its value.
 */
#pragma once

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "modules/administration/contracts/Done.h"
#include "modules/administration/contracts/GraphConsent.h"
#include "modules/administration/contracts/PlatformAnswer.h"
#include "modules/administration/contracts/SecurityState.h"

namespace modules::administration {

// The platform's security configuration, its enforcement switch and the Graph consent.
class ISecurityAdmin {
 public:
  virtual ~ISecurityAdmin() = default;
  virtual base::Task<PlatformAnswer<SecurityState>> ReadAsync(base::CancellationToken cancellation = {}) = 0;
  // Done carries no state, so a caller that needs the configuration after the switch calls
  // ReadAsync again.
  virtual base::Task<PlatformAnswer<Done>> SetEnforcementAsync(bool enforcement,
                                                               base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<PlatformAnswer<GraphConsent>> ReadGraphConsentAsync(
      base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::administration
