/*
 * Registers the shipping lines list and the drivers list and ties an editor factory to each.
 * AddList comes first, since the handle it returns is kept in the app and then tells EditsInPlace
 * which list the factory belongs to.
 */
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
  app.ShippingLines = registry.AddList(
      "Shipping lines", std::make_shared<ShippingLinesPage>(uc.ShippingLines, uc.ShippingLineCommands));
  registry.EditsInPlace(app.ShippingLines, [&uc](const std::optional<ShippingLineRow>& row) {
    // The factory holds the ports by reference, so they must outlive it. Without the query port it
    // returns null and there is no editor; a null command port is still passed on to the page.
    return uc.ShippingLines
               ? std::make_shared<ShippingLineEditorPage>(uc.ShippingLines, row, uc.ShippingLineCommands)
               : nullptr;
  });

  app.Drivers = registry.AddList("Drivers", std::make_shared<DriversPage>(uc.Drivers, uc.DriverCommands));
  registry.EditsInPlace(app.Drivers, [&uc](const std::optional<DriverRow>& row, bool subcontract) {
    return uc.Drivers ? std::make_shared<DriverEditorPage>(uc.Drivers, row, subcontract, uc.DriverCommands)
                      : nullptr;
  });
}

}  // namespace modules::haulvane
