/*
 * Creates the Today page on the operations port, files it in the registry's table as "Home" with a
 * requery of itself, and turns its navigation requests into registry selections.
 */
#include "modules/haulvane/screens/today/TodayPages.h"

#include "modules/haulvane/screens/HaulvaneHostedModule.h"
#include "modules/haulvane/screens/HaulvaneRegistry.h"
#include "modules/haulvane/screens/today/HaulvaneHomePage.h"
#include "modules/haulvane/services/HaulvaneUseCases.h"

namespace modules::haulvane {

void RegisterTodayPages(HaulvaneRegistry& registry) {
  HaulvaneApp& app = registry.App();
  const HaulvaneUseCases& uc = registry.Ports();
  app.Home = std::make_shared<HaulvaneHomePage>(uc.Operations);
  registry.Table().Add("Home", app.Home, HaulvaneRegistry::Requery(app.Home));
  app.Home->SetStatusLine(uc.StatusLine);
  // The handler keeps a reference to the registry, so the registry must outlive the page's event.
  app.Home->NavigateRequested.Subscribe([&registry](const std::string& to) { registry.Select(to); });
  registry.LoadsWithModule(app.Home);
}

}  // namespace modules::haulvane
