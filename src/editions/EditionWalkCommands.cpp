#include "editions/EditionWalkCommands.h"

#include <string>

#include "tirsane/controls/AccountButton.h"
#include "tirsane/controls/AppBar.h"
#include "tirsane/icons/IconGlyph.h"
#include "tirsane/scene/KeyEvent.h"
#include "tirsane/scene/UiElement.h"
#include "tirsane/scene/UiScene.h"

namespace editions {

namespace {

using Press = host::WalkCommand::Press;

host::WalkCommand View(std::string module, std::string page, std::string name, std::vector<Press> presses) {
  return {std::move(module), std::move(page), std::move(name), std::move(presses), false};
}

host::WalkCommand Dialog(std::string module, std::string page, std::string name, std::vector<Press> presses) {
  return {std::move(module), std::move(page), std::move(name), std::move(presses), true};
}

// The name the walk gives what it creates, so that its rename and delete find it again.
constexpr const char* WalkWorkflow = "Walk sample";
constexpr const char* WalkSkill = "walk-skill";

void AddChat(std::vector<host::WalkCommand>& commands) {
  commands.push_back(Dialog("chat", "Projects", "New project", {{.Text = "New project"}}));
  commands.push_back(Dialog("chat", "Agents", "New agent", {{.Text = "New agent"}}));
  commands.push_back(Dialog("chat", "Workflows", "New workflow", {{.Text = "New"}}));
  commands.push_back(Dialog("chat", "Workflows", "Rename",
                            {{.Text = "New"},
                             {.Text = "Name", .Typed = WalkWorkflow},
                             {.Text = "From sample \u2014 Triage a bug report"},
                             {.Text = "Create"},
                             // The library's row; the page header and the inspector show the name too.
                             {.Text = WalkWorkflow, .Context = true, .Index = 1},
                             {.Text = "Rename"}}));
  // The tab, not the footer's Run button, which the pane draws after it.
  for (const char* tab : {"Run", "Events"})
    commands.push_back(
        View("chat", "Workflows", tab, {{.Text = WalkWorkflow, .Index = 1}, {.Text = tab, .Index = 0}}));
  commands.push_back(Dialog("chat", "Workflows", "Delete",
                            {{.Text = WalkWorkflow, .Context = true, .Index = 1}, {.Text = "Delete"}}));
  commands.push_back(Dialog("chat", "Runs", "Schedule a run", {{.Text = "Schedule a run"}}));
  for (const char* category :
       {"Accounts", "Appearance", "Composer", "Agents & tools", "Skills", "Data & sync", "Advanced"})
    commands.push_back(View("chat", "Settings", category, {{.Text = category}}));
  commands.push_back(
      View("chat", "Settings", "Add account", {{.Text = "Accounts"}, {.Text = "Add account"}}));
  commands.push_back(Dialog("chat", "Settings", "New skill", {{.Text = "Skills"}, {.Text = "New skill"}}));
  // A new skill opens in its editor.
  commands.push_back(View("chat", "Settings", "Skill editor",
                          {{.Text = "Skills"},
                           {.Text = "New skill"},
                           {.Text = "release-checklist", .Typed = WalkSkill},
                           {.Typed = "What the screen walk leaves behind.", .Key = tirsane::Key::Tab},
                           {.Text = "Create skill"}}));
  // Back from the editor the walk left open; the built-in skill's row comes first, the walk's own last.
  commands.push_back(Dialog("chat", "Settings", "Remove skill",
                            {{.Text = "Skills"},
                             {.Text = "Cancel"},
                             {.Text = "the skill's remove button", .Glyph = tirsane::IconGlyph::Trash}}));
}

// A tabbed or filtered page: each of its other views.
void AddViews(std::vector<host::WalkCommand>& commands, const std::string& module, const std::string& page,
              std::initializer_list<const char*> views) {
  for (const char* view : views) commands.push_back(View(module, page, view, {{.Text = view}}));
}

void AddModules(std::vector<host::WalkCommand>& commands) {
  AddViews(commands, "datafactory", "Pipelines", {"Enabled", "Failing", "Paused"});
  AddViews(commands, "datafactory", "Builder", {"Variables", "Validation"});
  AddViews(commands, "monitor", "Faults", {"Open", "Acknowledged", "Resolved"});
  AddViews(commands, "communications", "Reporting", {"This week", "This quarter"});
}

// The first element below the scene's root of that kind.
template <class T>
T* FirstOf(tirsane::UiElement& element) {
  if (auto* found = dynamic_cast<T*>(&element)) return found;
  for (const auto& child : element.Children())
    if (T* found = FirstOf<T>(*child)) return found;
  return nullptr;
}

tirsane::UiElement* AccountButton(tirsane::UiScene& scene) {
  tirsane::AppBar* bar = scene.Root() ? FirstOf<tirsane::AppBar>(*scene.Root()) : nullptr;
  return bar ? bar->Account().get() : nullptr;
}

void AddHost(std::vector<host::WalkCommand>& commands) {
  const std::string host = host::WalkCommand::HostKey;
  // The host's rail comes first in the window; a module's own rail may show the same glyph.
  const Press settings{.Text = "the rail's Settings row", .Index = 0, .Glyph = tirsane::IconGlyph::Settings};
  commands.push_back(View(host, "(rail)", "Settings", {settings}));
  for (const char* category : {"Quarnix", "Retention", "Sending", "Administration"})
    commands.push_back(View(host, "Settings", category, {settings, {.Text = category}}));
  commands.push_back(
      View(host, "(app bar)", "Account", {{.Text = "the account button", .Target = &AccountButton}}));
  commands.push_back(
      Dialog(host, "(app bar)", "Company profile",
             {{.Text = "the account button", .Target = &AccountButton}, {.Text = "Company profile"}}));
}

}  // namespace

std::vector<host::WalkCommand> EditionWalkCommands::Create() {
  std::vector<host::WalkCommand> commands;
  AddModules(commands);
  AddChat(commands);
  AddHost(commands);
  return commands;
}

}  // namespace editions
