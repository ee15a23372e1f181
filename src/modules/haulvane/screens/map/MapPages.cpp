/*
 * Creates the app's one BladeMiniMaps over the map port and attaches it to the place, terminal and
 * city views, all with the same track and dispatcher.
 */
#include "modules/haulvane/screens/map/MapPages.h"

#include "modules/haulvane/screens/HaulvaneHostedModule.h"
#include "modules/haulvane/screens/HaulvaneRegistry.h"
#include "modules/haulvane/screens/area/CitiesPage.h"
#include "modules/haulvane/screens/map/BladeMiniMaps.h"
#include "modules/haulvane/screens/places/PlacesPage.h"
#include "modules/haulvane/screens/terminals/TerminalsPage.h"
#include "modules/haulvane/services/HaulvaneUseCases.h"

namespace modules::haulvane {

void RegisterMapPages(HaulvaneRegistry& registry) {
  HaulvaneApp& app = registry.App();
  // Must be set before the Attach calls, which go through it; the three pages are dereferenced, so
  // they must exist by now.
  app.MiniMaps = std::make_shared<BladeMiniMaps>(registry.Ports().Map);
  const auto& track = registry.Table().Track();
  app.MiniMaps->Attach(app.Places->View(), track, registry.Dispatcher());
  app.MiniMaps->Attach(app.Terminals->View(), track, registry.Dispatcher());
  app.MiniMaps->Attach(app.Cities->View(), track, registry.Dispatcher());
}

}  // namespace modules::haulvane
