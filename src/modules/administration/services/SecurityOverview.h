#pragma once

#include <string>

#include "modules/administration/contracts/GraphConsent.h"
#include "modules/administration/contracts/PlatformAnswer.h"
#include "modules/administration/contracts/SecurityState.h"

namespace modules::administration {

// The security configuration and the Graph consent as the platform answered them, answered or not.
struct SecurityOverview {
  PlatformAnswer<SecurityState> Config;
  PlatformAnswer<GraphConsent> Consent;

  // "Enforcement on · Graph consent granted"; an unanswered half is "unknown".
  std::string Summary() const;

  bool operator==(const SecurityOverview&) const = default;
  std::string ToString() const;
};

}  // namespace modules::administration
