/*
 * Builds the ordered list of presses that open the chat's dialogs, tabs and settings pages. A
 * press finds its target either by caption or through an Element, whose function searches the
 * scene only when it is called, so the list can be made before a page exists. The order matters:
 * the Rename command creates the workflow whose row the later workflow commands press, and the
 * Skill editor command creates the skill whose row the last command looks for.
 */
#include "modules/chat/screens/ChatWalkCommands.h"

#include <string>
#include <utility>

#include "modules/chat/screens/skills/SkillNewDialogBody.h"
#include "modules/chat/screens/skills/SkillRow.h"
#include "modules/chat/screens/workflows/ChatWorkflowsPage.h"
#include "modules/chat/screens/workflows/WorkflowLibraryPanel.h"
#include "modules/chat/screens/workflows/WorkflowNewDialogBody.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/RadioButton.h"
#include "tirsane/controls/TabControl.h"
#include "tirsane/controls/TextBox.h"

namespace modules::chat {
namespace {

using Press = host::WalkCommand::Press;
using Element = host::WalkCommand::Element;

// The name the walk gives what it creates, so that its rename and delete find it again.
constexpr const char* WalkWorkflow = "Walk sample";
// Typed as the new skill's name and later compared whole with the text of each skill row, so both
// uses must share this constant.
constexpr const char* WalkSkill = "walk-skill";

// For presses that end on a page or pane; it differs from Dialog only in the last flag.
host::WalkCommand View(std::string page, std::string name, std::vector<Press> presses) {
  return {"chat", std::move(page), std::move(name), std::move(presses), false};
}

host::WalkCommand Dialog(std::string page, std::string name, std::vector<Press> presses) {
  return {"chat", std::move(page), std::move(name), std::move(presses), true};
}

// The first shown element of that kind where a press would reach it.
template <class T>
T* Shown(tirsane::UiScene& scene) {
  // The predicate has accepted only a T, so the cast back holds; when nothing is found, null
  // passes through it.
  return dynamic_cast<T*>(host::WalkCommand::FindShown(
      scene, [](tirsane::UiElement& element) { return dynamic_cast<T*>(&element) != nullptr; }));
}

// An element of the shown T that `part` picks.
template <class T, class Part>
Element Of(std::string name, Part part) {
  // The part is captured by copy because the element outlives this call. With no T shown the
  // result is null and the part is not called.
  return Element(std::move(name), [part](tirsane::UiScene& scene) -> tirsane::UiElement* {
    T* shown = Shown<T>(scene);
    return shown ? part(*shown) : nullptr;
  });
}

// The library's row of the walk's workflow; the page header and the inspector show its name too.
const Element WalkWorkflowRow = Of<WorkflowLibraryPanel>(
    "the library's row of 'Walk sample'", [](WorkflowLibraryPanel& library) -> tirsane::UiElement* {
      // Matched by name, so the first row wins if two carry it. The library keeps the view; the
      // walk gets a bare pointer.
      for (const auto& [row, view] : library.Rows())
        if (row.Name == WalkWorkflow) return view.get();
      return nullptr;
    });

const Element LibraryNew = Of<WorkflowLibraryPanel>(
    "the library's New button", [](WorkflowLibraryPanel& library) { return library.NewButton().get(); });

// The tab, not the footer's button of the same name.
Element Tab(const std::string& caption) {
  // The caption is copied into the lambda, since the tab is searched for after this parameter is
  // gone.
  return Of<ChatWorkflowsPage>("the " + caption + " tab",
                               [caption](ChatWorkflowsPage& page) -> tirsane::UiElement* {
                                 for (const auto& header : page.RightPane()->Headers())
                                   if (page.RightPane()->HeaderText(header->Index()) == caption)
                                     return header.get();
                                 return nullptr;
                               });
}

// The order inside is fixed: New workflow stops at the open dialog, Rename goes through with
// creating one, the two tabs and Delete then press that workflow's row.
void AddWorkflows(std::vector<host::WalkCommand>& commands) {
  const Element name = Of<WorkflowNewDialogBody>(
      "the new workflow's name", [](WorkflowNewDialogBody& body) { return body.NameBox().get(); });
  const Element sample = Of<WorkflowNewDialogBody>(
      "the sample to start from", [](WorkflowNewDialogBody& body) { return body.SampleChoice().get(); });
  commands.push_back(Dialog("Workflows", "New workflow", {{.At = LibraryNew}}));
  // Names the workflow before pressing Create, because the row pressed next is found by that very
  // name.
  commands.push_back(Dialog("Workflows", "Rename",
                            {{.At = LibraryNew},
                             {.At = name, .Typed = WalkWorkflow},
                             {.At = sample},
                             {.At = "Create"},
                             {.At = WalkWorkflowRow, .Context = true},
                             {.At = "Rename"}}));
  // The row is pressed first, so the tab belongs to the walk's workflow.
  for (const char* tab : {"Run", "Events"})
    commands.push_back(View("Workflows", tab, {{.At = WalkWorkflowRow}, {.At = Tab(tab)}}));
  commands.push_back(
      Dialog("Workflows", "Delete", {{.At = WalkWorkflowRow, .Context = true}, {.At = "Delete"}}));
}

void AddSettings(std::vector<host::WalkCommand>& commands) {
  // The category's caption serves both as the command's name and as the text to press, so a
  // renamed category must be renamed here too.
  for (const char* category :
       {"Accounts", "Appearance", "Composer", "Agents & tools", "Skills", "Data & sync", "Advanced"})
    commands.push_back(View("Settings", category, {{.At = category}}));
  commands.push_back(View("Settings", "Add account", {{.At = "Accounts"}, {.At = "Add account"}}));
  commands.push_back(Dialog("Settings", "New skill", {{.At = "Skills"}, {.At = "New skill"}}));
  // Finds the name box of the dialog. The press that follows it names no element and carries a Tab
  // key with its text, so it relies on the focus being in this box when it comes.
  const Element skillName = Of<SkillNewDialogBody>(
      "the new skill's name", [](SkillNewDialogBody& body) { return body.NameBox().get(); });
  // A new skill opens in its editor.
  commands.push_back(View("Settings", "Skill editor",
                          {{.At = "Skills"},
                           {.At = "New skill"},
                           {.At = skillName, .Typed = WalkSkill},
                           {.Typed = "A skill the screen walk makes.", .Key = tirsane::Key::Tab},
                           {.At = "Create skill"}}));
  // Back from the editor the walk left open, to the walk's own skill's row.
  const Element removeWalkSkill(
      "the walk's skill's remove button", [](tirsane::UiScene& scene) -> tirsane::UiElement* {
        // Compares the exact name, so the button of some other skill is never returned.
        tirsane::UiElement* row = host::WalkCommand::FindShown(scene, [](tirsane::UiElement& element) {
          const auto* skill = dynamic_cast<SkillRow*>(&element);
          return skill && skill->Name()->Text() == WalkSkill;
        });
        // The static cast holds because the search above accepts nothing but a SkillRow; no such
        // row gives null.
        return row ? static_cast<SkillRow*>(row)->DeleteButton().get() : nullptr;
      });
  // Must stay right after the Skill editor command: Cancel belongs to the editor that command
  // leaves open.
  commands.push_back(
      Dialog("Settings", "Remove skill", {{.At = "Skills"}, {.At = "Cancel"}, {.At = removeWalkSkill}}));
}

}  // namespace

std::vector<host::WalkCommand> ChatWalkCommands::Create() {
  std::vector<host::WalkCommand> commands;
  commands.push_back(Dialog("Projects", "New project", {{.At = "New project"}}));
  commands.push_back(Dialog("Agents", "New agent", {{.At = "New agent"}}));
  AddWorkflows(commands);
  commands.push_back(Dialog("Runs", "Schedule a run", {{.At = "Schedule a run"}}));
  AddSettings(commands);
  return commands;
}

}  // namespace modules::chat
