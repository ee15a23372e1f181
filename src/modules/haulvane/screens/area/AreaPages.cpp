/*
 * Builds the two area pages from the registry's ports, stores them in the composed app and puts
 * them under their rail rows. The cities list joins the module's load through AddList, while the
 * service area page is only given a reload for its row.
 */
#include "modules/haulvane/screens/area/AreaPages.h"

#include "modules/haulvane/screens/HaulvaneHostedModule.h"
#include "modules/haulvane/screens/HaulvaneRegistry.h"
#include "modules/haulvane/screens/area/CitiesPage.h"
#include "modules/haulvane/screens/area/ServiceAreaPage.h"
#include "modules/haulvane/screens/map/MapPage.h"
#include "modules/haulvane/services/HaulvaneUseCases.h"

namespace modules::haulvane {

void RegisterAreaPages(HaulvaneRegistry& registry) {
  HaulvaneApp& app = registry.App();
  const HaulvaneUseCases& uc = registry.Ports();
  app.Cities =
      registry.AddList("Cities", std::make_shared<CitiesPage>(uc.Cities, uc.CityCommands, uc.ServiceArea,
                                                              uc.ServiceAreaCommands, uc.AreaCities));
  // The event carries a rail label; the registry is captured by reference and must outlive the
  // page's events.
  app.Cities->NavigateRequested.Subscribe([&registry](const std::string& to) { registry.Select(to); });

  // The map, owned and shown by the service area page.
  auto map = std::make_shared<MapPage>(uc.Map, registry.MapTiles());
  // The page receives the map here, and no rail row is added for it.
  app.ServiceArea = std::make_shared<ServiceAreaPage>(map, uc.ServiceArea, uc.Places, uc.ServiceAreaCommands,
                                                      uc.AreaCities, uc.PlaceCommands);
  registry.Table().Add("Service area", app.ServiceArea, HaulvaneRegistry::Requery(app.ServiceArea));
}

}  // namespace modules::haulvane
