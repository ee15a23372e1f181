/*
 * Declares the body of the agent dialog, the records it is filled from and the row that shows one
 * tool grant. A caller pushes state in through the setters (tool catalogue, projects, grants,
 * skills, runners) and reads the choices back through the const getters for ticked or selected
 * entries. A grant row keeps the user's wish apart from whether the grant is usable, and reports
 * through events without knowing the editor. The editor holds its data lists next to the controls
 * that show them, so the two have to stay in step.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "modules/chat/contracts/ChatToolGrant.h"
#include "modules/chat/screens/ChatAgentsPage.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class Button;
class CheckBox;
class ComboBox;
class HyperlinkButton;
class InfoBar;
class Label;
class ScrollView;
class StackPanel;
class WindowedStack;
class TextArea;
class TextBlock;
class TextBox;
class ToggleSwitch;
}  // namespace tirsane

namespace modules::chat {

class BorderedSurface;

// One skill handed to the agent editor; built-in skills always count as on.
struct ChatAgentSkillTick {
  std::string Name;
  std::string Description;
  bool BuiltIn = false;
  bool Ticked = false;

  // Compares each field, the tick included, so two entries for the same skill differ as soon as
  // one is ticked and the other is not.
  bool operator==(const ChatAgentSkillTick&) const = default;
  std::string ToString() const;
};

// One runner offered to an agent: the reach note shows under the picker, a refusal says why that runner
// cannot run the agent.
struct ChatAgentRunnerOption {
  std::string Id;
  std::string Name;
  // Unset and empty are different values to operator==, though ToString prints both as an empty
  // string.
  std::optional<std::string> ReachNote;
  std::optional<std::string> Refusal;

  bool operator==(const ChatAgentRunnerOption&) const = default;
  std::string ToString() const;
};

// One grant of the editor's catalogue: ticked or not, greyed out with its reason when the agent's scope
// cannot use it. Only a ticked row that is usable counts as granted, and only such a row draws its tick;
// the choice is kept while the row is unusable.
class ChatAgentGrantRow : public tirsane::Panel {
 public:
  explicit ChatAgentGrantRow(const ChatToolGrant& grant);
  const ChatToolGrant& Grant() const { return grant_; }
  bool IsChecked() const;
  void SetChecked(bool value);
  // Sets the text beside the name, the enabled state and the link in one call. A later call
  // replaces all three, so the caller passes the full state each time, not a change to it.
  void Gate(const std::string& detail, bool disabled, bool offerLink);
  const std::shared_ptr<tirsane::CheckBox>& Check() const { return check_; }
  const std::shared_ptr<tirsane::Label>& Detail() const { return detail_; }
  const std::shared_ptr<tirsane::HyperlinkButton>& Link() const { return link_; }
  bool OffersLink() const;

  base::Event<bool> CheckedChanged;
  base::Event<> EnableAppWideRequested;

  void Layout() override;

 private:
  // A copy, so the row does not depend on the list the grant came from staying alive or in place.
  ChatToolGrant grant_;
  // The user's choice, apart from whether the row is usable. It starts on, so a new row counts as
  // granted until SetChecked, Gate or a click says otherwise.
  bool wanted_ = true;
  std::shared_ptr<tirsane::CheckBox> check_;
  std::shared_ptr<tirsane::Label> detail_;
  std::shared_ptr<tirsane::HyperlinkButton> link_;
};

// The body of the dialog that creates or edits an agent: Identity (name, model, instructions) and Access
// (runner, projects, tool families, module tool sources and grants).
class ChatAgentEditor : public tirsane::Panel {
 public:
  // The projects box shows this many rows and scrolls the rest.
  static constexpr std::size_t ProjectRowsShown = 6;
  static constexpr float ProjectRowHeight = 30;

  ChatAgentEditor();

  std::int32_t SelectedTab() const { return selectedTab_; }
  void SetSelectedTab(std::int32_t tab);

  // No list and an empty list are different values of tickedModuleIds. TickedModuleIds answers in
  // the same optional shape, so code that passes the value along must keep the two apart.
  void SetToolCatalog(std::vector<ChatToolGrant> contributed, std::vector<ChatToolModule> modules,
                      const std::optional<std::vector<std::string>>& tickedModuleIds);
  const std::vector<std::string>& AppWideGrants() const { return appWide_; }
  // Hands the list to Assign and makes no call to ApplyGrantGating itself, so gating the rows
  // after a change is a step of its own.
  void SetAppWideGrants(std::vector<std::string> names) { Assign(appWide_, std::move(names)); }
  void ApplyGrantGating();
  void SetProjects(std::vector<ChatAgentProjectTick> projects);
  void SetGrants(const std::optional<std::vector<std::string>>& names);
  void SetSkills(std::vector<ChatAgentSkillTick> skills);
  void SetRunners(std::vector<ChatAgentRunnerOption> options, const std::optional<std::string>& selectId);
  void ShowNameError(std::string text);

  // The ticked lists are returned by value: the caller gets a snapshot that later edits in the
  // dialog do not change.
  std::vector<std::string> TickedGrants() const;
  std::vector<std::string> TickedProjectIds() const;
  std::vector<std::string> TickedSkillIds() const;
  std::optional<std::string> SelectedRunnerId() const;
  std::vector<ChatToolGrant> ContributedGrants() const;
  std::vector<std::string> OfferedModuleIds() const;
  std::optional<std::vector<std::string>> TickedModuleIds() const;
  float PreferredHeight() const;

  const std::shared_ptr<tirsane::TextBox>& NameBox() const { return nameBox_; }
  const std::shared_ptr<tirsane::TextBox>& ModelBox() const { return modelBox_; }
  const std::shared_ptr<tirsane::TextArea>& InstructionsBox() const { return instructions_; }
  const std::shared_ptr<tirsane::ToggleSwitch>& SolutionToolsToggle() const { return solution_; }
  const std::shared_ptr<tirsane::ToggleSwitch>& FolderToolsToggle() const { return folders_; }
  const std::shared_ptr<tirsane::ToggleSwitch>& DefaultAgentToggle() const { return defaultAgent_; }
  const std::shared_ptr<tirsane::Label>& HeaderChip() const { return headerChip_; }
  const std::shared_ptr<tirsane::Label>& NameError() const { return nameError_; }
  const std::shared_ptr<tirsane::Label>& WritesInto() const { return writesInto_; }
  const std::shared_ptr<tirsane::TextBlock>& DefaultCaption() const { return defaultCaption_; }
  const std::shared_ptr<tirsane::TextBlock>& GrantsCaption() const { return grantsCaption_; }
  const std::shared_ptr<tirsane::TextBlock>& RunnerCaption() const { return runnerCaption_; }
  const std::shared_ptr<tirsane::InfoBar>& RunnerRefusal() const { return refusal_; }
  const std::shared_ptr<tirsane::ComboBox>& RunnerPicker() const { return runnerPicker_; }
  // Returns the live vector by reference, so a loop over it must not do anything that rebuilds the
  // rows; copy the vector first if it might.
  const std::vector<std::shared_ptr<ChatAgentGrantRow>>& GrantRows() const { return grantRows_; }
  // The check of a project, its row built (and the box's window moved) around it first; null past the end.
  std::shared_ptr<tirsane::CheckBox> ProjectCheck(std::size_t index);
  const std::vector<std::shared_ptr<tirsane::CheckBox>>& ModuleChecks() const { return moduleChecks_; }
  bool RefusalShown() const { return refusalShown_; }

  // The row's event of the same name has no argument. The editor holds many rows, so its event
  // carries a string with the request.
  base::Event<std::string> EnableAppWideRequested;
  base::Event<> ScopeChanged;

  void Layout() override;
  void OnDraw(tirsane::gfx::Canvas& canvas) override;

 private:
  void RebuildGrantRows();
  void UpdateHeaderChip();
  void ApplyTab();
  std::int32_t CheckedProjects() const;
  std::shared_ptr<tirsane::CheckBox> ProjectRow(std::size_t index);
  void LayoutIdentity(float l, float c, float r);
  void LayoutAccess(float l, float c, float r);
  void HideTab(std::int32_t tab);

  std::int32_t selectedTab_ = 0;
  std::vector<ChatToolGrant> catalogue_;
  std::vector<ChatToolModule> modules_;
  // Each entry carries its own Ticked flag, so a project has a tick here even when the windowed
  // stack has no row built for it.
  std::vector<ChatAgentProjectTick> projects_;
  std::vector<ChatAgentSkillTick> skills_;
  std::vector<std::string> appWide_;
  std::vector<ChatAgentRunnerOption> runners_;
  bool refusalShown_ = false;

  std::shared_ptr<tirsane::Button> identityTab_;
  std::shared_ptr<tirsane::Button> accessTab_;
  std::shared_ptr<tirsane::Label> headerChip_;
  std::shared_ptr<tirsane::Label> nameLabel_;
  std::shared_ptr<tirsane::TextBox> nameBox_;
  std::shared_ptr<tirsane::Label> nameError_;
  std::shared_ptr<tirsane::Label> modelLabel_;
  std::shared_ptr<tirsane::TextBox> modelBox_;
  std::shared_ptr<tirsane::Label> instructionsLabel_;
  std::shared_ptr<tirsane::TextArea> instructions_;
  std::shared_ptr<tirsane::TextBlock> instructionsCaption_;
  std::shared_ptr<tirsane::Label> runnerLabel_;
  std::shared_ptr<tirsane::ComboBox> runnerPicker_;
  std::shared_ptr<tirsane::TextBlock> runnerCaption_;
  std::shared_ptr<tirsane::InfoBar> refusal_;
  std::shared_ptr<tirsane::Label> projectsLabel_;
  std::shared_ptr<BorderedSurface> projectBox_;
  std::shared_ptr<tirsane::ScrollView> projectScroll_;
  std::shared_ptr<tirsane::WindowedStack> projectStack_;
  std::shared_ptr<tirsane::Label> writesInto_;
  std::shared_ptr<tirsane::ToggleSwitch> defaultAgent_;
  std::shared_ptr<tirsane::TextBlock> defaultCaption_;
  std::shared_ptr<tirsane::Label> toolsetsLabel_;
  std::shared_ptr<tirsane::ToggleSwitch> solution_;
  std::shared_ptr<tirsane::ToggleSwitch> folders_;
  std::shared_ptr<tirsane::TextBlock> toolsetsCaption_;
  std::shared_ptr<tirsane::Label> modulesLabel_;
  std::shared_ptr<BorderedSurface> moduleBox_;
  std::shared_ptr<tirsane::StackPanel> moduleStack_;
  std::shared_ptr<tirsane::TextBlock> modulesCaption_;
  std::shared_ptr<tirsane::Label> grantsLabel_;
  std::shared_ptr<BorderedSurface> grantBox_;
  std::shared_ptr<tirsane::TextBlock> grantsCaption_;
  std::vector<std::shared_ptr<ChatAgentGrantRow>> grantRows_;
  std::vector<std::shared_ptr<tirsane::CheckBox>> moduleChecks_;
};

}  // namespace modules::chat
