/*
 * Adds the zones list page to the registry and registers how the editor for a zone is made. The
 * ports for both come from the registry's bundle.
 */
#include "modules/haulvane/screens/zones/ZonePages.h"

#include "modules/haulvane/screens/HaulvaneHostedModule.h"
#include "modules/haulvane/screens/HaulvaneRegistry.h"
#include "modules/haulvane/screens/zones/ZoneEditorPage.h"
#include "modules/haulvane/screens/zones/ZonesPage.h"
#include "modules/haulvane/services/HaulvaneUseCases.h"

namespace modules::haulvane {

void RegisterZonePages(HaulvaneRegistry& registry) {
  HaulvaneApp& app = registry.App();
  const HaulvaneUseCases& uc = registry.Ports();
  app.Zones = registry.AddList("Zones", std::make_shared<ZonesPage>(uc.Zones, uc.ZoneCommands));
  // The callback keeps a reference to the port bundle, so the bundle must outlive it; without zone
  // queries it yields no editor.
  registry.EditsInPlace(app.Zones, [&uc](const std::optional<Zone>& zone) {
    return uc.Zones ? std::make_shared<ZoneEditorPage>(uc.Zones, zone, uc.Cities, uc.Map, uc.ZoneCommands)
                    : nullptr;
  });
}

}  // namespace modules::haulvane
