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
  app.Cities = std::make_shared<CitiesPage>(uc.Cities, uc.CityCommands, uc.ServiceArea,
                                            uc.ServiceAreaCommands, uc.AreaCities);
  // SetUi until the page's own port names it SetDispatcher; the table refuses it until then.
  app.Cities->SetUi(registry.Dispatcher());
  app.Cities->Working.Subscribe(registry.Table().Track());
  registry.Table().RouteTo("Cities", app.Cities);
  registry.LoadsWithModule(app.Cities);
  app.Cities->NavigateRequested.Subscribe([&registry](const std::string& to) { registry.Select(to); });

  // The map, owned and shown by the service area page.
  auto map = std::make_shared<MapPage>(uc.Map, registry.MapTiles());
  app.ServiceArea = std::make_shared<ServiceAreaPage>(map, uc.ServiceArea, uc.Places, uc.ServiceAreaCommands,
                                                      uc.AreaCities, uc.PlaceCommands);
  registry.Table().Add("Service area", app.ServiceArea, HaulvaneRegistry::Requery(app.ServiceArea));
}

}  // namespace modules::haulvane
