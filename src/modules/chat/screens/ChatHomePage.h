#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "modules/chat/screens/ChatHomeRows.h"
#include "modules/chat/screens/ChatRunRow.h"
#include "modules/chat/screens/IDictationSurface.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class Button;
class HyperlinkButton;
class Label;
class StackPanel;
class TextArea;
}  // namespace tirsane

namespace modules::chat {

class HoldButton;

// The chat module's landing page: a title with the runner status, a composer that starts a new chat
// (scoped to a project, an agent and a model), and shortcuts to recent chats, projects and agents. It
// holds no services: the home wiring feeds it and answers its events.
class ChatHomePage final : public tirsane::Panel, public IDictationSurface {
 public:
  using Option = std::pair<std::string, std::string>;

  ChatHomePage();
  ~ChatHomePage() override;

  base::Event<std::string> Submitted;
  base::Event<> SetUpRunnerRequested;
  base::Event<> AllRunsRequested;
  base::Event<std::string> StopRequested;
  base::Event<> AllChatsRequested;
  base::Event<std::string> SessionRequested;
  base::Event<> ManageProjectsRequested;
  base::Event<std::string> ProjectRequested;
  base::Event<> AgentsLibraryRequested;
  base::Event<std::string> AgentChipSelected;
  base::Event<> NewAgentRequested;
  base::Event<> AttachRequested;
  base::Event<> DictationPressed;
  base::Event<> DictationReleased;
  base::Event<> LinkFoldersRequested;
  base::Event<> ProbeRequested;
  base::Event<> SettingsRequested;

  std::vector<Option> ProjectOptions;
  std::vector<Option> AgentOptions;
  std::vector<ChatHomeSessionRow> PickUpRows;
  std::vector<ChatHomeProjectRow> ProjectRows;
  std::vector<ChatHomeAgentChip> AgentChips;
  std::vector<ChatRunRow> AwayRuns;
  std::string AwaySummary;
  std::function<std::vector<std::string>()> ModelChoices;
  // Each frame the page is shown, before its children: the chat pane it sends through is not in the
  // scene then, so the wiring brings what reached the pane off the frame (its model list) to the page.
  std::function<void()> Updating;
  // Each project's default agent (project id to agent id): a new chat in the project starts with it,
  // so while the user has chosen no agent the picker shows it.
  std::map<std::string, std::string> ProjectDefaultAgents;
  bool HasRunner = false;
  std::string RunnerName;
  bool ShowDictate = true;
  // A row of the pick-up and projects columns; the rows of a column the page asks room for (the
  // column's links lead to the rest); the chips made of the agents, of which the one chip line shows
  // what fits.
  static constexpr float ListRowHeight = 30;
  static constexpr std::size_t AskedListRows = 10;
  static constexpr std::size_t ChipsMade = 48;
  // The chord that sends what the composer holds, as the conversation pane's: "enter" (Shift+Enter breaks
  // the line) or "cmdEnter" (Ctrl+Enter sends, Enter breaks the line).
  void SetSendKey(const std::optional<std::string>& key);

  const std::optional<std::string>& ScopedProjectId() const { return scopedProjectId_; }
  const std::optional<std::string>& ScopedAgentId() const { return scopedAgentId_; }
  const std::optional<std::string>& DictationNotice() const { return dictationNotice_; }

  void ShowScopeOptions(std::vector<Option> projects, std::vector<Option> agents);
  void ScopeToProject(std::optional<std::string> id);
  std::optional<std::string> ScopeToAgent(std::optional<std::string> id);
  void RebuildContent();
  bool HasContent() const;
  // A picked file as the page shows it: its name, and whether it goes as an image.
  using Attachment = std::pair<std::string, bool>;
  // The files the next message carries: "Add · <count>" on the button and one chip per file above the
  // composer, as the conversation pane shows them, each with a button that takes it off.
  void ShowAttachments(const std::vector<Attachment>& files);
  // The index of the file whose chip's button was pressed.
  base::Event<std::size_t> AttachmentRemoved;
  void Send();
  void ApplyRunner();
  // Before any account exists there is nothing to probe: the footer's first link says so instead.
  void ShowAccountPresent(bool present);
  bool AccountPresent() const { return accountPresent_; }
  void ApplyContentChrome();
  // What changes the page's layout: laid out now while it is shown; a page not shown is laid out by the
  // scene when it is shown again, and not before.
  void Relayout();

  DictationState Dictation() const override { return dictation_; }
  void SetDictation(DictationState state) override;
  void ShowDictationNotice(const std::string& text) override;
  void AcceptDictation(const std::string& text, bool sendNow) override;

  const std::shared_ptr<tirsane::Label>& TitleText() const { return title_; }
  const std::shared_ptr<tirsane::Label>& RunnerLabel() const { return runnerLabel_; }
  const std::shared_ptr<tirsane::HyperlinkButton>& SetUpLink() const { return setUpLink_; }
  const std::shared_ptr<tirsane::Button>& ProjectButton() const { return projectButton_; }
  const std::shared_ptr<tirsane::Button>& AgentButton() const { return agentButton_; }
  const std::shared_ptr<tirsane::Button>& ModelButton() const { return modelButton_; }
  const std::shared_ptr<tirsane::Button>& LinkFoldersButton() const { return linkFoldersButton_; }
  const std::shared_ptr<tirsane::Button>& AddButton() const { return addButton_; }
  // The chips of the files the next message carries; not a child while there are none.
  const std::shared_ptr<tirsane::StackPanel>& AttachmentChips() const { return attachmentChips_; }
  const std::shared_ptr<HoldButton>& DictateButton() const { return dictateButton_; }
  const std::shared_ptr<tirsane::TextArea>& Composer() const { return composer_; }
  const std::shared_ptr<tirsane::Button>& SendButton() const { return sendButton_; }
  const std::shared_ptr<tirsane::Label>& IntroHint() const { return introHint_; }
  const std::shared_ptr<tirsane::Label>& EmptyHint() const { return emptyHint_; }
  const std::shared_ptr<tirsane::HyperlinkButton>& ProbeLink() const { return probeLink_; }
  const std::shared_ptr<tirsane::HyperlinkButton>& SettingsLink() const { return settingsLink_; }
  const std::shared_ptr<tirsane::HyperlinkButton>& ModeLink() const { return modeLink_; }
  const std::shared_ptr<tirsane::Label>& StatusText() const { return statusText_; }
  const std::shared_ptr<tirsane::Label>& AwayHeader() const { return awayHeader_; }
  const std::shared_ptr<tirsane::StackPanel>& AwayList() const { return awayList_; }
  // The pick-up and projects columns hold the rows they have room for, made as the room is known: a
  // frame lays out and draws those whatever the number stored.
  const std::shared_ptr<tirsane::StackPanel>& PickUpList() const { return pickUpList_; }
  const std::shared_ptr<tirsane::HyperlinkButton>& AllChatsLink() const { return allChatsLink_; }
  const std::shared_ptr<tirsane::StackPanel>& ProjectList() const { return projectList_; }
  const std::shared_ptr<tirsane::Panel>& AgentChipsPanel() const { return agentChipsPanel_; }
  // Whether `element` is one of the page's children now.
  bool Shows(const tirsane::UiElement& element) const;

  void Update(float elapsedSeconds) override;
  void Layout() override;
  void OnDraw(tirsane::gfx::Canvas& canvas) override;

 private:
  void BuildPickUp();
  void BuildProjects();
  void BuildAgentChips();
  void BuildAwayRuns();
  // A menu over one of the page's option lists, the first entry `noneText` when given.
  void OpenScopeMenu(tirsane::Button& button, std::vector<Option> ChatHomePage::*options,
                     std::optional<std::string> noneText,
                     std::function<void(std::optional<std::string>)> chosen);
  void Keep(const std::shared_ptr<tirsane::UiElement>& element, bool wanted);
  std::vector<std::shared_ptr<tirsane::UiElement>> ColumnElements() const;
  float LayoutHeader(float a, float b);
  // Places the scope buttons and the right group from `y`; gives the top of the composer below them.
  float LayoutScopeRow(float x0, float x1, float u, float e, float y);
  // What the composer, the away runs, the columns and the footer take under the scope row with every
  // row shown.
  float HeightBelowScopeRow() const;
  // Asks for the height that shows everything: Home's host scrolls a taller page, so a short window
  // reaches every section. A page placed directly keeps its rectangle and drops the rows that do not fit.
  void AskHeight(float height);
  void LayoutColumns(float x0, float u, float y, float footer);
  // Makes the column hold the first `count` of its rows, keeping those it holds already.
  void MakeRows(tirsane::StackPanel& list, std::size_t count);
  void LayoutFooter(float a, float b, float footer, float composerBottom);

  // The model menu's options while it is open.
  std::vector<Option> modelOptions_;
  std::shared_ptr<tirsane::Label> title_;
  std::shared_ptr<tirsane::Label> runnerLabel_;
  std::shared_ptr<tirsane::HyperlinkButton> setUpLink_;
  std::shared_ptr<tirsane::Label> awayHeader_;
  std::shared_ptr<tirsane::Label> awayStatus_;
  std::shared_ptr<tirsane::HyperlinkButton> allRunsLink_;
  std::shared_ptr<tirsane::StackPanel> awayList_;
  std::shared_ptr<tirsane::Label> pickUpHeader_;
  std::shared_ptr<tirsane::HyperlinkButton> allChatsLink_;
  std::shared_ptr<tirsane::StackPanel> pickUpList_;
  std::shared_ptr<tirsane::Label> projectsHeader_;
  std::shared_ptr<tirsane::HyperlinkButton> manageLink_;
  std::shared_ptr<tirsane::StackPanel> projectList_;
  std::shared_ptr<tirsane::Label> agentsHeader_;
  std::shared_ptr<tirsane::HyperlinkButton> libraryLink_;
  std::shared_ptr<tirsane::Panel> agentChipsPanel_;
  std::shared_ptr<tirsane::Button> newAgentButton_;
  std::shared_ptr<tirsane::Button> projectButton_;
  std::shared_ptr<tirsane::Button> agentButton_;
  std::shared_ptr<tirsane::Button> modelButton_;
  std::shared_ptr<tirsane::Button> linkFoldersButton_;
  std::shared_ptr<tirsane::Button> addButton_;
  std::shared_ptr<tirsane::StackPanel> attachmentChips_;
  std::shared_ptr<HoldButton> dictateButton_;
  std::shared_ptr<tirsane::TextArea> composer_;
  std::string sendKey_ = "enter";
  std::shared_ptr<tirsane::Button> sendButton_;
  std::shared_ptr<tirsane::Label> introHint_;
  std::shared_ptr<tirsane::Label> emptyHint_;
  std::shared_ptr<tirsane::HyperlinkButton> probeLink_;
  bool accountPresent_ = true;
  std::shared_ptr<tirsane::HyperlinkButton> settingsLink_;
  std::shared_ptr<tirsane::HyperlinkButton> modeLink_;
  std::shared_ptr<tirsane::Label> statusText_;

  // The rows of the columns as last rebuilt, of which the columns make the ones they have room for.
  std::vector<ChatHomeSessionRow> pickUpRows_;
  std::vector<ChatHomeProjectRow> projectRows_;

  std::optional<std::string> scopedProjectId_;
  std::optional<std::string> scopedAgentId_;
  // Whether the scoped agent is the user's own choice rather than the scoped project's default.
  bool agentChosen_ = false;
  DictationState dictation_ = DictationState::Idle;
  std::optional<std::string> dictationNotice_;
};

}  // namespace modules::chat
