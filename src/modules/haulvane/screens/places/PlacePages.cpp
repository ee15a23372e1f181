/*
 * Puts the list of ports into the module's table and connects it to the editor for one place.
 * Registration builds the page from the registry's ports, stores it in the shared HaulvaneApp and
 * subscribes to its requests for an editor. A request builds a new editor, shows it, and on
 * closing goes back to the list. The handlers hold the registry by reference, so it must outlive
 * the pages that can still raise these events.
 */
#include "modules/haulvane/screens/places/PlacePages.h"

#include <string>
#include <vector>

#include "modules/haulvane/screens/HaulvaneHostedModule.h"
#include "modules/haulvane/screens/HaulvaneRegistry.h"
#include "modules/haulvane/screens/places/PlaceEditorPage.h"
#include "modules/haulvane/screens/places/PlacesPage.h"
#include "modules/haulvane/screens/terminals/TerminalsPage.h"
#include "modules/haulvane/services/HaulvaneUseCases.h"

namespace modules::haulvane {

namespace {

// The names of the listed terminals at the place's port; none for a new place.
std::vector<std::string> TerminalNames(const HaulvaneApp& app, const std::optional<haulvane::Place>& place) {
  std::vector<std::string> names;
  // With a place given, app.Terminals must already be set, since its rows are read here.
  if (place)
    for (const TerminalRow& row : app.Terminals->Rows())
      if (row.Terminal && row.Terminal->PortLocode == place->Locode)
        names.push_back(base::wire::TextOf(row.Terminal->Name));
  return names;
}

void OpenPlaceEditor(HaulvaneRegistry& registry, const std::optional<haulvane::Place>& place) {
  const HaulvaneUseCases& uc = registry.Ports();
  if (!uc.Places) return;
  const HaulvaneApp& app = registry.App();
  auto make = [&] {
    return std::make_shared<PlaceEditorPage>(uc.Places, place, TerminalNames(app, place), uc.PlaceCommands);
  };
  const auto editor = registry.MakeEditor(make);
  if (!editor) return;
  // The ports editor loads before it is shown.
  registry.Track(editor->LoadAsync());
  // The list comes back however the editor was closed; only a reported change costs a new query.
  editor->Closed.Subscribe([&registry](bool changed) {
    registry.Show(registry.App().Places);
    if (changed) registry.Track(registry.App().Places->RequeryAsync());
  });
  registry.Show(editor);
}

}  // namespace

void RegisterPlacePages(HaulvaneRegistry& registry) {
  HaulvaneApp& app = registry.App();
  const HaulvaneUseCases& uc = registry.Ports();
  app.Places = std::make_shared<PlacesPage>(uc.Places, uc.PlaceCommands);
  registry.Table().Add("Ports", app.Places);
  registry.LoadsWithModule(app.Places);
  app.Places->EditorRequested.Subscribe(
      [&registry](const std::optional<haulvane::Place>& place) { OpenPlaceEditor(registry, place); });
}

}  // namespace modules::haulvane
