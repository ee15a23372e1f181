/*
 * Lays out and runs the chat home page: a composer with project, agent and model pickers, and
 * under it runs, chats, projects and agent chips, or two hints when there is nothing to list.
 * Callers fill the page's public lists and then call RebuildContent, which decides through
 * HasContent whether the columns or the hints belong in the tree. Layout then works from the top
 * down, the header first and the footer last, carrying the next free y along and leaving out what
 * has no room. Presses mostly leave as events, so sending, transcribing and stopping runs are up
 * to the subscribers.
 */
#include "modules/chat/screens/ChatHomePage.h"

#include <algorithm>
#include <cmath>

#include "base/Text.h"
#include "base/TimeProvider.h"
#include "modules/chat/screens/ChatTextWidth.h"
#include "modules/chat/screens/FolderBadge.h"
#include "modules/chat/screens/HoldButton.h"
#include "modules/chat/screens/HomeListRow.h"
#include "modules/chat/screens/RunRowView.h"
#include "tirsane/animation/FrameRequests.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/HyperlinkButton.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/MenuItem.h"
#include "tirsane/controls/MenuPopup.h"
#include "tirsane/editor/TextArea.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/Paint.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/scene/KeyEvent.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {
namespace {

using tirsane::gfx::Rect;
using Element = std::shared_ptr<tirsane::UiElement>;

// The widest the centred column gets; Layout splits what a wider page has left over equally
// between both sides.
constexpr float MaxColumn = 820;
// The line of the chips of the files the next message carries, above the composer.
constexpr float AttachmentRowHeight = 32;
// Shown only while dictation is idle and has left no notice; Layout picks the text anew each time.
constexpr const char* ComposerPlaceholder = "Ask anything…";
// The footer's first link is a bare word: the pointer reads what a press does.
constexpr const char* ProbeTooltip =
    "Show the active account's model server; the remote chat store reconnects on its next use";
// Takes the place of ProbeTooltip while there is no account, since the same link then reads as an
// invitation to add one.
constexpr const char* AddAccountTooltip =
    "Add a model-server account in Chat \u203a Settings \u203a Accounts";

std::shared_ptr<tirsane::Label> HomeText(std::string text, float size,
                                         std::optional<tirsane::gfx::Color> color, bool bold = false) {
  auto label = std::make_shared<tirsane::Label>();
  label->SetText(std::move(text));
  label->SetFontSize(size);
  label->SetColor(color);
  label->SetBold(bold);
  return label;
}

std::shared_ptr<tirsane::HyperlinkButton> HomeLink(std::string text, float size) {
  auto link = std::make_shared<tirsane::HyperlinkButton>();
  link->SetText(std::move(text));
  link->SetFontSize(size);
  return link;
}

std::shared_ptr<tirsane::StackPanel> HomeStack(float spacing) {
  auto stack = std::make_shared<tirsane::StackPanel>();
  stack->SetSpacing(spacing);
  stack->SetStretchCross(true);
  stack->SetAutoSize(true);
  return stack;
}

// A list sizes its height to its rows but keeps the width the page gives it: a list of no width would
// cut away the focus ring of every row in it.
void PlaceHomeList(tirsane::StackPanel& list, const Rect& at) {
  tirsane::UiElement::Place(list, at);
  list.SetPlacedThisFrame(true);
}

// Shows the rows of a list that fit whole in `available` and hides the rest, for a row cut off would
// draw over what follows the list; gives the height the shown rows take.
float ShowRowsThatFit(tirsane::StackPanel& list, float available) {
  // Once one row fails to fit, the rows after it are hidden too, even shorter ones, so the list
  // never shows a gap in its order. With 100 available, spacing 10 and rows of 40, the sums run
  // 40, 90, 140: two rows show and 90 is returned. The half unit forgives rounding in the float
  // sums.
  float used = 0;
  bool room = true;
  for (const auto& row : list.Children()) {
    const float height = row->SizeRequest().Height;
    const float next = used + (used > 0 ? list.Spacing() : 0.0f) + height;
    room = room && next <= available + 0.5f;
    row->SetIsVisible(room);
    if (room) used = next;
  }
  return used;
}

// The rows of a column that fit whole in `room`, of `count`.
std::size_t RowsThatFit(std::size_t count, float room) {
  // Dividing by the row height alone is right only because the two column lists have no spacing.
  // The count caps the float before it is converted, so a very large room can't overflow the
  // integer. A negative room gives 0.
  const float fit = std::floor(std::max(0.0f, room + 0.5f) / ChatHomePage::ListRowHeight);
  return std::min(count, static_cast<std::size_t>(std::min(fit, static_cast<float>(count))));
}

// The height of every row of a list, as ShowRowsThatFit adds them up.
float RowsHeight(const tirsane::StackPanel& list) {
  // Visibility is not looked at, so rows that the last layout hid still count: the page asks for
  // the height that would show all of them.
  float used = 0;
  for (const auto& row : list.Children())
    used += (used > 0 ? list.Spacing() : 0.0f) + row->SizeRequest().Height;
  return used;
}

// Gives back the type it was handed, so the dictate button keeps the Pressed and Released events
// of HoldButton while looking like its neighbours.
template <class B>
std::shared_ptr<B> ScopeButton(std::shared_ptr<B> button, std::string text, tirsane::IconGlyph glyph,
                               bool chevron) {
  button->SetText(std::move(text));
  button->SetVariant(tirsane::ButtonVariant::Secondary);
  button->SetFontSize(11.5f);
  button->SetGlyph(glyph);
  if (chevron) button->SetTrailingGlyph(tirsane::IconGlyph::ChevronDown);
  button->SetContentPadding(10);
  button->SetGlyphSize(14.0f);
  button->SetCornerRadius(6.0f);
  return button;
}

// Measures at the link's own font size; the pad is slack, so that the text isn't placed in a
// rectangle exactly its width.
float LinkWidth(const tirsane::HyperlinkButton& link, float pad) {
  return ChatTextWidth(link.Text(), link.FontSize()) + pad;
}

float LabelWidth(const tirsane::Label& label, float pad) {
  return ChatTextWidth(label.Text(), label.FontSize()) + pad;
}

// Writes to `found` only when the id is among the options, which lets a caller tell an id that is
// not offered from a label that is empty. With duplicate ids the first one wins.
std::string LabelOf(const std::vector<ChatHomePage::Option>& options, const std::optional<std::string>& id,
                    std::optional<std::string>* found) {
  if (id) {
    for (const auto& [key, label] : options) {
      if (key != *id) continue;
      if (found) *found = label;
      return label;
    }
  }
  return {};
}

}  // namespace

// Makes every fixed element once and holds it in a member, so that elements can leave and rejoin
// the tree without losing their state or subscriptions. The away section, the Link folders button
// and the attachment chips are not added here: they join when there is something for them to show.
ChatHomePage::ChatHomePage() {
  const auto& colors = tirsane::Theme::Current()->Colors;
  title_ = HomeText("Home", 20, std::nullopt, true);
  runnerLabel_ = HomeText("No runner", 11.5f, colors.TextMuted);
  setUpLink_ = HomeLink("Set one up", 11.5f);
  awayHeader_ = HomeText("SINCE YOU WERE AWAY", 11, colors.TextMuted);
  awayStatus_ = HomeText("", 11.5f, colors.TextDisabled);
  allRunsLink_ = HomeLink("All runs", 11.5f);
  awayList_ = HomeStack(10);
  pickUpHeader_ = HomeText("PICK UP", 11, colors.TextMuted);
  allChatsLink_ = HomeLink("All chats", 11.5f);
  pickUpList_ = HomeStack(0);
  projectsHeader_ = HomeText("PROJECTS", 11, colors.TextMuted);
  manageLink_ = HomeLink("Manage", 11.5f);
  projectList_ = HomeStack(0);
  agentsHeader_ = HomeText("AGENTS", 11, colors.TextMuted);
  libraryLink_ = HomeLink("Library", 11.5f);
  agentChipsPanel_ = std::make_shared<tirsane::Panel>();
  newAgentButton_ = std::make_shared<tirsane::Button>();
  newAgentButton_->SetText("New");
  newAgentButton_->SetGlyph(tirsane::IconGlyph::Plus);
  newAgentButton_->SetVariant(tirsane::ButtonVariant::Secondary);
  newAgentButton_->SetFontSize(11.5f);
  projectButton_ =
      ScopeButton(std::make_shared<tirsane::Button>(), "No project", tirsane::IconGlyph::Folder, true);
  // The project and agent pickers stay disabled until ShowScopeOptions brings at least one option.
  // The model picker needs no such step, as it asks for its choices at each press.
  projectButton_->SetIsEnabled(false);
  projectButton_->SetTooltip("No projects yet — create one from Projects.");
  agentButton_ =
      ScopeButton(std::make_shared<tirsane::Button>(), "No agent", tirsane::IconGlyph::Agent, true);
  agentButton_->SetIsEnabled(false);
  agentButton_->SetTooltip("No agents yet — create one from the chips below.");
  modelButton_ =
      ScopeButton(std::make_shared<tirsane::Button>(), "no models yet", tirsane::IconGlyph::None, true);
  modelButton_->SetTooltip("The models this account serves.");
  linkFoldersButton_ =
      ScopeButton(std::make_shared<tirsane::Button>(), "Link folders", tirsane::IconGlyph::Folder, false);
  addButton_ = ScopeButton(std::make_shared<tirsane::Button>(), "Add", tirsane::IconGlyph::AttachFile, false);
  attachmentChips_ = std::make_shared<tirsane::StackPanel>();
  attachmentChips_->SetOrientation(tirsane::Orientation::Horizontal);
  attachmentChips_->SetSpacing(6);
  dictateButton_ = ScopeButton(std::make_shared<HoldButton>(), "Dictate", tirsane::IconGlyph::Mic, false);
  dictateButton_->SetTooltip("Hold to talk; let go to transcribe");
  composer_ = std::make_shared<tirsane::TextArea>();
  composer_->SetPlaceholder(ComposerPlaceholder);
  composer_->SetFontSize(13);
  composer_->SetWordWrap(true);
  // The chord that does not send goes on to the text area, which breaks the line.
  composer_->SetKeyFilter([this](const tirsane::KeyEvent& e) {
    CheckDrawThread();
    // Shift+Enter never sends. Otherwise the shortcut modifier must agree with the setting: with
    // "cmdEnter" a plain Enter gives false against true and goes on to the text area, while with
    // "enter" the plain key gives false against false and sends.
    if (e.Key != tirsane::Key::Enter || e.Shift() || e.IsShortcut() != (sendKey_ == "cmdEnter")) return false;
    Send();
    // Enter counts as handled even when Send found only blanks, so pressing it in an empty
    // composer adds no line.
    return true;
  });
  sendButton_ = std::make_shared<tirsane::Button>();
  sendButton_->SetGlyph(tirsane::IconGlyph::Send);
  sendButton_->SetVariant(tirsane::ButtonVariant::Primary);
  introHint_ = HomeText(
      "Ask anything — replies render as markdown, and every tool an agent uses is narrated in the "
      "transcript.",
      12, colors.TextDisabled);
  emptyHint_ = HomeText("Chats save themselves; projects, agents and runs appear here once they exist.", 12,
                        colors.TextDisabled);
  probeLink_ = HomeLink("probe", 11);
  probeLink_->SetTooltip(ProbeTooltip);
  settingsLink_ = HomeLink("settings", 11);
  modeLink_ = HomeLink("mode: manual", 11);
  statusText_ = HomeText("", 11, colors.TextDisabled);

  // The order matters to keyboard users, since Tab follows the children: pickers, Add and Dictate
  // come before the composer, and the footer links before the columns.
  for (const Element& child : std::initializer_list<Element>{
           title_,           runnerLabel_,    setUpLink_,  projectButton_, agentButton_,  modelButton_,
           addButton_,       dictateButton_,  composer_,   sendButton_,    introHint_,    emptyHint_,
           probeLink_,       settingsLink_,   modeLink_,   statusText_,    pickUpHeader_, allChatsLink_,
           pickUpList_,      projectsHeader_, manageLink_, projectList_,   agentsHeader_, libraryLink_,
           agentChipsPanel_, newAgentButton_})
    AddChild(child);

  setUpLink_->Clicked.Subscribe([this] { SetUpRunnerRequested.Invoke(); });
  allRunsLink_->Clicked.Subscribe([this] { AllRunsRequested.Invoke(); });
  allChatsLink_->Clicked.Subscribe([this] { AllChatsRequested.Invoke(); });
  manageLink_->Clicked.Subscribe([this] { ManageProjectsRequested.Invoke(); });
  libraryLink_->Clicked.Subscribe([this] { AgentsLibraryRequested.Invoke(); });
  newAgentButton_->Clicked.Subscribe([this] { NewAgentRequested.Invoke(); });
  addButton_->Clicked.Subscribe([this] { AttachRequested.Invoke(); });
  linkFoldersButton_->Clicked.Subscribe([this] { LinkFoldersRequested.Invoke(); });
  probeLink_->Clicked.Subscribe([this] { ProbeRequested.Invoke(); });
  settingsLink_->Clicked.Subscribe([this] { SettingsRequested.Invoke(); });
  dictateButton_->Pressed.Subscribe([this](const tirsane::PointerEvent&) {
    CheckDrawThread();
    // Cleared before the event goes out, so that a notice the subscriber shows in answer to this
    // very press is not wiped.
    dictationNotice_.reset();
    DictationPressed.Invoke();
  });
  dictateButton_->Released.Subscribe([this](const tirsane::PointerEvent&) { DictationReleased.Invoke(); });
  sendButton_->Clicked.Subscribe([this] { Send(); });
  // The option list is passed as a pointer to member, not as a copy, so the menu reads whatever
  // the page holds when an entry is built.
  projectButton_->Clicked.Subscribe([this] {
    OpenScopeMenu(*projectButton_, &ChatHomePage::ProjectOptions, "No project",
                  [this](std::optional<std::string> id) {
                    CheckDrawThread();
                    ScopeToProject(std::move(id));
                  });
  });
  agentButton_->Clicked.Subscribe([this] {
    OpenScopeMenu(*agentButton_, &ChatHomePage::AgentOptions, "No agent",
                  [this](std::optional<std::string> id) {
                    CheckDrawThread();
                    ScopeToAgent(std::move(id));
                  });
  });
  modelButton_->Clicked.Subscribe([this] {
    // The list is refilled at each press, with the name as both key and label. Without a
    // ModelChoices callback it stays empty and the menu has no entries.
    modelOptions_.clear();
    if (ModelChoices)
      for (auto& name : ModelChoices()) modelOptions_.emplace_back(name, name);
    OpenScopeMenu(*modelButton_, &ChatHomePage::modelOptions_, std::nullopt,
                  [this](std::optional<std::string> name) {
                    CheckDrawThread();
                    // The menu is opened without a "none" entry, so a choice here carries a name;
                    // the check keeps the dereference below valid regardless.
                    if (!name) return;
                    modelButton_->SetText(*name);
                    // The button's width follows its text, and the scope row is packed by width,
                    // so a new name can move the buttons after it.
                    Relayout();
                  });
  });
  // Brings the tree in line with a page that has no data yet: with no rows the columns just added
  // go out again and the hints stay.
  ApplyRunner();
  ApplyContentChrome();
}

ChatHomePage::~ChatHomePage() = default;

void ChatHomePage::Update(float elapsedSeconds) {
  // The hook runs before the children update, so what it changes on the page is already in place
  // for them in the same frame.
  if (Updating) Updating();
  tirsane::Panel::Update(elapsedSeconds);
}

// Tells whether the element is a direct child of the page, not whether it is visible or has any
// size. Layout uses this as the record of which optional parts are present.
bool ChatHomePage::Shows(const tirsane::UiElement& element) const {
  return std::any_of(Children().begin(), Children().end(),
                     [&](const Element& child) { return child.get() == &element; });
}

// Does nothing when the element is already as wanted, so Layout can call it on each pass without
// taking elements out and putting them back. A removed element lives on through the page's member
// pointer.
void ChatHomePage::Keep(const Element& element, bool wanted) {
  const bool present = Shows(*element);
  if (wanted && !present) AddChild(element);
  if (!wanted && present) RemoveChild(element.get());
}

// The elements that exist on the page only when it has content. The away section is not among
// them, as BuildAwayRuns alone decides on that.
std::vector<Element> ChatHomePage::ColumnElements() const {
  return {pickUpHeader_, allChatsLink_, pickUpList_,  projectsHeader_,  manageLink_,
          projectList_,  agentsHeader_, libraryLink_, agentChipsPanel_, newAgentButton_};
}

// Replaces what the pickers offer but leaves the current scope and the button texts as they are.
// Call it before ScopeToProject or ScopeToAgent, which look their labels up in these lists.
void ChatHomePage::ShowScopeOptions(std::vector<Option> projects, std::vector<Option> agents) {
  CheckDrawThread();
  ProjectOptions = std::move(projects);
  AgentOptions = std::move(agents);
  projectButton_->SetIsEnabled(!ProjectOptions.empty());
  agentButton_->SetIsEnabled(!AgentOptions.empty());
}

void ChatHomePage::ScopeToProject(std::optional<std::string> id) {
  CheckDrawThread();
  scopedProjectId_ = std::move(id);
  std::optional<std::string> found;
  LabelOf(ProjectOptions, scopedProjectId_, &found);
  projectButton_->SetText(found.value_or("No project"));
  // An agent picked by the user outranks the project's default. Picking "No agent" clears the
  // flag, so the next project scoped to brings its own default again.
  if (!agentChosen_) {
    // The agent the chat will run with: the project's default, when it is one the picker offers.
    std::optional<std::string> fallback;
    if (scopedProjectId_)
      if (const auto agent = ProjectDefaultAgents.find(*scopedProjectId_);
          agent != ProjectDefaultAgents.end())
        fallback = agent->second;
    std::optional<std::string> label;
    LabelOf(AgentOptions, fallback, &label);
    // A default agent that the picker does not offer counts as none. If the project's default is
    // "a1" and "a1" is listed as "Writer", the scope becomes "a1" and the button reads "Writer";
    // if it is not listed, the scope is empty and the button reads "No agent".
    scopedAgentId_ = label ? fallback : std::nullopt;
    agentButton_->SetText(label.value_or("No agent"));
  }
  Relayout();
  ApplyContentChrome();
}

// Gives the agent's label, or nothing when no id was passed or the id is not offered. Any id
// passed counts as the user's choice and holds against later project defaults.
std::optional<std::string> ChatHomePage::ScopeToAgent(std::optional<std::string> id) {
  CheckDrawThread();
  scopedAgentId_ = std::move(id);
  agentChosen_ = scopedAgentId_.has_value();
  std::optional<std::string> found;
  LabelOf(AgentOptions, scopedAgentId_, &found);
  agentButton_->SetText(found.value_or("No agent"));
  return found;
}

// Call this after changing the public row lists: the page goes on showing its own copies until
// then.
void ChatHomePage::RebuildContent() {
  CheckDrawThread();
  BuildPickUp();
  BuildProjects();
  BuildAgentChips();
  BuildAwayRuns();
  // Has to follow BuildAwayRuns, which adds or removes the away header that HasContent looks for.
  ApplyContentChrome();
}

// Reads the copies taken at the last rebuild, not the public lists. The away runs are judged by
// their header, since it is in the tree exactly when there is at least one run.
bool ChatHomePage::HasContent() const {
  return Shows(*awayHeader_) || !pickUpRows_.empty() || !projectRows_.empty() ||
         !agentChipsPanel_->Children().empty();
}

// The columns make their rows at layout, only those they have room for.
void ChatHomePage::BuildPickUp() {
  // The old rows must go here, because MakeRows keeps rows by position and makes only those beyond
  // the ones it finds; they would otherwise go on showing the old texts.
  pickUpList_->ClearChildren();
  pickUpRows_ = PickUpRows;
}

void ChatHomePage::BuildProjects() {
  projectList_->ClearChildren();
  projectRows_ = ProjectRows;
}

// Brings a column to exactly `count` rows: surplus rows go from the end, missing ones are added,
// and those in between are kept as they are. `count` must not exceed the rows held for that list,
// which RowsThatFit sees to.
void ChatHomePage::MakeRows(tirsane::StackPanel& list, std::size_t count) {
  while (list.Children().size() > count) list.RemoveChild(list.Children().back().get());
  const bool sessions = &list == pickUpList_.get();
  for (std::size_t i = list.Children().size(); i < count; ++i) {
    std::shared_ptr<HomeListRow> line;
    if (sessions) {
      const ChatHomeSessionRow& row = pickUpRows_[i];
      line = std::make_shared<HomeListRow>(tirsane::IconGlyph::None, row.Title, row.Detail);
      // The id is captured by value, because the row it comes from goes away at the next rebuild.
      line->Clicked.Subscribe([this, id = row.Id] { SessionRequested.Invoke(id); });
    } else {
      const ChatHomeProjectRow& row = projectRows_[i];
      line = std::make_shared<HomeListRow>(tirsane::IconGlyph::Folder, row.Name, row.Detail);
      line->Clicked.Subscribe([this, id = row.Id] { ProjectRequested.Invoke(id); });
    }
    // Only the height matters here, since ShowRowsThatFit adds it up; the list stretches its rows
    // to its own width.
    line->SetBounds(Rect::FromXYWH(0, 0, 0, ListRowHeight));
    list.AddChild(line);
  }
}

void ChatHomePage::BuildAgentChips() {
  agentChipsPanel_->ClearChildren();
  // The one chip line holds a handful: chips are made of the first agents only, the Library link
  // leading to every one.
  const std::size_t made = std::min(AgentChips.size(), ChipsMade);
  for (std::size_t i = 0; i < made; ++i) {
    const ChatHomeAgentChip& chip = AgentChips[i];
    auto button = std::make_shared<tirsane::Button>();
    button->SetText(chip.Name);
    button->SetGlyph(tirsane::IconGlyph::Agent);
    button->SetVariant(tirsane::ButtonVariant::Secondary);
    button->SetFontSize(11.5f);
    // The page takes the scope first and only then tells the subscriber, who therefore finds the
    // agent already chosen.
    button->Clicked.Subscribe([this, id = chip.Id] {
      ScopeToAgent(id);
      AgentChipSelected.Invoke(id);
    });
    agentChipsPanel_->AddChild(button);
  }
  // Chips alone are enough to count as content, so the choice between columns and hints is made
  // again.
  ApplyContentChrome();
}

void ChatHomePage::BuildAwayRuns() {
  awayList_->ClearChildren();
  for (const ChatRunRow& run : AwayRuns) {
    // Home never opens a running block by itself: the runs page is where a run is followed.
    auto row = std::make_shared<RunRowView>(run, base::TimeProvider::System(), false);
    row->StopRequested.Subscribe([this, id = run.Id] { StopRequested.Invoke(id); });
    awayList_->AddChild(row);
  }
  awayStatus_->SetText(AwaySummary);
  // The four parts of the section come and go together, which is why the rest of the page can test
  // the header alone.
  const bool any = !awayList_->Children().empty();
  for (const Element& element :
       std::initializer_list<Element>{awayHeader_, awayStatus_, allRunsLink_, awayList_})
    Keep(element, any);
}

// Rebuilds the chip line from the whole list each time. The page keeps no list of files itself, so
// the owner must call this again after each addition or removal.
void ChatHomePage::ShowAttachments(const std::vector<Attachment>& files) {
  CheckDrawThread();
  const std::size_t count = files.size();
  addButton_->SetText(count > 0 ? "Add · " + std::to_string(count) : std::string("Add"));
  // A removed chip that held the keys hands them to the composer, not to whatever Tab finds next; ringed
  // when they came by keyboard.
  tirsane::UiScene* scene = Scene();
  // Focus has to be read before the chips are cleared, for afterwards there is no chip left to
  // find it in. Without a scene both flags are false and the focus code below is skipped.
  const bool hadKeys = scene && tirsane::UiScene::IsInSubtree(attachmentChips_.get(), scene->Focused());
  const bool ringed = hadKeys && scene->IsFocusRingShown();
  attachmentChips_->ClearChildren();
  for (std::size_t i = 0; i < count; ++i) {
    auto chip = FolderBadge::ForAttachment(files[i].first, files[i].second);
    // A chip reports its position, which holds for the list last passed in. The chip does not
    // remove itself; the line changes when the owner passes the shortened list.
    chip->Unlink.Subscribe([this, i] {
      CheckDrawThread();
      AttachmentRemoved.Invoke(i);
    });
    attachmentChips_->AddChild(chip);
  }
  // Between the buttons and the composer, where Tab meets them after Add.
  const bool present = Shows(*attachmentChips_);
  if (count == 0 && present) RemoveChild(attachmentChips_.get());
  // Inserted in front of the composer by its current position, because optional children added
  // earlier can shift it.
  if (count > 0 && !present) {
    const auto& children = Children();
    const auto at = std::find(children.begin(), children.end(), composer_);
    InsertChild(static_cast<std::size_t>(at - children.begin()), attachmentChips_);
  }
  if (ringed)
    scene->SetFocusByKeyboard(composer_.get());
  else if (hadKeys)
    scene->SetFocus(composer_.get());
  Relayout();
}

// Anything but "cmdEnter", a missing setting included, becomes "enter", so the key filter has just
// two cases to tell apart.
void ChatHomePage::SetSendKey(const std::optional<std::string>& key) {
  CheckDrawThread();
  sendKey_ = key == "cmdEnter" ? "cmdEnter" : "enter";
}

// Sends the trimmed text and ignores a blank composer, leaving its spaces in place. The composer
// is emptied only after the subscribers return, so text that one of them puts there during
// Submitted would be lost.
void ChatHomePage::Send() {
  CheckDrawThread();
  const std::string text = base::Trim(composer_->Text());
  if (text.empty()) return;
  Submitted.Invoke(text);
  composer_->SetText("");
}

void ChatHomePage::ApplyRunner() {
  CheckDrawThread();
  const bool named = HasRunner && !RunnerName.empty();
  runnerLabel_->SetText(named ? RunnerName : std::string("No runner"));
  // The link depends on HasRunner alone, whatever the label reads.
  Keep(setUpLink_, !HasRunner);
}

// One link serves two states. It raises ProbeRequested in both, so the subscriber has to know
// whether an account exists to answer a press.
void ChatHomePage::ShowAccountPresent(bool present) {
  CheckDrawThread();
  accountPresent_ = present;
  const std::string text = present ? "probe" : "no account yet \u00b7 add one";
  if (probeLink_->Text() != text) probeLink_->SetText(text);
  probeLink_->SetTooltip(present ? ProbeTooltip : AddAccountTooltip);
}

// Settles only which elements are in the tree, not where they go. Layout may still take out a hint
// or a column part for lack of room, and puts it back when room returns.
void ChatHomePage::ApplyContentChrome() {
  CheckDrawThread();
  const bool content = HasContent();
  Keep(introHint_, !content);
  Keep(emptyHint_, !content);
  Keep(linkFoldersButton_, scopedProjectId_.has_value());
  for (const Element& element : ColumnElements()) Keep(element, content);
}

// Lays out at once when the page is on screen and does nothing otherwise; the changed texts and
// states are stored already, and the next layout reads them.
void ChatHomePage::Relayout() {
  CheckDrawThread();
  // A page the shell has taken out of its tree keeps its scene: shown is under the scene's root.
  const tirsane::UiScene* scene = Scene();
  const tirsane::UiElement* top = this;
  while (top->Parent()) top = top->Parent();
  if (scene && scene->Root().get() == top) Layout();
}

void ChatHomePage::SetDictation(DictationState state) {
  CheckDrawThread();
  // Only the state is stored; Layout turns it into the placeholder and the dictate button's text,
  // colour and enabled state. A notice is left alone and shows again once the state is idle.
  dictation_ = state;
  Relayout();
}

// Ends the dictation with a message in the composer's placeholder, where it is seen only while the
// composer is empty. It stays until the next press on Dictate or the next accepted text.
void ChatHomePage::ShowDictationNotice(const std::string& text) {
  CheckDrawThread();
  dictationNotice_ = text;
  dictation_ = DictationState::Idle;
  Relayout();
}

void ChatHomePage::AcceptDictation(const std::string& text, bool sendNow) {
  CheckDrawThread();
  dictation_ = DictationState::Idle;
  dictationNotice_.reset();
  const std::string& old = composer_->Text();
  // Adds a space only where two words would run together: "fix the" and "build" become "fix the
  // build", while text that is empty or ends in a space or line break is joined as it is.
  const bool joined = old.empty() || old.back() == ' ' || old.back() == '\n';
  composer_->SetText(old + (joined ? "" : " ") + text);
  // What goes out is the whole composer, text typed before the dictation included.
  if (sendNow)
    Send();
  else
    Relayout();
}

// Opens a picker's menu under its button. With `noneText` the first entry stands for no choice and
// calls `chosen` with nothing; every other entry passes its option's id.
void ChatHomePage::OpenScopeMenu(tirsane::Button& button, std::vector<Option> ChatHomePage::*options,
                                 std::optional<std::string> noneText,
                                 std::function<void(std::optional<std::string>)> chosen) {
  auto* scene = Scene();
  if (!scene) return;
  // Shifts menu positions against list positions. With "No project" and two projects the menu
  // counts 3 entries: index 0 is the none entry, and indexes 1 and 2 read options 0 and 1.
  const std::size_t first = noneText ? 1 : 0;
  // The entries are read from the page as their rows are built: a user's many projects are neither
  // copied nor made into entries to open the menu. A list replaced meanwhile shows what it holds now.
  std::weak_ptr<tirsane::UiElement> weakPage = weak_from_this();
  auto optionAt = [weakPage, options, first](std::size_t index) -> std::optional<Option> {
    auto page = std::static_pointer_cast<ChatHomePage>(weakPage.lock());
    if (!page || index < first) return std::nullopt;
    const std::vector<Option>& list = (*page).*options;
    // The count is fixed when the menu opens but the list can shrink afterwards, so each index is
    // checked again when its entry is built.
    if (index - first >= list.size()) return std::nullopt;
    return list[index - first];
  };
  tirsane::MenuItemSource source;
  source.Count = (this->*options).size() + first;
  source.ItemAt = [optionAt, noneText, chosen](std::size_t index) -> std::shared_ptr<tirsane::MenuItem> {
    std::optional<std::string> key;
    std::shared_ptr<tirsane::MenuItem> item;
    if (noneText && index == 0) {
      item = std::make_shared<tirsane::MenuItem>(*noneText);
    } else if (std::optional<Option> option = optionAt(index)) {
      key = std::move(option->first);
      item = std::make_shared<tirsane::MenuItem>(std::move(option->second));
    } else {
      return nullptr;
    }
    item->Clicked.Subscribe([chosen, key] { chosen(key); });
    return item;
  };
  // Gives an entry's text without building a menu item for it, and an empty text for an index that
  // no longer has an option.
  source.TextAt = [optionAt, noneText](std::size_t index) -> std::string {
    if (noneText && index == 0) return *noneText;
    std::optional<Option> option = optionAt(index);
    return option ? std::move(option->second) : std::string();
  };
  const Rect b = button.Bounds();
  tirsane::MenuPopup::OpenAt(*scene, std::move(source), {b.Left, b.Bottom + 4});
}

// Sets the runner label and its link at the right edge on the title's line. If they would run into
// the title, they move 24 down and start at the left; if that line is too short as well, the label
// gets an empty rectangle and the link stands alone.
float ChatHomePage::LayoutHeader(float a, float b) {
  const Rect bounds = Bounds();
  Place(*title_, Rect::FromXYWH(a, bounds.Top + 20, 200, 30));
  const bool withLink = Shows(*setUpLink_);
  const float d = withLink ? LinkWidth(*setUpLink_, 8) : 0.0f;
  const float w = LabelWidth(*runnerLabel_, 6);
  float top = bounds.Top + 26;
  float left = b - d - w;
  bool fits = true;
  // Size, weight and word repeat those given to the title in the constructor; a change there must
  // be made here too, or the overlap test goes wrong.
  const float titleWidth = tirsane::Theme::Current()->Typography.BoldFont(20).MeasureText("Home");
  if (left - 8 < a + 12 + titleWidth) {
    top = bounds.Top + 50;
    // The 8 is room for the dot OnDraw puts before the label. With a = 28, b = 272, a label of 150
    // and a link of 70, the need is 228 of 244 and both fit; a label of 170 needs 248 and is
    // dropped.
    fits = b - a >= w + 8 + d;
    left = fits ? a + 8 : a;
  }
  Place(*runnerLabel_, fits ? Rect::FromLTRB(left, top, left + w, top + 18) : Rect{});
  if (withLink) Place(*setUpLink_, Rect::FromXYWH(fits ? left + w : a, top, d, 18));
  return top;
}

// Places the pickers from the left and the action buttons against the composer's right edge, and
// returns the y under the last line. Lines are 44 apart: 34 for a button and 10 for the gap.
float ChatHomePage::LayoutScopeRow(float x0, float x1, float u, float e, float y) {
  float x = x0;
  float rowTop = y;
  bool first = true;
  for (auto* button : {projectButton_.get(), agentButton_.get(), modelButton_.get()}) {
    const float width = std::min(button->MeasuredWidth(), u);
    // The first button never wraps, so the row can't start with an empty line. With 300 of width
    // and three buttons of 120, two take 250 and the third goes to the next line.
    if (!first && x + width > x1 + 0.5f) {
      rowTop += 44;
      x = x0;
    }
    Place(*button, Rect::FromXYWH(x, rowTop, width, 34));
    x += width + 10;
    first = false;
  }

  // Right group: dictate, add and link folders, right-aligned to the composer's edge.
  std::vector<std::pair<tirsane::Button*, float>> group;
  if (ShowDictate)
    group.emplace_back(dictateButton_.get(), dictateButton_->MeasuredWidth());
  else
    Place(*dictateButton_, Rect{});
  group.emplace_back(addButton_.get(), addButton_->MeasuredWidth());
  if (Shows(*linkFoldersButton_))
    group.emplace_back(linkFoldersButton_.get(), linkFoldersButton_->MeasuredWidth());
  float s = 0;
  for (std::size_t i = 0; i < group.size(); ++i) s += group[i].second + (i > 0 ? 10.0f : 0.0f);
  std::vector<std::vector<std::pair<tirsane::Button*, float>>> lines;
  float lastTop = rowTop;
  // The model button comes last in the pickers, so its right edge shows how far their last line
  // reaches. With e = 766 and a group of 250, the group starts at 516: a model button ending at
  // 500 leaves the 10 gap, one ending at 510 sends the group to lines of its own.
  if (modelButton_->Bounds().Right + 10 > e - s) {
    float lineWidth = 0;
    for (const auto& item : group) {
      // A button wider than the column still gets a line to itself, as a new line is started only
      // after one that holds something.
      if (lines.empty() || (lineWidth + 10 + item.second > u && !lines.back().empty())) {
        lines.emplace_back();
        lineWidth = item.second;
      } else {
        lineWidth += 10 + item.second;
      }
      lines.back().push_back(item);
    }
    lastTop = rowTop + 44 * static_cast<float>(lines.size());
  } else {
    lines.push_back(group);
  }
  for (std::size_t n = 0; n < lines.size(); ++n) {
    // A single line can mean two things: the group sits beside the pickers, or under them. Only in
    // the first case has lastTop stayed at rowTop.
    const float lineTop =
        lines.size() == 1 && lastTop == rowTop ? rowTop : rowTop + 44 * static_cast<float>(n + 1);
    float width = 0;
    for (std::size_t i = 0; i < lines[n].size(); ++i) width += lines[n][i].second + (i > 0 ? 10.0f : 0.0f);
    // Lines are filled up to the full column width, which is more than the composer's. A line too
    // wide for the composer therefore starts at x0 and reaches past e.
    float left = std::max(x0, e - width);
    for (const auto& [button, w] : lines[n]) {
      Place(*button, Rect::FromXYWH(left, lineTop, w, 34));
      left += w + 10;
    }
  }
  if (!Shows(*linkFoldersButton_)) Place(*linkFoldersButton_, Rect{});
  return lastTop + 44;
}

// Adds up the height the parts under the scope row would like. The figures repeat the distances
// used in Layout and LayoutColumns, so a spacing changed there has to be changed here.
float ChatHomePage::HeightBelowScopeRow() const {
  const float composer = 132 + 26 + (Shows(*attachmentChips_) ? AttachmentRowHeight : 0.0f);
  const float away = Shows(*awayHeader_) ? 28 + RowsHeight(*awayList_) + 24 : 0.0f;
  // The right column holds the projects, then the agents' header, chips and New under them. Of a long
  // column, room is asked for its first rows; its link leads to the rest.
  const auto asked = [](std::size_t count) {
    return static_cast<float>(std::min(count, AskedListRows)) * ListRowHeight;
  };
  // The 106 covers the agents block: LayoutColumns puts the New button 78 under the project rows,
  // and it is 28 high.
  const float columns = std::max(22 + asked(pickUpRows_.size()), 22 + asked(projectRows_.size()) + 106);
  const float footer = 12 + 30;
  return composer + away + columns + footer;
}

void ChatHomePage::AskHeight(float height) {
  // Layout comes through here on each pass; without this way out every pass would ask for another
  // frame, and the page would never come to rest.
  if (std::fabs(SizeRequest().Height - height) <= 0.5f) return;
  const Rect placed = Bounds();
  // Taken as the request, then put back: the page keeps the rectangle its container gave it.
  SelfSize(*this, Rect::FromXYWH(placed.Left, placed.Top, placed.Width(), height));
  Place(*this, placed);
  // The container reads the request at its next layout.
  tirsane::FrameRequests::Next();
}

// The order of steps matters, as each part starts at the y the one before it left. The scope row
// and composer come first and get their space; the lists, the hints and the footer share what
// remains.
void ChatHomePage::Layout() {
  const Rect bounds = Bounds();
  const float L = bounds.Left, T = bounds.Top, R = bounds.Right, B = bounds.Bottom;
  const auto& colors = tirsane::Theme::Current()->Colors;
  const float a = L + 28, b = R - 28;
  LayoutHeader(a, b);

  const bool content = HasContent();
  const float u = std::min(std::max(0.0f, b - a), MaxColumn);
  const float x0 = L + (R - L - u) / 2;
  const float x1 = x0 + u;
  // The composer gives up 54 for the send button, 44 plus a gap of 10. On a page 1000 wide
  // starting at 0, u is 820, x0 is 90 and e is 856, so the send button runs from 866 to 910,
  // exactly x1.
  const float cw = std::max(0.0f, u - 54);
  const float e = x0 + cw;
  // With content the row stays near the top; without it the row moves towards the middle, but
  // never above 70. A page 800 high puts it at (800 - 246) / 2 - 40 = 237.
  float y = LayoutScopeRow(x0, x1, u, e, content ? T + 70 : T + std::max(70.0f, (B - T - 246) / 2 - 40));
  if (Shows(*attachmentChips_)) {
    Place(*attachmentChips_, Rect::FromLTRB(x0, y, std::max(x0, e), y + 24));
    FolderBadge::FitRow(*attachmentChips_);
    y += AttachmentRowHeight;
  }
  // A page without content asks for no height of its own and takes what it is given.
  AskHeight(content ? y - T + HeightBelowScopeRow() : 0.0f);

  // Composer and send.
  const float h = std::clamp(B - 14 - y, 56.0f, 132.0f);
  composer_->SetPlaceholder(dictation_ == DictationState::Listening ? "Listening — let go to transcribe"
                            : dictation_ == DictationState::Transcribing
                                ? "Transcribing…"
                                : dictationNotice_.value_or(ComposerPlaceholder));
  dictateButton_->SetText(dictation_ == DictationState::Listening      ? "Listening…"
                          : dictation_ == DictationState::Transcribing ? "Transcribing…"
                                                                       : "Dictate");
  // The button has to stay enabled while listening, because letting go of it is what ends the
  // recording.
  dictateButton_->SetIsEnabled(dictation_ != DictationState::Transcribing);
  dictateButton_->SetTextColor(dictation_ == DictationState::Listening ? std::optional(colors.Accent)
                                                                       : std::nullopt);
  Place(*composer_, Rect::FromLTRB(x0, y, e, y + h));
  // Lined up with the composer's lower edge, so it stays at the bottom corner whatever height the
  // composer gets.
  Place(*sendButton_, Rect::FromXYWH(e + 10, y + h - 44, 44, 44));
  const float composerBottom = y + h;
  y += h + 26;
  const float footer = B - 30;

  if (Shows(*awayHeader_)) {
    Place(*awayHeader_, Rect::FromXYWH(x0, y, LabelWidth(*awayHeader_, 4), 16));
    const float linkWidth = LinkWidth(*allRunsLink_, 6);
    Place(*allRunsLink_, Rect::FromXYWH(x1 - linkWidth, y, linkWidth, 16));
    const float statusLeft = awayHeader_->Bounds().Right + 8;
    // The status takes what lies between header and link; on a narrow page that can be nothing,
    // and the width must not go negative.
    Place(*awayStatus_, Rect::FromXYWH(statusLeft, y, std::max(0.0f, x1 - linkWidth - 10 - statusLeft), 16));
    y += 28;
    const float listHeight = ShowRowsThatFit(*awayList_, std::max(0.0f, footer - 16 - y));
    PlaceHomeList(*awayList_, Rect::FromXYWH(x0, y, u, listHeight));
    y += listHeight + 24;
  }

  if (content) LayoutColumns(x0, u, y, footer);

  // Hints, only on a page without content and with room under the composer.
  const float hintTop = std::min(y, footer - 54);
  // The 54 holds two hint lines, 22 apart and 20 high, with 12 left over the footer. Shorter pages
  // show no hints at all rather than one of them.
  const bool hints = footer - 54 >= composerBottom + 26 && !content;
  int row = 0;
  for (const auto& hint : {introHint_, emptyHint_}) {
    const float width = LabelWidth(*hint, 0);
    // A hint is one line and is not cut: if it is wider than the composer it leaves the tree until
    // a wider layout brings it back.
    const bool shown = hints && width <= cw;
    Keep(hint, shown);
    if (shown)
      Place(*hint,
            Rect::FromXYWH(x0 + cw / 2 - width / 2, hintTop + 22.0f * static_cast<float>(row), width, 20));
    ++row;
  }

  LayoutFooter(a, b, footer, composerBottom);
  // Comes last, once this pass has settled which children the page has and where they are.
  tirsane::Panel::Layout();
}

// Splits the width into chats on the left and projects with agents on the right, with 40 between
// them and 42 percent of the rest for the right. A width of 820 gives 452.4 and 327.6.
void ChatHomePage::LayoutColumns(float x0, float u, float y, float footer) {
  const float rw = std::max(0.0f, (u - 40) * 0.42f);
  const float lw = std::max(0.0f, u - 40 - rw);
  const float rx = x0 + lw + 40;
  const float r = std::max(0.0f, footer - 12 - y);
  // What has no room above the footer is not drawn at all, rather than over the footer's links.
  const auto fits = [&](float top, float height) { return top + height <= y + r + 0.5f; };
  const auto put = [&](const Element& element, const Rect& at) {
    const bool room = fits(at.Top, at.Height());
    Keep(element, room);
    Place(*element, room ? at : Rect{});
  };
  auto headerPair = [&](const std::shared_ptr<tirsane::Label>& header,
                        const std::shared_ptr<tirsane::HyperlinkButton>& link, float x, float right,
                        float top) {
    put(header, Rect::FromXYWH(x, top, LabelWidth(*header, 4), 16));
    const float width = LinkWidth(*link, 6);
    put(link, Rect::FromXYWH(right - width, top, width, 16));
  };
  // A column holds the rows that fit whole in its room, the rest made only when there is room for them.
  const auto column = [&](tirsane::StackPanel& list, std::size_t count, float x, float width, float room) {
    // Rows are made before the list is placed, since the placing height is added up from the rows
    // that exist.
    MakeRows(list, RowsThatFit(count, room));
    PlaceHomeList(list, Rect::FromXYWH(x, y + 22, width, ShowRowsThatFit(list, room)));
  };
  headerPair(pickUpHeader_, allChatsLink_, x0, x0 + lw, y);
  column(*pickUpList_, pickUpRows_.size(), x0, lw, std::max(0.0f, r - 22));
  headerPair(projectsHeader_, manageLink_, rx, rx + rw, y);
  // The project list leaves 106 free under it, so that a long list can't push the agents block off
  // the page.
  column(*projectList_, projectRows_.size(), rx, rw, std::max(0.0f, r - 22 - 106));
  // Taken from the list as placed, so the agents follow directly under a short list instead of
  // sitting at a fixed height.
  const float p = projectList_->Bounds().Bottom;
  headerPair(agentsHeader_, libraryLink_, rx, rx + rw, p + 20);
  const bool chips = fits(p + 42, 28);
  put(agentChipsPanel_, Rect::FromXYWH(rx, p + 42, rw, 28));
  float cx = rx;
  for (const auto& chip : agentChipsPanel_->Children()) {
    // The cast relies on BuildAgentChips, which puts nothing but buttons into this panel.
    auto* button = static_cast<tirsane::Button*>(chip.get());
    const float width = button->MeasuredWidth();
    // A chip that doesn't fit is passed over and the next one is still tried. With 327.6 of width,
    // chips of 120, 120, 120 and 60 show the first two and the last, which ends at 316.
    if (!chips || cx + width > rx + rw) {
      Place(*button, Rect{});
      continue;
    }
    Place(*button, Rect::FromXYWH(cx, p + 42, width, 28));
    cx += width + 8;
  }
  put(newAgentButton_, Rect::FromXYWH(rx, p + 78, newAgentButton_->MeasuredWidth(), 28));
}

// Sets the links from the left and the status text at the right. The first link that doesn't fit
// stops the ones after it as well, unlike the agent chips, so the links always disappear from the
// end.
void ChatHomePage::LayoutFooter(float a, float b, float footer, float composerBottom) {
  const bool room = footer >= composerBottom + 8;
  float x = a;
  float lastRight = a;
  bool stopped = !room;
  for (const auto& link : {probeLink_, settingsLink_, modeLink_}) {
    const float width = LinkWidth(*link, 4);
    if (!stopped && x + width > b + 0.5f) stopped = true;
    if (stopped) {
      Place(*link, Rect{});
      Keep(link, false);
      continue;
    }
    Keep(link, true);
    Place(*link, Rect::FromXYWH(x, footer, width, 16));
    lastRight = x + width;
    x += width + 20;
  }
  const float width = LabelWidth(*statusText_, 4);
  // The status gives way to the links: it needs 12 of clear space after the last one shown, and
  // otherwise gets an empty rectangle.
  const bool status = !statusText_->Text().empty() && room && b - width >= lastRight + 12;
  Place(*statusText_, status ? Rect::FromXYWH(b - width, footer, width, 16) : Rect{});
}

void ChatHomePage::OnDraw(tirsane::gfx::Canvas& canvas) {
  tirsane::Panel::OnDraw(canvas);
  const Rect label = runnerLabel_->Bounds();
  if (label.Width() <= 0) return;
  const auto& colors = tirsane::Theme::Current()->Colors;
  // Both dots are centred 8 to the left of their text, with a radius of 3. The probe link starts
  // at the page's 28 margin, so its dot lies inside that margin.
  const float cy = (label.Top + label.Bottom) / 2;
  canvas.DrawCircle(label.Left - 8, cy, 3,
                    tirsane::gfx::FillPaint(HasRunner ? colors.StatusPassText : colors.TextDisabled));
  const Rect probe = probeLink_->Bounds();
  // Without an account the link is an invitation to add one, and there is no server for a dot to
  // stand for.
  if (probe.Width() > 0 && Shows(*probeLink_) && accountPresent_)
    canvas.DrawCircle(probe.Left - 8, (probe.Top + probe.Bottom) / 2, 3,
                      tirsane::gfx::FillPaint(colors.AccentText));
}

}  // namespace modules::chat
