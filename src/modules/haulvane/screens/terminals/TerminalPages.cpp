/*
 * Wires the terminals list into the registry and connects it to its neighbours: the ports list
 * reads its rows, the editor opens from it, and its appointments request focuses and selects the
 * appointments board. The Places page must exist before this runs, while the appointments page is
 * looked up only when a request arrives.
 */
#include "modules/haulvane/screens/terminals/TerminalPages.h"

#include "modules/haulvane/screens/HaulvaneHostedModule.h"
#include "modules/haulvane/screens/HaulvaneRegistry.h"
#include "modules/haulvane/screens/boards/AppointmentsPage.h"
#include "modules/haulvane/screens/places/PlacesPage.h"
#include "modules/haulvane/screens/terminals/TerminalEditorPage.h"
#include "modules/haulvane/screens/terminals/TerminalsPage.h"
#include "modules/haulvane/services/HaulvaneUseCases.h"

namespace modules::haulvane {

void RegisterTerminalPages(HaulvaneRegistry& registry) {
  HaulvaneApp& app = registry.App();
  const HaulvaneUseCases& uc = registry.Ports();
  app.Terminals =
      registry.AddList("Terminals", std::make_shared<TerminalsPage>(uc.Terminals, uc.TerminalCommands));
  // The ports list shows the terminals at each port as this list last read them.
  app.Places->SetTerminalRows([terminals = std::weak_ptr<TerminalsPage>(app.Terminals)] {
    // The weak pointer keeps the ports list from owning this page; once the page is gone, the
    // ports list gets no rows.
    const auto page = terminals.lock();
    return page ? page->Rows() : PlacesPage::TerminalRows{};
  });
  // The lambda holds uc by reference, so the registry's ports must outlive it.
  registry.EditsInPlace(app.Terminals, [&uc](const std::optional<Terminal>& terminal) {
    return uc.Terminals ? std::make_shared<TerminalEditorPage>(uc.Terminals, terminal, uc.TerminalCommands)
                        : nullptr;
  });
  app.Terminals->AppointmentsRequested.Subscribe([&registry](const std::string& terminalId) {
    registry.App().Appointments->SetFocusTerminal(terminalId);
    registry.Select("Appointments");
  });
}

}  // namespace modules::haulvane
