#pragma once

#include <optional>

#include "modules/administration/contracts/SessionState.h"
#include "modules/administration/screens/SessionPage.h"

namespace modules::administration {

// Shown in place of every page but Settings while the edition is known and the account may not
// administer: signed out, or signed in without Tenant Admin.
class LockedPage : public SessionPage {
 public:
  LockedPage();

  void Show(const std::optional<SessionState>& state);
};

}  // namespace modules::administration
