#include "modules/chat/screens/HomeWiring.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "application/FrameReads.h"
#include "application/PendingWork.h"
#include "base/CancellationToken.h"
#include "base/ErrorSentence.h"
#include "base/TimeProvider.h"
#include "modules/chat/contracts/AgentRunData.h"
#include "modules/chat/contracts/ChatAgentData.h"
#include "modules/chat/contracts/ChatProjectData.h"
#include "modules/chat/contracts/IChatStore.h"
#include "modules/chat/contracts/StoredAgentReader.h"
#include "modules/chat/screens/ChatAppShell.h"
#include "modules/chat/screens/ChatHomePage.h"
#include "modules/chat/screens/ChatPanel.h"
#include "modules/chat/screens/ChatRunRow.h"
#include "modules/chat/screens/ChatWorkbench.h"
#include "modules/chat/services/HomeRecords.h"
#include "modules/chat/services/HomeService.h"
#include "modules/chat/services/RunService.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/MessageBox.h"
#include "tirsane/editor/TextArea.h"
#include "tirsane/scene/ElementFrame.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/UiScene.h"

namespace modules::chat {

HomeWiring::HomeWiring(std::shared_ptr<ChatAppShell> shell, std::shared_ptr<HomeService> home,
                       std::shared_ptr<RunService> runs, std::shared_ptr<IChatStore> store,
                       std::shared_ptr<application::PendingWork> work,
                       std::shared_ptr<tirsane::FrameDispatcher> dispatcher, SettingsSource settings,
                       HomeRoutes routes, std::optional<base::DateTime> awaySince,
                       std::shared_ptr<base::TimeProvider> clock)
    : shell_(std::move(shell)),
      home_(std::move(home)),
      runs_(std::move(runs)),
      store_(std::move(store)),
      work_(std::move(work)),
      dispatcher_(std::move(dispatcher)),
      settings_(std::move(settings)),
      routes_(std::move(routes)),
      awaySince_(awaySince),
      clock_(std::move(clock)) {}

void HomeWiring::Attach() {
  ChatHomePage& page = *shell_->HomePage();
  // The page and its handlers live as long as the shell; the wiring lives in them.
  auto self = shared_from_this();
  page.AttachRequested.Subscribe([self] {
    ChatHomePage& home = *self->shell_->HomePage();
    auto* scene = home.Scene();
    self->lastPick_ = AttachmentPicker::Pick(
        scene ? scene->FileDialogs().get() : nullptr, tirsane::FrameOf(home, self->dispatcher_),
        [self](AttachmentPicker::Picked picked) {
          self->pendingAttachments_.push_back(std::move(picked));
          self->ShowAttachments();
        },
        [self](const std::string& sentence) {
          AttachmentPicker::ShowRefused(self->shell_->HomePage()->Scene(), sentence);
        },
        self->lastPick_);
  });
  page.AttachmentRemoved.Subscribe([self](std::size_t index) {
    if (index >= self->pendingAttachments_.size()) return;
    self->pendingAttachments_.erase(self->pendingAttachments_.begin() + static_cast<std::ptrdiff_t>(index));
    self->ShowAttachments();
  });
  page.Submitted.Subscribe([self](std::string text) { self->Send(text); });
  page.ProbeRequested.Subscribe([self] {
    ChatHomePage& home = *self->shell_->HomePage();
    if (!home.AccountPresent()) {
      if (self->routes_.ShowSettings) self->routes_.ShowSettings(ChatSettingsCategory::Accounts);
      return;
    }
    if (self->routes_.ForgetRemote) self->routes_.ForgetRemote();
    home.StatusText()->SetText(HomeService::EndpointLabel(self->settings_()));
    home.Relayout();
  });
  page.SetUpRunnerRequested.Subscribe([self] {
    if (self->routes_.ShowSettings) self->routes_.ShowSettings(ChatSettingsCategory::AgentsTools);
  });
  page.AllRunsRequested.Subscribe([self] {
    if (self->routes_.ShowRuns) self->routes_.ShowRuns();
  });
  page.StopRequested.Subscribe(
      [self](std::string runId) { self->work_->Track(self->StopAsync(std::move(runId))); });
  page.ModelChoices = [workbench = shell_->Workbench()] {
    ChatPanel& pane = *workbench->ActivePane();
    pane.TakeListedModels();
    return pane.ModelPicker()->Items();
  };
  page.Updating = [weak = weak_from_this()] {
    if (auto wiring = weak.lock()) wiring->FollowListedModels();
  };
  page.LinkFoldersRequested.Subscribe([self] {
    const auto& project = self->shell_->HomePage()->ScopedProjectId();
    auto& workbench = *self->shell_->Workbench();
    if (project && workbench.ProjectEditRequested.HasSubscribers())
      workbench.ProjectEditRequested.Invoke(project);
  });
  page.AllChatsRequested.Subscribe([self] {
    if (self->routes_.ShowChats) self->routes_.ShowChats();
    if (self->routes_.FocusChatList) self->routes_.FocusChatList();
  });
  page.SessionRequested.Subscribe([self](std::string id) {
    self->shell_->Workbench()->OpenSession(id);
    if (self->routes_.ShowChats) self->routes_.ShowChats();
  });
  page.ProjectRequested.Subscribe([self](std::string id) {
    self->shell_->Workbench()->ScopeToProject(id);
    if (self->routes_.ShowChats) self->routes_.ShowChats();
  });
  if (routes_.ShowProjects) page.ManageProjectsRequested.Subscribe(routes_.ShowProjects);
  if (routes_.ShowAgents) page.AgentsLibraryRequested.Subscribe(routes_.ShowAgents);
  page.NewAgentRequested.Subscribe([self] {
    if (self->routes_.OpenAgentEditor) self->routes_.OpenAgentEditor(std::nullopt);
  });
  page.AgentChipSelected.Subscribe([self](std::string id) {
    self->selectedAgentId_ = id;
    self->ShowAgentLabel(id);
  });
  page.SettingsRequested.Subscribe([self] {
    if (self->routes_.ShowSettings) self->routes_.ShowSettings(std::nullopt);
  });
}

void HomeWiring::Release() {
  // Destroyed on the way out, once the wiring no longer reaches them.
  auto shell = std::exchange(shell_, {});
  auto home = std::exchange(home_, {});
  auto runs = std::exchange(runs_, {});
  auto store = std::exchange(store_, {});
  auto work = std::exchange(work_, {});
  auto dispatcher = std::exchange(dispatcher_, {});
  auto settings = std::exchange(settings_, {});
  auto routes = std::exchange(routes_, {});
}

void HomeWiring::Refresh() {
  ChatHomePage& page = *shell_->HomePage();
  const std::optional<std::vector<std::string>> accounts = AccountIds();
  ShowModel(accounts);
  page.ShowAccountPresent(accounts && !accounts->empty());
  page.Relayout();
  // The scope stays: "Link folders" keeps its project and the next message goes there too.
  page.ProjectButton()->SetText("No project");
  page.Relayout();
  page.HasRunner = false;
  page.ApplyRunner();
  page.Relayout();
  RefreshAway();
  RefreshColumns();
}

std::optional<std::vector<std::string>> HomeWiring::AccountIds() const {
  const ChatSettingsData settings = settings_();
  if (!settings.Accounts) return std::nullopt;
  std::vector<std::string> ids;
  for (const auto& account : *settings.Accounts) ids.push_back(account.Id.value_or(""));
  return ids;
}

void HomeWiring::ShowModel(const std::optional<std::vector<std::string>>& accounts) {
  ChatPanel& pane = *shell_->Workbench()->FirstPane();
  // The pane is off screen while Home shows: a list that reached it since names the model it sends with.
  pane.TakeListedModels();
  shownCaption_ = HomeService::ModelCaption(accounts, pane.Model());
  shell_->HomePage()->ModelButton()->SetText(shownCaption_);
}

void HomeWiring::FollowListedModels() {
  if (!shell_) return;
  ChatPanel& pane = *shell_->Workbench()->FirstPane();
  if (!pane.TakeListedModels()) return;
  ChatHomePage& page = *shell_->HomePage();
  // A model picked here stays while the server still offers it; a caption that only repeated the
  // pane's follows the pane.
  const std::string& caption = page.ModelButton()->Text();
  const auto& offered = pane.ModelPicker()->Items();
  if (caption != shownCaption_ && std::find(offered.begin(), offered.end(), caption) != offered.end()) return;
  ShowModel(AccountIds());
  page.Relayout();
}

// Home's columns and each project's default agent, read together on the pool.
struct HomeColumnsRead {
  HomeColumns Columns;
  std::map<std::string, std::string> DefaultAgents;
};

namespace {

base::Task<HomeColumnsRead> ReadHomeColumnsAsync(std::shared_ptr<HomeService> home,
                                                 std::shared_ptr<IChatStore> store,
                                                 base::CancellationToken stop) {
  HomeColumnsRead read;
  auto columns = home->ColumnsAsync(stop);
  read.Columns = co_await std::move(columns);
  auto listing = store->ListProjectsAsync(stop);
  const auto stored = co_await std::move(listing);
  if (stored)
    for (const ChatProjectData& project : *stored)
      if (project.Id && project.DefaultAgentId && !project.DefaultAgentId->empty())
        read.DefaultAgents.emplace(*project.Id, *project.DefaultAgentId);
  co_return read;
}

}  // namespace

template <class T, class Start, class Apply>
void HomeWiring::ReadThenShow(Turn HomeWiring::*slot, Start start, const char* what, Apply apply) {
  const std::shared_ptr<HomeWiring> owner = weak_from_this().lock();
  if (!owner) return;
  application::ReadThenLand<T>(
      owner, slot, {tirsane::FrameOf(*shell_->HomePage(), dispatcher_), work_.get(), what}, std::move(start),
      [apply = std::move(apply)](const std::shared_ptr<HomeWiring>& self, const base::Task<T>& landed) {
        if (self->shell_) apply(*self, landed);
      });
}

void HomeWiring::StopReading() {
  for (Turn* turn : {&columnsTurn_, &awayTurn_, &labelTurn_}) {
    if (*turn) (*turn)->Cancel();
    turn->reset();
  }
}

// The columns read every chat, project and agent: on the pool, and only the latest refresh's are shown.
// A read that fails leaves the columns as they were, its fault with the module's pending work.
void HomeWiring::RefreshColumns() {
  ReadThenShow<HomeColumnsRead>(
      &HomeWiring::columnsTurn_,
      [home = home_, store = store_](base::CancellationToken stop) {
        return ReadHomeColumnsAsync(home, store, stop);
      },
      "Home's columns",
      [](HomeWiring& self, const base::Task<HomeColumnsRead>& landed) {
        if (landed.IsCompletedSuccessfully()) self.ShowColumns(landed.Result());
      });
}

void HomeWiring::ShowColumns(const HomeColumnsRead& read) {
  ChatHomePage& page = *shell_->HomePage();
  const HomeColumns& columns = read.Columns;
  // The three lists, then one rebuild: each rebuild goes over every row given.
  page.PickUpRows.clear();
  for (const HomeSessionItem& item : *columns.PickUp)
    page.PickUpRows.push_back({item.Id, item.Title, item.Detail});
  page.ProjectRows.clear();
  for (const HomeProjectItem& item : *columns.Projects)
    page.ProjectRows.push_back({item.Id, item.Name.value_or(""), item.Detail});
  page.AgentChips.clear();
  for (const HomeAgentItem& item : *columns.Agents)
    page.AgentChips.push_back({item.Id, item.Name.value_or("")});
  page.RebuildContent();
  std::vector<ChatHomePage::Option> projects;
  for (const HomeProjectItem& item : *columns.Projects)
    projects.emplace_back(item.Id, item.Name.value_or(""));
  std::vector<ChatHomePage::Option> agents;
  for (const HomeAgentItem& item : *columns.Agents) agents.emplace_back(item.Id, item.Name.value_or(""));
  page.ShowScopeOptions(std::move(projects), std::move(agents));
  page.ProjectDefaultAgents = read.DefaultAgents;
  // The picker names the agent a new chat would run with: the one scoped, else the chip chosen.
  std::optional<std::string> scoped;
  for (const auto& [id, label] : page.AgentOptions)
    if (page.ScopedAgentId() == id) scoped = label;
  page.AgentButton()->SetText(scoped ? *scoped : columns.AgentLabel(selectedAgentId_.value_or("")));
}

// The away runs read every run since the last visit: on the pool, the latest refresh's shown. A read
// that fails keeps the rows shown and says why in the section's line.
void HomeWiring::RefreshAway() {
  ReadThenShow<HomeAway>(
      &HomeWiring::awayTurn_,
      [home = home_, since = awaySince_](base::CancellationToken stop) {
        return home->AwayAsync(since, stop);
      },
      "Home's away runs",
      [](HomeWiring& self, const base::Task<HomeAway>& landed) {
        ChatHomePage& page = *self.shell_->HomePage();
        if (!landed.IsCompletedSuccessfully()) {
          page.AwaySummary = base::ErrorSentence::Of("The runs could not be read", landed.Exception());
          page.RebuildContent();
          return;
        }
        const HomeAway& away = landed.Result();
        const base::DateTime now = (self.clock_ ? self.clock_ : base::TimeProvider::System())->UtcNow();
        page.AwayRuns.clear();
        if (away.Runs)
          for (const AgentRunData& run : *away.Runs)
            page.AwayRuns.push_back(RunRows::Map(run, away.Lookups, now));
        page.AwaySummary = away.Line;
        page.RebuildContent();
      });
}

// The label names the agent from the stored agents: read on the pool, the latest chip's label shown. A
// label that cannot be read leaves the one shown; the fault goes to the pending work.
void HomeWiring::ShowAgentLabel(const std::string& agentId) {
  ReadThenShow<std::string>(
      &HomeWiring::labelTurn_,
      [home = home_, agentId](base::CancellationToken stop) { return home->AgentLabelAsync(agentId, stop); },
      "Home's agent label",
      [](HomeWiring& self, const base::Task<std::string>& landed) {
        if (landed.IsCompletedSuccessfully())
          self.shell_->HomePage()->AgentButton()->SetText(landed.Result());
      });
}

void HomeWiring::Send(const std::string& text) {
  ChatHomePage& page = *shell_->HomePage();
  ChatWorkbench& workbench = *shell_->Workbench();
  if (page.ScopedProjectId() != workbench.ProjectScope()) workbench.ScopeToProject(page.ScopedProjectId());
  // The project's memory and the scoped agent (found among every agent file) are read off the frame:
  // the message waits for them and never goes without them.
  base::Task<> context = routes_.ProjectContext ? routes_.ProjectContext() : base::CompletedTask();
  Scoped agent = base::FromResult(std::shared_ptr<const ChatAgentData>());
  if (const std::optional<std::string>& agentId = page.ScopedAgentId())
    agent = base::Run(
        [store = store_, id = *agentId] { return StoredAgentReader::ReadStoredAgentAsync(store, id, {}); });
  auto frame = tirsane::FrameOf(page, dispatcher_);
  base::Task<> both = base::Task<>::WhenAll({context, agent});
  if (both.IsCompleted() || !frame) {
    // Without a frame to come back to there is nothing to keep free.
    both.Wait();
    SendWithContext(text, context, agent);
    return;
  }
  std::weak_ptr<HomeWiring> weak = weak_from_this();
  application::LandOnFrame(std::move(frame), both, [weak, text, context, agent](const base::Task<>&) {
    auto self = weak.lock();
    if (self && self->shell_) self->SendWithContext(text, context, agent);
  });
}

void HomeWiring::SendWithContext(const std::string& text, const base::Task<>& context, const Scoped& agent) {
  ChatHomePage& page = *shell_->HomePage();
  ChatWorkbench& workbench = *shell_->Workbench();
  if (context.IsCanceled()) return;  // the window is closing
  if (!context.IsCompletedSuccessfully() || !agent.IsCompletedSuccessfully()) {
    // What was typed stays on the page, to be sent once the project and the agent can be read.
    page.Composer()->SetText(text);
    if (tirsane::UiScene* scene = page.Scene())
      tirsane::MessageBox::Show(
          *scene, "Message not sent",
          !context.IsCompletedSuccessfully()
              ? base::ErrorSentence::Of("The project could not be read", context.Exception())
              : base::ErrorSentence::Of("The agent could not be read", agent.Exception()));
    return;
  }
  workbench.NewChat();
  ChatPanel& active = *workbench.ActivePane();
  if (page.ScopedAgentId() && routes_.SelectAgent) routes_.SelectAgent(agent.Result());
  active.TakeListedModels();
  if (auto model = HomeService::ExplicitModel(page.ModelButton()->Text());
      model && *model != active.Model()) {
    active.SetModel(*model);
    active.SyncModelPicker();
  }
  if (routes_.ShowChats) routes_.ShowChats();
  // While split, the first pane takes what was typed and attached on the home page.
  ChatPanel& receiver = *workbench.FirstPane();
  for (const AttachmentPicker::Picked& picked : pendingAttachments_)
    AttachmentPicker::DeliverTo(receiver, picked);
  pendingAttachments_.clear();
  ShowAttachments();
  receiver.Send(text);
}

void HomeWiring::ShowAttachments() {
  std::vector<ChatHomePage::Attachment> files;
  for (const AttachmentPicker::Picked& picked : pendingAttachments_)
    files.emplace_back(picked.Name, !picked.IsText());
  shell_->HomePage()->ShowAttachments(files);
}

base::Task<> HomeWiring::StopAsync(std::string runId) {
  auto stopping = runs_->StopAsync(std::move(runId));
  const bool stopped = co_await std::move(stopping);
  std::weak_ptr<HomeWiring> weak = weak_from_this();
  dispatcher_->Post([weak, stopped] {
    auto self = weak.lock();
    if (!self) return;
    if (stopped) self->RefreshAway();
    self->RefreshColumns();
  });
}

}  // namespace modules::chat
