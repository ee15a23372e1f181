/*
 * Adds the "Settings" row to the module's table with a StubPage of fixed text, so it needs none of
 * the registry's ports and reads no setting.
 */
#include "modules/haulvane/screens/settings/SettingsPages.h"

#include "modules/haulvane/screens/HaulvaneRegistry.h"
#include "modules/haulvane/screens/shell/StubPage.h"

namespace modules::haulvane {

void RegisterSettingsPages(HaulvaneRegistry& registry) {
  registry.Table().Add(
      "Settings",
      std::make_shared<StubPage>(
          "Settings",
          "This module's own settings, contributed to the host's settings surface rather than drawn here. "
          "The "
          "ledger Billing posts to is the first of them; a host that mounts its surface puts it behind this "
          "row."));
}

}  // namespace modules::haulvane
