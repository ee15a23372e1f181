#include "modules/haulvane/screens/parties/PartyPages.h"

#include "modules/haulvane/screens/HaulvaneHostedModule.h"
#include "modules/haulvane/screens/HaulvaneRegistry.h"
#include "modules/haulvane/screens/parties/DriverEditorPage.h"
#include "modules/haulvane/screens/parties/DriversPage.h"
#include "modules/haulvane/screens/parties/ShippingLineEditorPage.h"
#include "modules/haulvane/screens/parties/ShippingLinesPage.h"
#include "modules/haulvane/services/HaulvaneUseCases.h"

namespace modules::haulvane {

void RegisterPartyPages(HaulvaneRegistry& registry) {
  HaulvaneApp& app = registry.App();
  const HaulvaneUseCases& uc = registry.Ports();
  app.ShippingLines = std::make_shared<ShippingLinesPage>(uc.ShippingLines, uc.ShippingLineCommands);
  registry.Table().Add("Shipping lines", app.ShippingLines);
  registry.LoadsWithModule(app.ShippingLines);
  app.ShippingLines->EditorRequested.Subscribe([&registry](const std::optional<ShippingLineRow>& row) {
    const HaulvaneUseCases& uc = registry.Ports();
    if (!uc.ShippingLines) return;
    registry.OpenEditor(
        [&] {
          return std::make_shared<ShippingLineEditorPage>(uc.ShippingLines, row, uc.ShippingLineCommands);
        },
        registry.App().ShippingLines, HaulvaneRegistry::Requery(registry.App().ShippingLines));
  });

  app.Drivers = std::make_shared<DriversPage>(uc.Drivers, uc.DriverCommands);
  registry.Table().Add("Drivers", app.Drivers);
  registry.LoadsWithModule(app.Drivers);
  app.Drivers->EditorRequested.Subscribe([&registry](const std::optional<DriverRow>& row, bool subcontract) {
    const HaulvaneUseCases& uc = registry.Ports();
    if (!uc.Drivers) return;
    registry.OpenEditor(
        [&] { return std::make_shared<DriverEditorPage>(uc.Drivers, row, subcontract, uc.DriverCommands); },
        registry.App().Drivers, HaulvaneRegistry::Requery(registry.App().Drivers));
  });
}

}  // namespace modules::haulvane
