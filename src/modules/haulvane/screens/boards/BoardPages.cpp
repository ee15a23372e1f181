/*
 * Builds the appointments, dispatch and yard boards from the use-case ports, stores them on the
 * app object and enters them in the page table with a requery callback for the same page. The app
 * member is set before the table entry, because the entry and its callback are made from it. The
 * three pages share one status line.
 */
#include "modules/haulvane/screens/boards/BoardPages.h"

#include "modules/haulvane/screens/HaulvaneHostedModule.h"
#include "modules/haulvane/screens/HaulvaneRegistry.h"
#include "modules/haulvane/screens/boards/AppointmentsPage.h"
#include "modules/haulvane/screens/boards/DispatchPage.h"
#include "modules/haulvane/screens/boards/YardPage.h"
#include "modules/haulvane/screens/network/YardsPage.h"
#include "modules/haulvane/services/HaulvaneUseCases.h"

namespace modules::haulvane {

void RegisterBoardPages(HaulvaneRegistry& registry) {
  HaulvaneApp& app = registry.App();
  const HaulvaneUseCases& uc = registry.Ports();
  markup::PageTable& table = registry.Table();
  app.Appointments =
      std::make_shared<AppointmentsPage>(uc.Appointments, uc.AppointmentCommands, uc.AppointmentBoard);
  table.Add("Appointments", app.Appointments, HaulvaneRegistry::Requery(app.Appointments));
  app.Appointments->SetStatusLine(uc.StatusLine);

  app.Dispatch = std::make_shared<DispatchPage>(uc.Dispatch, uc.DispatchCommands, uc.DispatchBoard);
  table.Add("Dispatch", app.Dispatch, HaulvaneRegistry::Requery(app.Dispatch));
  app.Dispatch->SetStatusLine(uc.StatusLine);

  app.Yard = std::make_shared<YardPage>(uc.Yard);
  table.Add("Yard", app.Yard, HaulvaneRegistry::Requery(app.Yard));
  app.Yard->SetStatusLine(uc.StatusLine);
  // The registry is captured by reference, so it has to outlive this event. Yards is looked up
  // when the event fires, so that page may be created after this one.
  app.Yard->YardsRequested.Subscribe([&registry] {
    registry.Show(registry.App().Yards);
    registry.Track(registry.App().Yards->RequeryAsync());
  });

  registry.LoadsWithModule(app.Dispatch);
  registry.LoadsWithModule(app.Appointments);
  registry.LoadsWithModule(app.Yard);
}

}  // namespace modules::haulvane
