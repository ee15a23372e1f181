#pragma once

#include <memory>
#include <utility>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "modules/administration/contracts/ISecurityAdmin.h"
#include "modules/administration/services/SecurityOverview.h"

namespace modules::administration {

// Behind the security page: reads the configuration and the Graph consent as one overview and switches
// enforcement. Only the caller's cancellation faults its tasks.
class SecurityService {
 public:
  explicit SecurityService(std::shared_ptr<ISecurityAdmin> security);

  // The configuration, then the consent.
  base::Task<SecurityOverview> ReadAsync(base::CancellationToken cancellation = {});
  // The write's answer, and the overview read again after it whatever the answer, so the page shows
  // what the platform holds after the attempt.
  base::Task<std::pair<PlatformAnswer<Done>, SecurityOverview>> SetEnforcementAsync(
      bool enforcement, base::CancellationToken cancellation = {});

 private:
  std::shared_ptr<ISecurityAdmin> security_;
};

}  // namespace modules::administration
