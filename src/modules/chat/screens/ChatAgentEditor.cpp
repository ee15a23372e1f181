/*
 * Edits one agent on two tabs, Identity and Access, whose controls are all created once and then
 * shown or collapsed by layout. Data comes in through the setters, each of which replaces its list
 * and refreshes what depends on it; the Ticked and Selected getters read the current choices back
 * out. Ticks on projects and modules and the folder switch all lead to ApplyGrantGating, which
 * decides what each grant row says and whether it is blocked. Grant rows run parallel to
 * catalogue_, and module check boxes to modules_, so each pair must be rebuilt together.
 */
#include "modules/chat/screens/ChatAgentEditor.h"

#include <algorithm>

#include "modules/chat/agents/toolsets/FolderToolset.h"
#include "modules/chat/contracts/ChatToolPolicy.h"
#include "modules/chat/screens/ChatAgentCards.h"
#include "modules/chat/screens/ChatTextWidth.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/CheckBox.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/InfoBar.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/controls/ToggleSwitch.h"
#include "tirsane/editor/TextArea.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/Paint.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/layout/WindowedStack.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {
namespace {

using tirsane::gfx::Rect;

// Reads the muted colour from the theme that is current at the time of the call. The name error
// and other labels that need a different colour set it afterwards.
std::shared_ptr<tirsane::Label> EditorLabel(std::string text, float size) {
  auto label = std::make_shared<tirsane::Label>();
  label->SetText(std::move(text));
  label->SetFontSize(size);
  label->SetColor(tirsane::Theme::Current()->Colors.TextMuted);
  return label;
}

std::shared_ptr<tirsane::TextBlock> EditorCaption(std::string text = {}) {
  auto block = std::make_shared<tirsane::TextBlock>();
  block->SetText(std::move(text));
  block->SetFontSize(10.5f);
  block->SetColor(tirsane::Theme::Current()->Colors.TextDisabled);
  block->SetLineSpacing(1.5f);
  return block;
}

std::shared_ptr<tirsane::TextBox> EditorBox(std::string placeholder) {
  auto box = std::make_shared<tirsane::TextBox>();
  box->SetPlaceholder(std::move(placeholder));
  return box;
}

std::shared_ptr<tirsane::ToggleSwitch> EditorToggle(std::string text) {
  auto toggle = std::make_shared<tirsane::ToggleSwitch>();
  toggle->SetText(std::move(text));
  toggle->SetFontSize(11.5f);
  return toggle;
}

std::shared_ptr<tirsane::Button> TabButton(std::string text) {
  auto button = std::make_shared<tirsane::Button>();
  button->SetText(std::move(text));
  button->SetVariant(tirsane::ButtonVariant::Subtle);
  button->SetFontSize(13);
  return button;
}

// Spacing is zero because LayoutAccess sizes the module box as exactly 26 units per row; a gap
// between rows would make the stack taller than its box.
std::shared_ptr<tirsane::StackPanel> CheckStack() {
  auto stack = std::make_shared<tirsane::StackPanel>();
  stack->SetOrientation(tirsane::Orientation::Vertical);
  stack->SetSpacing(0);
  stack->SetStretchCross(true);
  return stack;
}

// Exact, case-sensitive match by linear search. An empty list holds nothing.
bool Holds(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

// Starts with the built-in grants alone, so the editor is usable before SetToolCatalog adds
// contributed ones. Only the structure is made here: the header chip stays blank until a setter
// refreshes it, and no child has a place until Layout runs.
ChatAgentEditor::ChatAgentEditor()
    : catalogue_(ChatToolPolicy::BuiltInGrants()), appWide_(ChatToolPolicy::DefaultEnabled()) {
  identityTab_ = TabButton("Identity");
  identityTab_->Clicked.Subscribe([this] { SetSelectedTab(0); });
  accessTab_ = TabButton("Access");
  accessTab_->Clicked.Subscribe([this] { SetSelectedTab(1); });
  headerChip_ = EditorLabel("", 10.5f);
  nameLabel_ = EditorLabel("Name", 11.5f);
  nameBox_ = EditorBox("Agent name");
  nameError_ = EditorLabel("", 11);
  nameError_->SetColor(tirsane::Theme::Current()->Colors.StatusFail);
  modelLabel_ = EditorLabel("Model", 11.5f);
  modelBox_ = EditorBox("blank = the session's model");
  instructionsLabel_ = EditorLabel("Instructions", 11.5f);
  instructions_ = std::make_shared<tirsane::TextArea>();
  instructions_->SetWordWrap(true);
  instructionsCaption_ = EditorCaption(
      "Appended to the settings prompt and the project MEMORY, never replacing them — \"always speak Tirsane "
      "markup\" and \"you are a baseline triager\" are both true at once.");
  runnerLabel_ = EditorLabel("RUNNER", 11);
  runnerPicker_ = std::make_shared<tirsane::ComboBox>();
  runnerCaption_ = EditorCaption();
  refusal_ = std::make_shared<tirsane::InfoBar>();
  refusal_->SetSeverity(tirsane::InfoBarSeverity::Warning);
  projectsLabel_ = EditorLabel("PROJECTS", 11);
  projectBox_ = std::make_shared<BorderedSurface>();
  // A row per project in view only: a profile of thousands of projects scrolls a box of a few rows.
  projectStack_ = std::make_shared<tirsane::WindowedStack>();
  projectStack_->SetSpacing(0);
  projectStack_->SetStretchCross(true);
  projectStack_->SetAutoSize(true);
  projectScroll_ = std::make_shared<tirsane::ScrollView>();
  projectScroll_->SetContent(projectStack_);
  projectBox_->AddChild(projectScroll_);
  writesInto_ = EditorLabel("", 11.5f);
  defaultAgent_ = EditorToggle("Default agent in a project");
  defaultCaption_ = EditorCaption();
  toolsetsLabel_ = EditorLabel("TOOLSETS", 11);
  solution_ = EditorToggle("Solution tools");
  folders_ = EditorToggle("Folders & documents");
  // Gating has to run again on this switch because grants provided by the folder toolset mention
  // it in their detail text.
  folders_->Toggled.Subscribe([this](bool) { ApplyGrantGating(); });
  toolsetsCaption_ = EditorCaption(
      "Families, not tools: most of the solution family — 18 of tirsane-mcp's tools — has no catalog row, so "
      "nothing in the grant list can gate it.");
  modulesLabel_ = EditorLabel("MODULES", 11);
  moduleBox_ = std::make_shared<BorderedSurface>();
  moduleStack_ = CheckStack();
  moduleBox_->AddChild(moduleStack_);
  modulesCaption_ = EditorCaption(
      "A module's tools mount only for an agent ticked into it. Its write tools still need a project, and a "
      "tool marked \"asks first\" stops on the module's question before every call.");
  grantsLabel_ = EditorLabel("TOOL GRANTS", 11);
  grantBox_ = std::make_shared<BorderedSurface>();
  grantsCaption_ = EditorCaption();

  // Only the outer boxes are added here. The project scroller, the module stack and the grant rows
  // are children of their boxes and are added to those instead.
  for (const auto& child : std::initializer_list<std::shared_ptr<tirsane::UiElement>>{
           identityTab_,         accessTab_,      headerChip_,   nameLabel_,         nameBox_,
           nameError_,           modelLabel_,     modelBox_,     instructionsLabel_, instructions_,
           instructionsCaption_, runnerLabel_,    runnerPicker_, runnerCaption_,     refusal_,
           projectsLabel_,       projectBox_,     writesInto_,   defaultAgent_,      defaultCaption_,
           toolsetsLabel_,       solution_,       folders_,      toolsetsCaption_,   modulesLabel_,
           moduleBox_,           modulesCaption_, grantsLabel_,  grantBox_,          grantsCaption_})
    AddChild(child);
  // Rows have to exist before gating, which walks catalogue_ and grantRows_ side by side.
  RebuildGrantRows();
  ApplyTab();
  ApplyGrantGating();
}

// Expects 0 or 1. Any other value would lay out the Access page with neither tab button lit.
// Choosing the current tab again returns early and costs no layout.
void ChatAgentEditor::SetSelectedTab(std::int32_t tab) {
  CheckDrawThread();
  if (tab == selectedTab_) return;
  selectedTab_ = tab;
  ApplyTab();
  Layout();
}

// Recolours the two tab buttons only. The page itself changes in Layout, so a caller that changes
// selectedTab_ runs both.
void ChatAgentEditor::ApplyTab() {
  const auto& colors = tirsane::Theme::Current()->Colors;
  identityTab_->SetTextColor(selectedTab_ == 0 ? colors.Text : colors.TextMuted);
  accessTab_->SetTextColor(selectedTab_ == 1 ? colors.Text : colors.TextMuted);
}

// Makes one row for each catalogue entry, in the same order, so that index i means the same grant
// in both lists. The old rows and their ticks are dropped, which is why SetGrants has to come
// after a catalogue change and not before it.
void ChatAgentEditor::RebuildGrantRows() {
  grantBox_->ClearChildren();
  grantRows_.clear();
  for (const ChatToolGrant& grant : catalogue_) {
    auto row = std::make_shared<ChatAgentGrantRow>(grant);
    row->CheckedChanged.Subscribe([this](bool) { UpdateHeaderChip(); });
    // The name is copied into the lambda, so the request stays correct even if catalogue_ is
    // replaced later.
    row->EnableAppWideRequested.Subscribe([this, name = grant.Name] { EnableAppWideRequested.Invoke(name); });
    grantBox_->AddChild(row);
    grantRows_.push_back(row);
  }
}

// Replaces contributed grants and modules in one go. With no value in tickedModuleIds, every
// module starts unticked. The rows are rebuilt before the modules, and gating comes last because
// it needs the new rows, modules_ and moduleChecks_ to agree.
void ChatAgentEditor::SetToolCatalog(std::vector<ChatToolGrant> contributed,
                                     std::vector<ChatToolModule> modules,
                                     const std::optional<std::vector<std::string>>& tickedModuleIds) {
  CheckDrawThread();
  catalogue_ = ChatToolPolicy::BuiltInGrants();
  // Contributed grants go after the built-in ones; ContributedGrants finds them again by that
  // position alone.
  catalogue_.insert(catalogue_.end(), contributed.begin(), contributed.end());
  RebuildGrantRows();
  modules_ = std::move(modules);
  moduleStack_->ClearChildren();
  moduleChecks_.clear();
  for (const ChatToolModule& module : modules_) {
    auto check = std::make_shared<tirsane::CheckBox>();
    check->SetText(module.ModuleId + " — " + module.Scope);
    check->SetFontSize(11.5f);
    // Only the height counts here: 26 is the row height that LayoutAccess and PreferredHeight
    // multiply by the number of modules.
    check->SetBounds(Rect::FromXYWH(0, 0, 1, 26));
    // Ticked before the handler is connected, so the loop doesn't run gating against a half-built
    // list of check boxes.
    check->SetIsChecked(tickedModuleIds && Holds(*tickedModuleIds, module.ModuleId));
    check->CheckedChanged.Subscribe([this](bool) {
      ApplyGrantGating();
      UpdateHeaderChip();
    });
    moduleStack_->AddChild(check);
    moduleChecks_.push_back(check);
  }
  ApplyGrantGating();
  UpdateHeaderChip();
  Layout();
}

// Counts from the project data and not from the check boxes, since rows out of view may not have
// been built.
std::int32_t ChatAgentEditor::CheckedProjects() const {
  return static_cast<std::int32_t>(
      std::count_if(projects_.begin(), projects_.end(), [](const auto& project) { return project.Ticked; }));
}

// Works out again, from the current ticks, the detail and gate of every grant row and the texts
// that depend on how many projects are ticked. It reads state and writes only to controls, so it
// can be called after any change, and repeating it does no harm.
void ChatAgentEditor::ApplyGrantGating() {
  CheckDrawThread();
  const std::int32_t checked = CheckedProjects();
  const bool anyProject = checked > 0;
  const std::vector<ChatToolGrant> contributed = ContributedGrants();
  // No modules offered and none ticked are treated alike here: either way a grant that belongs to
  // a module counts as not ticked.
  const std::vector<std::string> tickedModules = TickedModuleIds().value_or(std::vector<std::string>{});
  for (std::size_t i = 0; i < catalogue_.size() && i < grantRows_.size(); ++i) {
    const ChatToolGrant& grant = catalogue_[i];
    const bool moduleNotTicked = grant.ModuleId && !Holds(tickedModules, *grant.ModuleId);
    const bool notInDefaults = !Holds(appWide_, grant.Name);
    // Read-only grants are exempt from needing a project. The contributed grants are passed along
    // so that the policy can judge names outside the built-in list too.
    const bool needsProject = !anyProject && !ChatToolPolicy::IsReadOnly(grant.Name, contributed);
    // The folder tools come with the toolset: a grant of one alone mounts nothing.
    const bool needsFolders = !folders_->IsOn() && FolderToolset::Provides(grant.Name);
    std::string detail = grant.Risk;
    if (grant.ApprovalQuestion) detail += " · asks first";
    // Only the first reason that applies is shown, from the outermost condition inwards. A grant
    // whose module is unticked and which also needs a project reads "module not ticked"; once the
    // module is ticked, "needs a project" takes its place.
    if (moduleNotTicked)
      detail += " · module not ticked";
    else if (notInDefaults)
      detail += " · not in your defaults";
    else if (needsProject)
      detail += " · needs a project";
    else if (needsFolders)
      detail += " · needs Folders & documents on";
    // A missing folder toolset adds its text but does not count towards the second argument. The
    // last argument is true just when the app-wide defaults are what stands in the way, and not
    // while the module is unticked as well.
    grantRows_[i]->Gate(detail, notInDefaults || moduleNotTicked || needsProject,
                        notInDefaults && !moduleNotTicked);
  }
  // The default-agent switch needs one definite project, so it is enabled at exactly one tick;
  // with zero or two it is disabled and the caption gives the reason.
  defaultAgent_->SetIsEnabled(checked == 1);
  defaultCaption_->SetText(
      checked == 1 ? "New chats in that project start with this agent."
                   : "Needs exactly one ticked project to name, so it sits disabled with its reason.");
  if (!anyProject) {
    writesInto_->SetText("Read-only — writes need a project.");
  } else {
    // Joins the names with a comma before each one but the first: ticked projects A and C give "A,
    // C".
    std::string names;
    for (const ChatAgentProjectTick& project : projects_)
      if (project.Ticked) names += (names.empty() ? "" : ", ") + project.Name;
    writesInto_->SetText("Writes into: " + names + " — their writable folders only.");
  }
  grantsCaption_->SetText(
      anyProject
          ? "The catalog is closed at six — a tool with no row cannot be granted at all — and grants only "
            "ever NARROW your default toolset. Untick every project and the write grants are revoked on Save."
          : "GLOBAL — offered everywhere, including standalone chats. Write grants are disabled because "
            "permissions resolve against whatever project is active, so one would reach every folder you "
            "ever open.");
}

// The new list is stored before SetItems, because the row and key callbacks look projects up in
// projects_ by index. The scroll offset is reset so that a new list opens at its top. Gating and
// the header chip follow, as both depend on the number of ticked projects.
void ChatAgentEditor::SetProjects(std::vector<ChatAgentProjectTick> projects) {
  CheckDrawThread();
  projects_ = std::move(projects);
  projectScroll_->SetScrollOffset(0);
  projectStack_->SetItems(
      projects_.size(), [](std::size_t) { return ProjectRowHeight; },
      [this](std::size_t index, std::shared_ptr<tirsane::UiElement>) -> std::shared_ptr<tirsane::UiElement> {
        CheckDrawThread();
        return ProjectRow(index);
      },
      [this](std::size_t index) {
        CheckDrawThread();
        // Rows are keyed by project id, so a row's identity comes from its project and not from
        // its position.
        return projects_[index].Id;
      });
  ApplyGrantGating();
  UpdateHeaderChip();
  Layout();
}

// No value means no restriction, so every grant is ticked; an empty list unticks them all. Names
// that match no catalogue entry are ignored. Call it after SetToolCatalog, as it can only tick
// rows that exist.
void ChatAgentEditor::SetGrants(const std::optional<std::vector<std::string>>& names) {
  CheckDrawThread();
  for (std::size_t i = 0; i < grantRows_.size(); ++i)
    grantRows_[i]->SetChecked(!names || Holds(*names, catalogue_[i].Name));
  ApplyGrantGating();
  UpdateHeaderChip();
}

// Skills have no controls in this panel; the list is kept so that TickedSkillIds can report on it.
void ChatAgentEditor::SetSkills(std::vector<ChatAgentSkillTick> skills) {
  CheckDrawThread();
  skills_ = std::move(skills);
  Layout();
}

// Fills the picker and shows the chosen runner's note and refusal. An id that is missing or
// matches no option falls back to the first entry, and an empty list selects -1, which
// SelectedRunnerId reports as no value.
void ChatAgentEditor::SetRunners(std::vector<ChatAgentRunnerOption> options,
                                 const std::optional<std::string>& selectId) {
  CheckDrawThread();
  runners_ = std::move(options);
  runnerPicker_->Items().clear();
  for (const ChatAgentRunnerOption& option : runners_) runnerPicker_->Items().push_back(option.Name);
  int index = 0;
  if (selectId)
    for (std::size_t i = 0; i < runners_.size(); ++i)
      if (runners_[i].Id == *selectId) {
        index = static_cast<int>(i);
        break;
      }
  runnerPicker_->SetSelectedIndex(runners_.empty() ? -1 : index);
  const ChatAgentRunnerOption* chosen =
      runners_.empty() ? nullptr : &runners_[static_cast<std::size_t>(index)];
  runnerCaption_->SetText(chosen && chosen->ReachNote ? *chosen->ReachNote : std::string());
  const std::string refusal = chosen && chosen->Refusal ? *chosen->Refusal : std::string();
  refusal_->SetMessage(refusal);
  // Layout and PreferredHeight both read this flag to reserve 80 units for the bar, so it must be
  // set before Layout is called.
  refusalShown_ = !refusal.empty();
  Layout();
}

// The error label lives on the Identity tab, so the editor moves there if Access is open;
// otherwise the message would be out of sight. The tab is changed directly rather than through
// SetSelectedTab, so that one Layout covers both the text and the switch.
void ChatAgentEditor::ShowNameError(std::string text) {
  CheckDrawThread();
  nameError_->SetText(std::move(text));
  if (selectedTab_ == 1) {
    selectedTab_ = 0;
    ApplyTab();
  }
  Layout();
}

// Reports the ticks as they stand, including those on rows that gating currently blocks; gating is
// not consulted here.
std::vector<std::string> ChatAgentEditor::TickedGrants() const {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < grantRows_.size(); ++i)
    if (grantRows_[i]->IsChecked()) names.push_back(catalogue_[i].Name);
  return names;
}

// Called by the windowed stack when a row comes into view, possibly many times for the same
// project.
std::shared_ptr<tirsane::CheckBox> ChatAgentEditor::ProjectRow(std::size_t index) {
  auto check = std::make_shared<tirsane::CheckBox>();
  check->SetText(projects_[index].Name);
  check->SetFontSize(11.5f);
  check->SetBounds(Rect::FromXYWH(0, 0, 1, ProjectRowHeight));
  check->SetIsChecked(projects_[index].Ticked);
  // The tick lives with the project, so that a row built again shows it and the rows not built count.
  check->CheckedChanged.Subscribe([this, index](bool ticked) {
    CheckDrawThread();
    // The handler holds an index, and a row may outlive the list it was made for, so the index is
    // checked before the write. The tick is stored first because everything after it counts from
    // projects_.
    if (index < projects_.size()) projects_[index].Ticked = ticked;
    ApplyGrantGating();
    UpdateHeaderChip();
    ScopeChanged.Invoke();
    Layout();
  });
  return check;
}

// Makes the stack build the rows around the index if they are not there yet, so a project that is
// scrolled out of view can still be reached. The cast gives null if what comes back is not a check
// box.
std::shared_ptr<tirsane::CheckBox> ChatAgentEditor::ProjectCheck(std::size_t index) {
  CheckDrawThread();
  return std::dynamic_pointer_cast<tirsane::CheckBox>(projectStack_->BuildAround(index));
}

std::vector<std::string> ChatAgentEditor::TickedProjectIds() const {
  std::vector<std::string> ids;
  for (const ChatAgentProjectTick& project : projects_)
    if (project.Ticked) ids.push_back(project.Id);
  return ids;
}

// The ids returned are skill names. Built-in skills are left out even when they are ticked.
std::vector<std::string> ChatAgentEditor::TickedSkillIds() const {
  std::vector<std::string> names;
  for (const ChatAgentSkillTick& skill : skills_)
    if (!skill.BuiltIn && skill.Ticked) names.push_back(skill.Name);
  return names;
}

// The index is checked against runners_ as well as for -1, so a picker with nothing selected gives
// no value instead of reading outside the list.
std::optional<std::string> ChatAgentEditor::SelectedRunnerId() const {
  const int index = runnerPicker_->SelectedIndex();
  if (index < 0 || static_cast<std::size_t>(index) >= runners_.size()) return std::nullopt;
  return runners_[static_cast<std::size_t>(index)].Id;
}

// Skips as many entries as there are built-in grants: with 6 built in and 8 in the catalogue, the
// last 2 are returned. The min keeps the start within the list if the catalogue is shorter than
// that.
std::vector<ChatToolGrant> ChatAgentEditor::ContributedGrants() const {
  const std::size_t builtIn = ChatToolPolicy::BuiltInGrants().size();
  return {catalogue_.begin() + static_cast<std::ptrdiff_t>(std::min(builtIn, catalogue_.size())),
          catalogue_.end()};
}

std::vector<std::string> ChatAgentEditor::OfferedModuleIds() const {
  std::vector<std::string> ids;
  for (const ChatToolModule& module : modules_) ids.push_back(module.ModuleId);
  return ids;
}

// Tells two cases apart: no value when no modules are offered, so there was nothing to choose, and
// an empty list when modules are offered but none is ticked.
std::optional<std::vector<std::string>> ChatAgentEditor::TickedModuleIds() const {
  if (modules_.empty()) return std::nullopt;
  std::vector<std::string> ids;
  for (std::size_t i = 0; i < moduleChecks_.size(); ++i)
    if (moduleChecks_[i]->IsChecked()) ids.push_back(modules_[i].ModuleId);
  return ids;
}

// Shows the ticked grants out of the whole catalogue, then the scope for the number of ticked
// projects, as in "4 of 6 · " and the scope text. Whatever changes any of those counts has to call
// this.
void ChatAgentEditor::UpdateHeaderChip() {
  headerChip_->SetText(std::to_string(TickedGrants().size()) + " of " + std::to_string(catalogue_.size()) +
                       " · " + AgentCardText::Scope(CheckedProjects()));
}

// Adds up the same distances that Layout uses, so a change to a gap in one belongs in the other
// too. Identity is fixed: the 50 above the page plus the 320 at which its caption ends make 370.
float ChatAgentEditor::PreferredHeight() const {
  if (selectedTab_ == 0) return 370;
  const float projectBox = std::max(30.0f, 30.0f * static_cast<float>(projects_.size())) + 12;
  const float grantBox = 25.0f * static_cast<float>(grantRows_.size()) + 16;
  const float moduleBox = 26.0f * static_cast<float>(modules_.size()) + 16;
  // The 72 covers what surrounds the module box: 22 for its heading, 8 before the caption and 42
  // for the caption with its gap. Two modules take 26 * 2 + 16 = 68, and so 140 in all; with none
  // the section takes nothing.
  const float modules = modules_.empty() ? 0 : moduleBox + 72;
  return 50 + modules + std::max(projectBox + 112, 98.0f + (refusalShown_ ? 80.0f : 0.0f)) + 104 + grantBox +
         76;
}

// Keeps the left, top and right edges it was given and sets its own height from PreferredHeight.
// The tab row comes first, then the hidden page is collapsed and the visible one placed, and the
// base Layout runs last, when the children have their final bounds.
void ChatAgentEditor::Layout() {
  const Rect& b = Bounds();
  SetBounds(Rect::FromLTRB(b.Left, b.Top, b.Right, b.Top + PreferredHeight()));
  const float l = b.Left;
  const float t = b.Top;
  const float r = b.Right;
  const float identityWidth = ChatTextWidth("Identity", 13) + 20;
  Place(*identityTab_, Rect::FromXYWH(l, t, identityWidth, 30));
  const float accessLeft = l + identityWidth + 6;
  const float accessWidth = ChatTextWidth("Access", 13) + 20;
  Place(*accessTab_, Rect::FromXYWH(accessLeft, t, accessWidth, 30));
  const float chipLeft = accessLeft + accessWidth + 12;
  Place(*headerChip_,
        Rect::FromLTRB(chipLeft, t + 6, chipLeft + ChatTextWidth(headerChip_->Text(), 10.5f) + 14, t + 24));
  HideTab(selectedTab_ == 0 ? 1 : 0);
  if (selectedTab_ == 0)
    LayoutIdentity(l, t + 50, r);
  else
    LayoutAccess(l, t + 50, r);
  tirsane::Panel::Layout();
}

// Collapses a page by giving its elements empty rectangles; nothing is removed, so text and ticks
// survive a switch of tab. A control added to either page must be listed here, or it stays on
// screen over the other page.
void ChatAgentEditor::HideTab(std::int32_t tab) {
  const std::vector<std::shared_ptr<tirsane::UiElement>> identity{
      nameLabel_, nameBox_,           nameError_,    modelLabel_,
      modelBox_,  instructionsLabel_, instructions_, instructionsCaption_};
  const std::vector<std::shared_ptr<tirsane::UiElement>> access{
      runnerLabel_,    runnerPicker_, runnerCaption_,   refusal_,        projectsLabel_,
      projectBox_,     writesInto_,   defaultAgent_,    defaultCaption_, toolsetsLabel_,
      solution_,       folders_,      toolsetsCaption_, modulesLabel_,   moduleBox_,
      modulesCaption_, grantsLabel_,  grantBox_,        grantsCaption_};
  for (const auto& element : tab == 0 ? identity : access) Place(*element, Rect{});
  // Rows and scrollers inside the boxes are given bounds of their own, so emptying the box around
  // them would not empty these.
  if (tab == 1) {
    for (const auto& row : grantRows_) Place(*row, Rect{});
    for (const auto& check : moduleChecks_) Place(*check, Rect{});
    Place(*projectScroll_, Rect{});
    Place(*moduleStack_, Rect{});
  }
}

// Two equal columns with 12 between them, then the instructions at full width. For a width of 412,
// h is 200: the name spans 0 to 200 and the model 212 to 412. The name error has its strip
// reserved at c + 56 whether or not it has text, so the fields below don't jump.
void ChatAgentEditor::LayoutIdentity(float l, float c, float r) {
  const float h = (r - l - 12) / 2;
  Place(*nameLabel_, Rect::FromLTRB(l, c, l + h, c + 16));
  Place(*modelLabel_, Rect::FromLTRB(l + h + 12, c, l + 2 * h + 12, c + 16));
  Place(*nameBox_, Rect::FromLTRB(l, c + 20, l + h, c + 54));
  Place(*modelBox_, Rect::FromLTRB(l + h + 12, c + 20, r, c + 54));
  Place(*nameError_, Rect::FromLTRB(l, c + 56, l + h, c + 70));
  Place(*instructionsLabel_, Rect::FromLTRB(l, c + 82, r, c + 98));
  Place(*instructions_, Rect::FromLTRB(l, c + 102, r, c + 268));
  Place(*instructionsCaption_, Rect::FromLTRB(l, c + 276, r, c + 320));
}

// Runner on the left, projects on the right, then toolsets, modules and grants below at full
// width. For a width of 424, e is 200 and the right column runs from l + 224 to l + 424. From the
// project box down, each top is derived from the one above, because the boxes grow with their
// lists.
void ChatAgentEditor::LayoutAccess(float l, float c, float r) {
  const float d = r - l - 24;
  const float e = d / 2;
  const float rx = l + e + 24;
  const float rr = l + 2 * e + 24;
  Place(*runnerLabel_, Rect::FromLTRB(l, c, l + e, c + 16));
  Place(*runnerPicker_, Rect::FromLTRB(l, c + 22, l + e, c + 56));
  Place(*runnerCaption_, Rect::FromLTRB(l, c + 62, l + e, c + 94));
  Place(*refusal_, refusalShown_ ? Rect::FromLTRB(l, c + 98, l + e, c + 174) : Rect{});

  Place(*projectsLabel_, Rect::FromLTRB(rx, c, rr, c + 16));
  // At least one row is reserved, so that an empty project list still shows a box; beyond
  // ProjectRowsShown the box stops growing and the list scrolls.
  const float shownRows = static_cast<float>(std::clamp<std::size_t>(projects_.size(), 1, ProjectRowsShown));
  const float projectBox = ProjectRowHeight * shownRows + 12;
  Place(*projectBox_, Rect::FromLTRB(rx, c + 22, rr, c + 22 + projectBox));
  // Inset by 6 at the top and bottom, which uses up the 12 added to the box and leaves exactly the
  // height of the shown rows.
  Place(*projectScroll_,
        Rect::FromLTRB(rx + 12, c + 28, rx + 12 + std::max(0.0f, e - 24), c + 16 + projectBox));
  const float writesTop = c + 22 + projectBox + 8;
  Place(*writesInto_, Rect::FromLTRB(rx, writesTop, rr, writesTop + 16));
  const float toggleTop = writesTop + 20;
  Place(*defaultAgent_, Rect::FromLTRB(rx, toggleTop, rr, toggleTop + 22));
  const float captionTop = toggleTop + 26;
  Place(*defaultCaption_, Rect::FromLTRB(rx, captionTop, rr, captionTop + 32));

  // The full-width part starts below the taller of the two columns. On the left, a visible refusal
  // bar moves that point from c + 98 to c + 178, just past its end at c + 174.
  const float y = std::max(captionTop + 36, c + 98 + (refusalShown_ ? 80.0f : 0.0f)) + 12;
  Place(*toolsetsLabel_, Rect::FromLTRB(l, y, r, y + 16));
  Place(*solution_, Rect::FromLTRB(l, y + 24, l + e, y + 46));
  Place(*folders_, Rect::FromLTRB(l + e + 12, y + 24, l + 2 * e + 12, y + 46));
  Place(*toolsetsCaption_, Rect::FromLTRB(l, y + 50, r, y + 84));

  float k = y + 92;
  if (!modules_.empty()) {
    const float moduleBox = 26.0f * static_cast<float>(modules_.size()) + 16;
    Place(*modulesLabel_, Rect::FromLTRB(l, k, r, k + 16));
    Place(*moduleBox_, Rect::FromLTRB(l, k + 22, r, k + 22 + moduleBox));
    Place(*moduleStack_, Rect::FromLTRB(l + 12, k + 30, r - 12, k + 14 + moduleBox));
    const float modulesCaptionTop = k + 22 + moduleBox + 8;
    Place(*modulesCaption_, Rect::FromLTRB(l, modulesCaptionTop, r, modulesCaptionTop + 34));
    k = modulesCaptionTop + 42;
  } else {
    // With no modules the whole section is emptied and k is left alone, so the grants move up into
    // its place. The rectangles have to be cleared because an earlier catalogue may have left them
    // with a size.
    for (const auto& element : std::initializer_list<std::shared_ptr<tirsane::UiElement>>{
             modulesLabel_, moduleBox_, moduleStack_, modulesCaption_})
      Place(*element, Rect{});
  }

  Place(*grantsLabel_, Rect::FromLTRB(l, k, r, k + 16));
  const float grantBox = 25.0f * static_cast<float>(grantRows_.size()) + 16;
  Place(*grantBox_, Rect::FromLTRB(l, k + 22, r, k + 22 + grantBox));
  // Rows start 8 below the top edge of the box and are 25 high, which leaves 8 at the bottom as
  // well: six rows take 150 of the box's 166.
  for (std::size_t i = 0; i < grantRows_.size(); ++i) {
    const float top = k + 30 + 25.0f * static_cast<float>(i);
    Place(*grantRows_[i], Rect::FromLTRB(l + 12, top, r - 12, top + 25));
  }
  Place(*grantsCaption_, Rect::FromLTRB(l, k + 22 + grantBox + 8, r, k + 22 + grantBox + 54));
}

// The accent line covers the bottom 2 units of the active tab button. It is drawn after the base
// and reads the button's bounds, so it follows wherever Layout last put the tab.
void ChatAgentEditor::OnDraw(tirsane::gfx::Canvas& canvas) {
  tirsane::Panel::OnDraw(canvas);
  const Rect tab = (selectedTab_ == 0 ? identityTab_ : accessTab_)->Bounds();
  canvas.DrawRect(Rect::FromLTRB(tab.Left, tab.Bottom - 2, tab.Right, tab.Bottom),
                  tirsane::gfx::FillPaint(tirsane::Theme::Current()->Colors.Accent));
}

}  // namespace modules::chat
