/*
 * Builds the chat module as one coroutine over a shared ChatCompositionState, where steps store
 * what they resolve or create and later steps read it. Settings are loaded first, then the
 * services are resolved, the shell is made, and the pages, wirings and primary pane are attached.
 * The latest chat is restored before the background sync starts and before Home is shown. Much of
 * the order matters: hooks are looked up late because pages are registered before their wirings
 * exist, and the background work tracker must exist before tasks are handed to it. Store work that
 * the first frame need not wait for is tracked instead of awaited.
 */
#include "modules/chat/screens/ChatAppComposition.h"

#include <algorithm>
#include <exception>

#include "application/PendingWork.h"
#include "base/Files.h"
#include "base/ServiceProvider.h"
#include "base/Task.h"
#include "base/TimeProvider.h"
#include "modules/chat/agents/AgentChatClient.h"
#include "modules/chat/agents/AgentToolAssembly.h"
#include "modules/chat/agents/sim/SimRun.h"
#include "modules/chat/contracts/AccountCatalog.h"
#include "modules/chat/contracts/ChatAgentData.h"
#include "modules/chat/contracts/ChatRemoteSync.h"
#include "modules/chat/contracts/ChatSessionRecorder.h"
#include "modules/chat/contracts/Dictation.h"
#include "modules/chat/contracts/IApiKeyStore.h"
#include "modules/chat/contracts/IChatRemote.h"
#include "modules/chat/contracts/IChatStore.h"
#include "modules/chat/contracts/IExternalLauncher.h"
#include "modules/chat/contracts/IModelServerControl.h"
#include "modules/chat/contracts/ModelClient.h"
#include "modules/chat/contracts/RunnerData.h"
#include "modules/chat/screens/ChatAgentsWiring.h"
#include "modules/chat/screens/ChatAppShell.h"
#include "modules/chat/screens/ChatCompositionState.h"
#include "modules/chat/screens/ChatConsole.h"
#include "modules/chat/screens/ChatHomePage.h"
#include "modules/chat/screens/ChatPaneDressing.h"
#include "modules/chat/screens/ChatPanel.h"
#include "modules/chat/screens/ChatProjectsWiring.h"
#include "modules/chat/screens/ChatRunsWiring.h"
#include "modules/chat/screens/ChatSchedulesWiring.h"
#include "modules/chat/screens/ChatSettingsSaving.h"
#include "modules/chat/screens/ChatSettingsWiring.h"
#include "modules/chat/screens/ChatShellDocument.h"
#include "modules/chat/screens/ChatSkillsWiring.h"
#include "modules/chat/screens/ChatStreamers.h"
#include "modules/chat/screens/ChatWorkbench.h"
#include "modules/chat/screens/ChatWorkflowsWiring.h"
#include "modules/chat/screens/DictationWiring.h"
#include "modules/chat/screens/FindBar.h"
#include "modules/chat/screens/HomeWiring.h"
#include "modules/chat/screens/settings/ChatSettingsPage.h"
#include "modules/chat/services/AgentService.h"
#include "modules/chat/services/ConnectionProbeService.h"
#include "modules/chat/services/DictationService.h"
#include "modules/chat/services/HomeService.h"
#include "modules/chat/services/ProjectService.h"
#include "modules/chat/services/RunService.h"
#include "modules/chat/services/RunnerRegistry.h"
#include "modules/chat/services/ScheduleService.h"
#include "modules/chat/services/SessionService.h"
#include "modules/chat/services/SettingsMaintenanceService.h"
#include "modules/chat/services/SettingsService.h"
#include "modules/chat/services/WorkflowService.h"
#include "modules/chat/workflows/IWorkflowAgentFactory.h"
#include "tirsane/layout/PageHost.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/IMotionPreference.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/shell/NavigationView.h"
#include "tirsane/theme/Theme.h"
#include "tirsane/theme/ThemeData.h"

namespace modules::chat {
namespace {

// "(<short type name>: <message>)" of a failure, as the module's lines quote it.
std::string FailureText(const std::exception_ptr& error) {
  // An exception_ptr shows nothing of what it holds, so it is rethrown here to reach the type and
  // message.
  try {
    std::rethrow_exception(application::PendingWork::BaseException(error));
  } catch (const std::exception& e) {
    return "(" + base::ExceptionTypeName(e) + ": " + e.what() + ")";
  } catch (...) {
    // Something thrown that does not derive from std::exception has no message to quote, so a
    // fixed text is returned and nothing escapes to the callers, which are themselves reporting a
    // failure.
    return "(Exception: unknown failure)";
  }
}

// The previous visit is what Home reports runs since; this start becomes the next one's. A profile that
// cannot be written (a full disk) still shows what was read: the window says once that it cannot be
// written, and the next start reports runs since the one before.
base::Task<> RecordThisStartAsync(ChatCompositionState& s) {
  // The old time must be taken before it is replaced. If the last start was Monday 9:00 and this
  // one is Tuesday 8:00, AwaySince becomes Monday 9:00 and LastOpenedAt Tuesday 8:00. Swapped,
  // Home would look for runs since this very start.
  s.AwaySince = s.Settings.LastOpenedAt;
  ChatSettingsData opened = s.Settings;
  opened.LastOpenedAt = s.UtcNow();
  // The settings in memory get the new time before the save is awaited, whether or not the save
  // then succeeds.
  s.Settings = opened;
  std::exception_ptr unsaved;
  try {
    base::Task<> saving = s.Store->SaveSettingsAsync(std::move(opened), {});
    co_await saving;
  } catch (...) {
    // The failure is kept for the console line and goes no further, so the build carries on with
    // the settings it has.
    unsaved = std::current_exception();
  }
  if (unsaved) ChatConsole::WriteLine("tirsane-chat: this start was not recorded " + FailureText(unsaved));
}

template <class T>
std::shared_ptr<T> Required(base::ServiceProvider& services) {
  return services.GetRequiredService<T>();
}

// Resolves what the build reads of the host and the chat services (steps 5 to 10 of the build).
void ResolveServices(ChatCompositionState& s) {
  base::ServiceProvider& services = *s.Services;
  // Checked before the other services because the pages, the home wiring, dictation and the scene
  // are all handed this dispatcher. Without it the build ends with the exception below.
  s.Dispatcher = services.GetService<tirsane::FrameDispatcher>();
  if (!s.Dispatcher)
    throw ChatAppBuildException(
        "Chat needs the host's FrameDispatcher. Register it with the service collection's AddFrameDispatcher "
        "(from Tirsane.Hosting) on the thread that renders, before AddChatModule is resolved.");
  s.Motion = services.GetService<tirsane::IMotionPreference>();
  // A host without a motion preference gets a default object, so Motion is not null after this
  // step.
  if (!s.Motion) s.Motion = std::make_shared<tirsane::NoMotionPreference>();
  // May stay null. ResolveChatServices tests for that before it offers retrieval.
  s.Remote = services.GetService<IChatRemote>();
  s.Probe = Required<IModelProbe>(services);
  s.ModelClients = services.GetService<IModelClientFactory>();
  s.ServerControl = services.GetService<IModelServerControl>();
  s.Launcher = services.GetService<IExternalLauncher>();
  s.SimRuns = services.GetService<ISimRuns>();
  s.SimHarnessBase = base::Files::ExecutableDirectory();
}

void ResolveChatServices(ChatCompositionState& s) {
  base::ServiceProvider& services = *s.Services;
  s.ApiKeys = services.GetService<IApiKeyStore>();
  // The same pattern as for motion: an object that stands for having no key store spares later
  // code a null check.
  if (!s.ApiKeys) s.ApiKeys = std::make_shared<NoApiKeys>();
  s.Connection = Required<ConnectionProbeService>(services);
  // Without a remote, Retrieve stays an empty function, so it has to be tested before it is
  // called. The lambda holds its own reference to the remote and does not depend on the state
  // staying alive.
  if (std::shared_ptr<IChatRemote> remote = s.Remote)
    s.Retrieve = [remote](std::string query, base::CancellationToken token) {
      return remote->RetrieveAsync(std::move(query), std::move(token));
    };
  s.LudrinBaseUrl = s.Options.LudrinBaseUrl.value_or("");
  s.RemoteSync = Required<ChatRemoteSync>(services);
  s.Agents = Required<AgentService>(services);
  s.Maintenance = Required<SettingsMaintenanceService>(services);
  s.SettingsSaver = Required<SettingsService>(services);
  s.Sessions = Required<SessionService>(services);
  s.Projects = Required<ProjectService>(services);
  s.Runs = Required<RunService>(services);
  s.Home = Required<HomeService>(services);
  s.Runners = Required<RunnerRegistry>(services);
  s.Schedules = Required<ScheduleService>(services);
  s.Workflows = Required<WorkflowService>(services);
}

// Recorder and transcriber are replaced independently when the host has none, so the dictation
// service is made with two non-null parts on any host.
std::shared_ptr<DictationService> MakeDictation(base::ServiceProvider& services) {
  std::shared_ptr<IAudioRecorder> recorder = services.GetService<IAudioRecorder>();
  if (!recorder) recorder = std::make_shared<NoAudioRecorder>();
  std::shared_ptr<ISpeechTranscriber> transcriber = services.GetService<ISpeechTranscriber>();
  if (!transcriber) transcriber = std::make_shared<NoTranscriber>();
  return std::make_shared<DictationService>(std::move(recorder), std::move(transcriber));
}

// The start-up sync of the local and remote stores; the sync itself logs its outcome.
base::Task<> SyncStoresAsync(std::shared_ptr<ChatRemoteSync> sync) {
  // The parameter is taken by value, so the coroutine's frame keeps the sync object alive until
  // the await ends. The result is dropped here.
  base::Task<std::optional<ChatSyncResult>> syncing = sync->SyncAsync({});
  co_await syncing;
}

// The rail's display mode follows the settings, and a change of it is saved.
void WireRail(const std::shared_ptr<ChatCompositionState>& state) {
  // The stored mode is applied before the subscription below, so putting it on the rail at
  // start-up does not count as a change by the user and is not saved again.
  state->Rail->SetDisplayMode(state->Settings.RailExpanded ? tirsane::NavigationDisplayMode::Expanded
                                                           : tirsane::NavigationDisplayMode::Compact);
  state->Rail->DisplayModeChanged().Subscribe([s = state](tirsane::NavigationDisplayMode mode) {
    // A copy of the current settings is edited and handed over whole, so the other settings are
    // saved with the values they have at the time of the change, not those of start-up.
    ChatSettingsData edited = s->Settings;
    edited.UpdatedUtc = s->UtcNow();
    edited.RailExpanded = mode == tirsane::NavigationDisplayMode::Expanded;
    ChatSettingsSaving::Save(*s, std::move(edited));
  });
}

// Each rail row's page, with what it refreshes before it is shown. The refreshes are the pages'
// wirings', set after this and looked up when the row is chosen.
void RegisterPages(ChatCompositionState& s) {
  // Tasks the page host passes to this callback go to the shared tracker, which must therefore
  // exist before the pages are registered.
  auto& pages =
      s.Pages.emplace(s.Dispatcher, [work = s.Work](base::Task<> task) { work->Track(std::move(task)); });
  // Takes a pointer to the member, not the function stored in it, because the hooks are filled
  // later. ProjectsPage, for instance, is assigned near the end of the build; copying it here
  // would keep an empty function for good. A hook still empty when its row is chosen is skipped.
  auto refreshing = [&s](std::function<void()> ChatCompositionState::*refresh) {
    return [&s, refresh] {
      if (s.*refresh) (s.*refresh)();
      return base::Task<>::CompletedTask();
    };
  };
  // HomeWire is created after the pages are registered, so it too is looked up when the page is
  // shown.
  pages.Add("Home", s.Shell->HomeHost(), [&s] {
    if (s.HomeWire) s.HomeWire->Refresh();
    return base::Task<>::CompletedTask();
  });
  // Chats and, further down, Workflows have no refresh step: their elements are shown as they are.
  pages.Add("Chats", s.Workbench);
  pages.Add("Projects", s.Shell->ProjectsHost(), refreshing(&ChatCompositionState::ProjectsPage));
  pages.Add("Agents", s.Shell->AgentsHost(), refreshing(&ChatCompositionState::RefreshAgentsPage));
  pages.Add("Runs", s.Shell->RunsHost(), refreshing(&ChatCompositionState::RefreshRunsPage));
  pages.Add("Workflows", s.Shell->WorkflowsHost());
  pages.Add("Settings", s.Shell->SettingsHost(), refreshing(&ChatCompositionState::RefreshSettingsPage));
}

// The latest chat comes back, only into a pane that records its conversation: as the pane's session,
// with its folders, and going on in its project with its agent as it would opened from the list.
base::Task<> RestoreLatestChatAsync(std::shared_ptr<ChatCompositionState> state) {
  ChatCompositionState& s = *state;
  // Tested with contains because operator[] further down would insert a null recorder for an
  // unknown pane and then dereference it.
  if (!s.PaneRecorders.contains(s.PrimaryPane.get())) co_return;
  base::Task<std::optional<ChatSessionData>> latestLoad = ChatSessionRecorder::LoadLatestAsync(s.Store);
  std::optional<ChatSessionData> latest = co_await latestLoad;
  if (!latest) co_return;
  // The recorder and the pane both take the same stored session: the recorder as its current one,
  // the pane as the transcript it shows.
  s.PaneRecorders[s.PrimaryPane.get()]->SetCurrent(*latest);
  s.PrimaryPane->LoadTranscript(latest->ToTranscript());
  // A session stored without an id still shows its transcript, but there is nothing for the
  // workbench to adopt and its folders are not refreshed.
  if (latest->Id) {
    s.Workbench->AdoptSession(s.PrimaryPane, *latest->Id);
    ChatPaneDressing::RefreshPaneFolders(state, *s.PrimaryPane, &*latest);
  }
  base::Task<std::shared_ptr<const ChatAgentData>> agentRead =
      ChatPaneDressing::ReadStoredAgentAsync(s.Store, ChatPaneDressing::AgentIdOf(*latest), {});
  // The agent is read before the project and agent are resumed, so those two calls follow each
  // other with no suspension between them.
  std::shared_ptr<const ChatAgentData> agent = co_await std::move(agentRead);
  ChatPaneDressing::ResumeProject(state, *latest);
  ChatPaneDressing::ResumeAgent(state, *latest, std::move(agent));
}

// A link that opens another page takes the keys there, to the control it names or the page's first:
// Tab then goes on through that page rather than starting again at the rail.
void FocusOpened(ChatCompositionState& s, std::shared_ptr<tirsane::UiElement> target = nullptr) {
  // Does nothing while the shell is in no scene. The scene is asked through the shell, so this
  // also works when a host's scene draws it.
  if (auto* scene = s.Shell->Scene()) scene->FocusAfterLayout(target ? target : s.Shell->CurrentPage());
}

// Where the home page's links lead.
HomeRoutes Routes(const std::shared_ptr<ChatCompositionState>& state) {
  // The routes lock this weak pointer when they are used and do nothing once the state is gone.
  std::weak_ptr<ChatCompositionState> weak = state;
  auto show = [weak](std::string key) {
    return [weak, key] {
      auto s = weak.lock();
      if (!s) return;
      // The page is routed to directly, so opening it does not depend on the rail raising a
      // selection change. The row is then selected to match, and focus comes last because it falls
      // back to the page that is current by then.
      s->Route(s->RailIndex(key));
      s->Rail->SetSelectedIndex(s->RailIndex(key));
      FocusOpened(*s);
    };
  };
  HomeRoutes routes;
  routes.ShowChats = show("Chats");
  routes.FocusChatList = [weak] {
    if (auto s = weak.lock()) s->Workbench->FocusSidebar();
  };
  routes.ShowRuns = [weak] {
    auto s = weak.lock();
    if (!s) return;
    ChatRunsWiring::ShowRuns(s);
    FocusOpened(*s);
  };
  routes.ShowProjects = [weak] {
    auto s = weak.lock();
    if (!s) return;
    ChatProjectsWiring::ShowProjects(s);
    FocusOpened(*s);
  };
  routes.ShowAgents = show("Agents");
  // A link naming a category ("add one": Accounts) lands on that category's first control.
  routes.ShowSettings = [weak, show = show("Settings")](std::optional<ChatSettingsCategory> category) {
    auto s = weak.lock();
    if (!s) return;
    // The category is chosen before the page is shown. show() then asks for focus on the page as a
    // whole, and the call after it asks again for the category's content panel; without a category
    // the page itself keeps the focus.
    if (category && s->SettingsPage) s->SettingsPage->SetSelectedCategory(*category);
    show();
    if (category && s->SettingsPage) FocusOpened(*s, s->SettingsPage->ContentPanel());
  };
  routes.OpenAgentEditor = [weak](std::optional<std::string> id) {
    if (auto s = weak.lock()) ChatAgentsWiring::OpenAgentEditor(s, std::move(id));
  };
  routes.SelectAgent = [weak](std::shared_ptr<const ChatAgentData> agent) {
    if (auto s = weak.lock()) ChatPaneDressing::SelectAgent(s, std::move(agent));
  };
  routes.ProjectContext = [weak] {
    auto s = weak.lock();
    // With the state gone the caller still gets a finished task, so it can await the result
    // without a check.
    return s ? ChatPaneDressing::ProjectContextAsync(s) : base::CompletedTask();
  };
  routes.ForgetRemote = [weak] {
    if (auto s = weak.lock()) s->RemoteSync->Forget();
  };
  return routes;
}

}  // namespace

// Not a coroutine itself: the options are copied into the state before anything suspends, so the
// caller's options need not outlive the call. The services are kept as a plain pointer and must
// outlive the state's use of them.
base::Task<ChatApp> ChatAppComposition::BuildAsync(const ChatAppOptions& options,
                                                   base::ServiceProvider& services) {
  auto state = std::make_shared<ChatCompositionState>();
  state->Options = options;
  state->Args = options.Args;
  state->Services = &services;
  return BuildAsync(std::move(state));
}

// The shared pointer is a by-value parameter and lives in the coroutine's frame, which keeps the
// references taken from it below valid across the awaits.
base::Task<ChatApp> ChatAppComposition::BuildAsync(std::shared_ptr<ChatCompositionState> state) {
  ChatCompositionState& s = *state;
  base::ServiceProvider& services = *s.Services;
  // Gives the steps before ApplyTheme a current theme; the settings that decide the real one are
  // not loaded yet.
  tirsane::Theme::SetCurrent(tirsane::ThemeData::Dark());
  s.ChatDir = ChatAppOptions::ChatDirFor(s.Options.DataDir);
  s.Store = Required<IChatStore>(services);
  s.SkillsDir = (std::filesystem::path(s.ChatDir) / "skills").string();
  s.Clock = services.GetService<base::TimeProvider>();

  base::Task<std::optional<ChatSettingsData>> loading = s.Store->LoadSettingsAsync({});
  std::optional<ChatSettingsData> loaded = co_await loading;
  // A store with no settings yet gives a default ChatSettingsData, so the rest of the build need
  // not tell a first start apart.
  s.Settings = loaded ? std::move(*loaded) : ChatSettingsData{};

  // Comes before the start is recorded: a build refused for want of a dispatcher leaves the stored
  // time of the last visit untouched.
  ResolveServices(s);

  // Awaited in place, as the work tracker is not made yet. It also sets AwaySince, which the home
  // wiring takes further down.
  base::Task<> recording = RecordThisStartAsync(s);
  co_await recording;

  s.ApplyTheme();
  ResolveChatServices(s);

  // Failures of tracked work end up here as a console line; they do not reach the build or stop
  // it.
  s.Work = std::make_shared<application::PendingWork>([](std::exception_ptr error) {
    ChatConsole::WriteLine("tirsane-chat: background work failed " + FailureText(error));
  });

  base::Task<base::wire::List<RunnerData>> listing = s.Store->ListRunnersAsync({});
  const base::wire::List<RunnerData> runners = co_await listing;
  // A null list counts the same as one without the built-in runner. If a runner with the id
  // "local" is stored, it is left as it is, so a changed address is not overwritten; otherwise one
  // with LocalRunnerUrl is saved in the background.
  const bool hasLocal = runners && std::any_of(runners->begin(), runners->end(),
                                               [](const RunnerData& r) { return r.Id == "local"; });
  if (!hasLocal) s.Work->Track(s.Store->SaveRunnerAsync(RunnerData::Local(LocalRunnerUrl, s.UtcNow()), {}));
  s.Work->Track(s.Runners->RefreshAsync());
  // Finding the abandoned runs reads every stored run: on the pool, so the first frame does not wait.
  s.Work->Track(base::Run([runs = s.Runs] { return runs->CloseAbandonedAsync(); }));

  std::optional<std::string> shellError;
  auto description = ChatShellDocument::TryDescribe(shellError);
  s.Shell = std::make_shared<ChatAppShell>(std::move(description));
  // The shell is built with whatever TryDescribe returned, so an error here is only reported.
  if (shellError) ChatConsole::WriteLine("[chat] " + *shellError);
  s.Workbench = s.Shell->Workbench();
  s.PrimaryPane = s.Workbench->FirstPane();
  s.HomePage = s.Shell->HomePage();

  s.Tools = Required<AgentToolAssembly>(services);
  s.AgentChatClients = services.GetService<IAgentChatClientFactory>();
  s.WorkflowAgents = services.GetService<IWorkflowAgentFactory>();

  s.Rail = s.Shell->Nav();
  WireRail(state);
  RegisterPages(s);

  // These calls come after the shell exists, since the wirings host their pages in it, and after
  // RegisterPages, whose refresh steps find the hooks when a row is chosen.
  ChatSettingsWiring::Attach(state);
  ChatSkillsWiring::Attach(state);
  ChatAgentsWiring::Attach(state);
  ChatSchedulesWiring::Attach(state);
  ChatRunsWiring::Attach(state);

  s.Dictation = MakeDictation(services);
  // The primary pane is dressed, given its account's streaming and wired for persistence before
  // the restore below, which gives up if the pane has no recorder by then.
  ChatPaneDressing::DressPane(state, s.PrimaryPane);
  s.Workbench->SecondPaneFactory = [state] { return ChatPaneDressing::NewPane(state); };
  s.ModelClient =
      ChatStreamers::ApplyAccount(state, s.PrimaryPane, AccountCatalog::Active(s.Settings, s.LudrinBaseUrl));
  ChatPaneDressing::WirePersistence(state, s.PrimaryPane);
  ChatPaneDressing::WireWorkbench(state);

  base::Task<> restoring = RestoreLatestChatAsync(state);
  co_await restoring;

  // Started only after the restore has finished, so the latest chat is read before this sync
  // touches the stores. It runs on the pool and is not awaited, so a slow remote does not hold up
  // the window.
  std::shared_ptr<ChatRemoteSync> remoteSync = s.RemoteSync;
  s.Work->Track(base::Run([remoteSync] { return SyncStoresAsync(remoteSync); }));

  // The hook is stored in the state itself, so a strong pointer here would make the state keep
  // itself alive.
  s.ProjectsPage = [weak = std::weak_ptr(state)] {
    if (auto held = weak.lock()) ChatProjectsWiring::RefreshProjectsPage(held);
  };
  s.Workbench->ProjectEditRequested.Subscribe(
      [state](std::optional<std::string> id) { ChatProjectsWiring::OpenProject(state, std::move(id)); });
  ChatProjectsWiring::WireLinks(state, s.PrimaryPane);
  s.PrimaryPane->RefreshModels();

  // Set before the SelectionChanged handler is subscribed, so no page is routed to yet. The later
  // move to Home is then a real change of row.
  s.Rail->SetSelectedIndex(s.RailIndex("Chats"));
  // The settings are passed as a function, so the home wiring reads the current ones each time,
  // while AwaySince is the value fixed at this start.
  s.HomeWire = std::make_shared<HomeWiring>(
      s.Shell, s.Home, s.Runs, s.Store, s.Work, s.Dispatcher, [state] { return state->Settings; },
      Routes(state), s.AwaySince, s.Clock);
  s.HomePage->ShowDictate = s.Settings.ShowDictateButton;
  s.HomePage->SetSendKey(s.Settings.ComposerSendKey);
  DictationWiring::Attach(
      *s.HomePage, s.Dictation, [state] { return state->Settings.SendDictationImmediately; }, s.Work,
      s.Dispatcher);
  s.HomeWire->Attach();

  // The handlers hold the state: it lives as long as the module's elements do.
  s.Rail->SelectionChanged().Subscribe([state](std::int32_t index) { state->Route(index); });

  // The window's scene where the chat runs on its own; hosted, the host's scene draws the shell and every
  // dialog goes to the scene of the element that asks for it.
  auto scene = std::make_shared<tirsane::UiScene>();
  // The scene needs the shell as its root, and the dispatcher for continuations queued from other
  // threads.
  scene->SetRoot(s.Shell);
  scene->SetDispatcher(s.Dispatcher);
  scene->SetOnDispatchError([](std::exception_ptr error) {
    ChatConsole::WriteLine("tirsane-chat: a queued continuation failed " + FailureText(error));
  });
  ChatSkillsWiring::AttachDialogs(state);
  // Called without testing for an empty hook, unlike the page refreshes, so the settings wiring
  // has to be attached before this line.
  s.RefreshSettingsPage();

  ChatWorkflowsWiring::Attach(state);
  scene->SetAcceleratorHandler(
      [workbench = s.Workbench, raw = &s,
       weak = std::weak_ptr<ChatCompositionState>(state)](const tirsane::KeyEvent& e) {
        if (!e.IsShortcut()) return false;
        // Undo and redo belong to the workflow designer while its page is shown.
        if (e.Key == tirsane::Key::Z && raw->Shell->CurrentPage() == raw->Shell->WorkflowsHost()) {
          auto held = weak.lock();
          return held && ChatWorkflowsWiring::UndoRedo(held, e.Shift());
        }
        // A shortcut with Z outside the workflows page falls through to this test and is returned
        // as not handled; F opens the find bar of whichever pane is active at that moment.
        if (e.Key != tirsane::Key::F) return false;
        workbench->ActivePane()->Find()->Open();
        return true;
      });

  // Home is put up directly, then its row is selected, which runs the handler subscribed above if
  // the rail reports the change.
  s.Shell->ShowPage(s.Shell->HomeHost());
  s.Rail->SetSelectedIndex(s.RailIndex("Home"));

  // Release and FinishForClose hold the state weakly, so keeping the ChatApp does not keep the
  // state alive, and calling them after it is gone does nothing. Reload holds the home wiring
  // itself.
  ChatApp app{.Scene = scene,
              .Shell = s.Shell,
              .Work = s.Work,
              .DataDir = s.ChatDir,
              .Dispatcher = s.Dispatcher,
              .Title = "Tirsane Chat",
              .Reload = [home = s.HomeWire] { home->Refresh(); },
              .Release =
                  [weak = std::weak_ptr(state)] {
                    if (auto held = weak.lock()) held->Release();
                  },
              .FinishForClose =
                  [weak = std::weak_ptr(state)] {
                    if (auto held = weak.lock()) held->FinishForClose();
                  }};
  co_return app;
}

}  // namespace modules::chat
