/*
 * Builds the commands by which a screen walk opens the host's own surfaces, each pairing a page
 * and a name with the presses that lead there. A press aims either at a finder, which looks the
 * element up in the scene it is given, or at a text such as a category name. Finders hold no
 * element between calls and give null when the shell or the app bar is not shown.
 */
#include "editions/EditionWalkCommands.h"

#include <algorithm>
#include <string>

#include "base/ServiceProvider.h"
#include "host/composition/HaulvaneApp.h"
#include "host/settings/SettingsCatalog.h"
#include "host/shell/HaulvaneHostShell.h"
#include "tirsane/controls/AccountButton.h"
#include "tirsane/controls/AppBar.h"
#include "tirsane/scene/UiElement.h"

namespace editions {

namespace {

using Press = host::WalkCommand::Press;
using Element = host::WalkCommand::Element;

template <class T>
T* Shown(tirsane::UiScene& scene) {
  // The predicate accepts an element by its dynamic type, so the cast back to T gives null only
  // when no match was found.
  return dynamic_cast<T*>(host::WalkCommand::FindShown(
      scene, [](tirsane::UiElement& element) { return dynamic_cast<T*>(&element) != nullptr; }));
}

// The host's rail comes first in the window; a module's own rail may show the same glyph.
const Element SettingsRow{"the rail's Settings row", [](tirsane::UiScene& scene) -> tirsane::UiElement* {
                            auto* shell = Shown<host::HaulvaneHostShell>(scene);
                            return shell ? shell->SettingsRow() : nullptr;
                          }};

const Element AccountButton{"the account button", [](tirsane::UiScene& scene) -> tirsane::UiElement* {
                              auto* bar = Shown<tirsane::AppBar>(scene);
                              return bar ? bar->Account().get() : nullptr;
                            }};

host::WalkCommand View(std::string page, std::string name, std::vector<Press> presses) {
  return {host::WalkCommand::HostKey, std::move(page), std::move(name), std::move(presses), false};
}

}  // namespace

std::vector<host::WalkCommand> EditionWalkCommands::Create() {
  std::vector<host::WalkCommand> commands;
  commands.push_back(View("(rail)", "Settings", {{.At = SettingsRow}}));
  for (const std::string category : {"Quarnix", "Retention", "Sending", "Administration"}) {
    // Two presses in order: for "Sending", the rail's Settings row first, then the text "Sending",
    // which needs the settings page open.
    host::WalkCommand view = View("Settings", category, {{.At = SettingsRow}, {.At = category}});
    // Retention, Sending and Administration come from modules only the admin edition composes.
    view.Offered = [category](const host::HaulvaneApp& app) {
      auto catalog = app.Services()->GetService<host::SettingsCatalog>();
      // An app without a settings catalogue offers none of these category views.
      if (!catalog) return false;
      const auto categories = catalog->Categories();
      // Names must match exactly, case included, so a renamed category drops out of the walk until
      // the list above is changed too.
      return std::ranges::any_of(categories,
                                 [&](const host::SettingsCategory& shown) { return shown.Name == category; });
    };
    commands.push_back(std::move(view));
  }
  commands.push_back(View("(app bar)", "Account", {{.At = AccountButton}}));
  host::WalkCommand profile =
      View("(app bar)", "Company profile", {{.At = AccountButton}, {.At = "Company profile"}});
  profile.OpensDialog = true;
  commands.push_back(std::move(profile));
  return commands;
}

}  // namespace editions
