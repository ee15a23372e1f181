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
  app.Zones = std::make_shared<ZonesPage>(uc.Zones, uc.ZoneCommands);
  registry.Table().Add("Zones", app.Zones);
  registry.LoadsWithModule(app.Zones);
  app.Zones->EditorRequested.Subscribe([&registry](const std::optional<Zone>& zone) {
    const HaulvaneUseCases& uc = registry.Ports();
    if (!uc.Zones) return;
    registry.OpenEditor(
        [&] { return std::make_shared<ZoneEditorPage>(uc.Zones, zone, uc.Cities, uc.Map, uc.ZoneCommands); },
        registry.App().Zones, HaulvaneRegistry::Requery(registry.App().Zones));
  });
}

}  // namespace modules::haulvane
