#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Event.h"
#include "base/Task.h"
#include "markup/frames/PageTable.h"
#include "modules/chat/contracts/ChatInteractionMode.h"
#include "modules/chat/contracts/ChatProjectData.h"
#include "modules/chat/contracts/ChatSettingsData.h"
#include "modules/chat/contracts/LinkedFolder.h"
#include "modules/chat/contracts/RagGrounding.h"
#include "modules/chat/screens/ChatAppOptions.h"

namespace application {
class PendingWork;
}
namespace base {
class CancellationTokenSource;
class ServiceProvider;
class TimeProvider;
}  // namespace base
namespace tirsane {
class FrameDispatcher;
class IMotionPreference;
class NavigationView;
class PageHost;
class ThemeData;
class UiScene;
}  // namespace tirsane

namespace modules::chat {

class AgentService;
class AgentToolAssembly;
class ChatAppShell;
class ChatHomePage;
class ChatPanel;
class ChatRemoteSync;
class ChatSettingsPage;
class ChatSessionRecorder;
class ChatWorkbench;
class ConnectionProbeService;
class DictationService;
class FileStagedPromptStore;
class HomeService;
class HomeWiring;
class IAgentChatClientFactory;
class IApiKeyStore;
class IChatRemote;
class IChatStore;
class IExternalLauncher;
class IModelClient;
class IModelClientFactory;
class IModelProbe;
class IModelServerControl;
class IWorkflowAgentFactory;
class ProjectService;
class RunService;
class RunnerRegistry;
class ScheduleService;
class SessionService;
class SettingsMaintenanceService;
class SettingsService;
class SolutionToolset;
class SimToolset;
class ISimRuns;
class SkillService;
struct SkillScanResult;
class WorkflowService;
class ChatWorkflowsPage;
class WorkflowHistory;
class WorkflowDraftStore;
class WorkflowEditWrites;
class WorkflowSurfaceSink;
class WorkflowStepCounts;
struct WorkflowDocument;
struct WorkflowReferenceOption;
struct ChatAgentData;

// What the chat module's build and every handler it subscribes share, for the module's lifetime. The
// settings are replaced by an edited copy, never changed in place.
struct ChatCompositionState {
  ChatAppOptions Options;
  std::vector<std::string> Args;
  base::ServiceProvider* Services = nullptr;

  std::string ChatDir;
  // One for the chat folder: every pane parks its prompts in the same list and file.
  std::shared_ptr<FileStagedPromptStore> StagedPrompts;
  std::string SkillsDir;
  std::shared_ptr<IChatStore> Store;
  ChatSettingsData Settings;
  // The account whose server the Accounts page's model list came from.
  std::string ModelListAccountId;
  // The settings' LastOpenedAt as this start found it: runs that ended after it are news on Home.
  std::optional<base::DateTime> AwaySince;
  std::shared_ptr<base::TimeProvider> Clock;
  std::shared_ptr<tirsane::IMotionPreference> Motion;

  std::shared_ptr<IChatRemote> Remote;
  std::shared_ptr<IModelClientFactory> ModelClients;
  std::shared_ptr<IAgentChatClientFactory> AgentChatClients;
  std::shared_ptr<IModelProbe> Probe;
  std::shared_ptr<AgentToolAssembly> Tools;
  std::shared_ptr<ConnectionProbeService> Connection;
  std::shared_ptr<ChatRemoteSync> RemoteSync;
  std::shared_ptr<AgentService> Agents;
  std::shared_ptr<SettingsMaintenanceService> Maintenance;
  std::shared_ptr<SettingsService> SettingsSaver;
  std::shared_ptr<SessionService> Sessions;
  std::shared_ptr<ProjectService> Projects;
  std::shared_ptr<RunService> Runs;
  std::shared_ptr<HomeService> Home;
  std::shared_ptr<RunnerRegistry> Runners;
  std::shared_ptr<ScheduleService> Schedules;
  std::shared_ptr<WorkflowService> Workflows;
  std::shared_ptr<IApiKeyStore> ApiKeys;
  std::string LudrinBaseUrl;

  std::shared_ptr<application::PendingWork> Work;
  std::shared_ptr<tirsane::FrameDispatcher> Dispatcher;
  std::shared_ptr<DictationService> Dictation;

  std::shared_ptr<ChatAppShell> Shell;
  std::shared_ptr<ChatWorkbench> Workbench;
  std::shared_ptr<ChatPanel> PrimaryPane;
  std::shared_ptr<tirsane::NavigationView> Rail;
  std::shared_ptr<ChatHomePage> HomePage;
  std::shared_ptr<HomeWiring> HomeWire;
  // The page each rail row shows, with what it refreshes first; none until the composition registers
  // them.
  std::optional<markup::PageTable> Pages;
  // Rebuilds the projects page from the store.
  std::function<void()> ProjectsPage;
  // The schedule editor for a new schedule, with a project to preselect.
  std::function<void(std::optional<std::string>)> OpenScheduleEditor;
  // Refills the runs page from the store.
  std::function<void()> RefreshRunsPage;
  std::shared_ptr<ChatSettingsPage> SettingsPage;
  std::shared_ptr<SkillService> Skills;
  // Fill the settings page from the settings and bind its handlers; reload the skills list.
  std::function<void()> RefreshSettingsPage;
  // A theme switched elsewhere (the app bar's toggle) becomes the Appearance page's choice too.
  base::EventSubscription ThemeFollowing;
  std::function<void()> RefreshSkills;

  std::map<const ChatPanel*, std::shared_ptr<ChatSessionRecorder>> PaneRecorders;
  std::map<const ChatPanel*, std::vector<LinkedFolder>> PaneFolders;
  std::shared_ptr<IModelClient> ModelClient;
  std::shared_ptr<const ChatAgentData> SelectedAgent;
  // The scoped project as its latest read found it, memory and documents with it; none without a scope,
  // for a project that is gone, and while a read of another project is under way.
  std::optional<ChatProjectData> ScopedProject;
  // The read of the scoped project under way off the frame thread, which the next scope change cancels,
  // and what ends once the latest scope's context is on the panes (faulted when its read failed).
  std::shared_ptr<base::CancellationTokenSource> ProjectContextRead;
  std::shared_ptr<base::TaskCompletionSource<>> ProjectContextSettling;
  // The documentation search over the remote store; none without one.
  RagGrounding::Retrieval Retrieve;
  std::shared_ptr<IModelServerControl> ServerControl;
  // None: nothing is opened outside the application.
  std::shared_ptr<IExternalLauncher> Launcher;
  std::shared_ptr<SolutionToolset> Toolset;
  // The visual-test harness's run store (none unless the host registers one), the folder the search for
  // the harness starts from (the program's), and the toolset over the harness once its tools are offered.
  std::shared_ptr<const ISimRuns> SimRuns;
  std::filesystem::path SimHarnessBase;
  std::shared_ptr<SimToolset> SimTools;
  // The host's agents for workflow steps, when it registers them; otherwise each run takes its own
  // (ChatStreamers::WorkflowAgentsForRun).
  std::shared_ptr<IWorkflowAgentFactory> WorkflowAgents;
  // The workflows page, the stored workflow it shows (none after a delete or with an empty store), the
  // document last opened or saved, the canvas's undo history and the latest run's cancellation.
  std::shared_ptr<ChatWorkflowsPage> WorkflowsPage;
  std::optional<std::string> OpenWorkflowId;
  // Never changed once made: a validation off the frame reads it.
  std::shared_ptr<const WorkflowDocument> OpenWorkflowDocument;
  std::shared_ptr<WorkflowHistory> WorkflowEdits;
  // Unsaved canvases kept per workflow, and the snapshot of the open workflow as stored, which a canvas
  // that needs no draft equals.
  std::shared_ptr<WorkflowDraftStore> WorkflowDrafts;
  std::string OpenWorkflowSnapshot;
  // The snapshots of a large canvas's edits on their way to the history and the draft.
  std::shared_ptr<WorkflowEditWrites> WorkflowEditSnapshots;
  // Agent ids to names, and the enabled agents a step may name in the inspector's order, as the store
  // listed them last (read off the frame thread, the next read dropping the one under way): agent steps'
  // cards name their agent.
  std::map<std::string, std::string> WorkflowAgentNames;
  std::shared_ptr<const std::vector<WorkflowReferenceOption>> WorkflowAgentChoices;
  std::shared_ptr<base::CancellationTokenSource> WorkflowAgentsRead;
  std::shared_ptr<base::CancellationTokenSource> WorkflowRunCancellation;
  // The canvas's validation under way off the frame thread, which the next revalidation cancels.
  std::shared_ptr<base::CancellationTokenSource> WorkflowValidation;
  // The snapshot of an undo (or redo) of a large canvas read off the frame, which the next one drops.
  std::shared_ptr<base::CancellationTokenSource> WorkflowUndoRead;
  // The library's step counts, kept between its refreshes; the library's read and the workflow's open
  // under way off the frame thread, each dropped by the next.
  std::shared_ptr<WorkflowStepCounts> WorkflowCounts;
  std::shared_ptr<base::CancellationTokenSource> WorkflowLibraryRead;
  std::shared_ptr<base::CancellationTokenSource> WorkflowOpening;
  // What a workflow's deletion would touch, read before its confirmation shows.
  std::shared_ptr<base::CancellationTokenSource> WorkflowDeleteRead;
  // The sink of the run going on the designer, which times what the user decides during it.
  std::weak_ptr<WorkflowSurfaceSink> WorkflowRunSink;
  // Per pane: whether it carries an agent streamer rather than its account's, the model that streamer
  // was built for, and the agent's model the pane last said its server does not offer.
  struct PaneAgent {
    bool Streamer = false;
    std::string Model;
    std::string UnofferedSaid;
  };
  std::map<const ChatPanel*, PaneAgent> PaneAgents;
  // While the agent the primary pane's chat was last given cannot go on with it (gone, or turned off): what
  // the footer says of it, and the notice said when the chat opened. None once an agent is chosen or the
  // pane shows another chat.
  struct AgentAbsence {
    std::string Caption;
    std::string Notice;
  };
  std::optional<AgentAbsence> AbsentAgent;
  // The agent picker a pane's "agents" command opens; none until the agents pages provide one.
  std::function<void(const std::shared_ptr<ChatPanel>&)> OpenAgentPicker;
  // Rebuilds the agents page from the store; the schedule editor for a new schedule of an agent.
  std::function<void()> RefreshAgentsPage;
  // The agents as the agents page's latest read found them (its cards; what an action on one acts on),
  // and that read under way off the frame thread, which the next refresh cancels; the agent picker's
  // read before it shows.
  std::shared_ptr<const std::vector<ChatAgentData>> KnownAgents;
  std::shared_ptr<base::CancellationTokenSource> AgentsRead;
  std::shared_ptr<base::CancellationTokenSource> AgentPickerRead;
  // The agents page's scope panel read under way off the frame thread, which the next refresh cancels.
  std::shared_ptr<base::CancellationTokenSource> AgentScopeRead;
  // What an agent's deletion would touch, read before its confirmation shows.
  std::shared_ptr<base::CancellationTokenSource> AgentDeleteRead;
  // Why an agent's or a project's deletion did not happen, by id: said beside it until it is asked again.
  std::map<std::string, std::string> AgentDeletionNotes;
  std::map<std::string, std::string> ProjectDeletionNotes;
  // The counts a diagnostics copy reads off the frame thread; a second click cancels the first.
  std::shared_ptr<base::CancellationTokenSource> DiagnosticsRead;
  // The runs page's read under way off the frame thread, which the next refresh cancels; each shown
  // run's chat, as that read found it.
  std::shared_ptr<base::CancellationTokenSource> RunsRead;
  std::map<std::string, std::string> RunSessionIds;
  // The projects page's read, a project's read before its dialog shows, and a chat's before its
  // folders' dialog shows: off the frame thread, each dropped by the next of its kind.
  std::shared_ptr<base::CancellationTokenSource> ProjectsRead;
  std::shared_ptr<base::CancellationTokenSource> ProjectEditRead;
  std::shared_ptr<base::CancellationTokenSource> SessionFoldersRead;
  // What the agent editor shows, read before it opens; the schedule editor's choices likewise.
  std::shared_ptr<base::CancellationTokenSource> AgentEditorRead;
  std::shared_ptr<base::CancellationTokenSource> ScheduleChoicesRead;
  std::function<void(std::optional<std::string>)> OpenAgentSchedule;
  // The skills folder's scan under way off the frame thread and the service generation it scans, what
  // waits for it to land, the scan the settings page shows, a skill's read before its editor shows and
  // its save.
  std::shared_ptr<base::CancellationTokenSource> SkillsRead;
  std::uint64_t SkillsReadAt = 0;
  std::vector<std::function<void(const std::shared_ptr<ChatCompositionState>&)>> SkillsLanded;
  std::shared_ptr<const SkillScanResult> SkillsShown;
  std::shared_ptr<base::CancellationTokenSource> SkillOpenRead;
  std::shared_ptr<base::CancellationTokenSource> SkillSaveRead;
  // An export of every chat under way; the settings document's text and its check made for Edit as JSON.
  bool SessionsExporting = false;
  std::shared_ptr<base::CancellationTokenSource> JsonRead;
  // The workflows whose copy is being made: a second Duplicate of one waits for the first to end.
  std::set<std::string> WorkflowsDuplicating;

  // "light" is the light theme; anything else is dark, "system" too: this build reads no desktop
  // appearance.
  static std::shared_ptr<tirsane::ThemeData> ResolveTheme(const std::optional<std::string>& theme);
  // The settings' theme, with motion turned off when the settings or the preference ask for it.
  void ApplyTheme() const;
  // "auto" and "plan" exactly; anything else is manual.
  static ChatInteractionMode ParseMode(const std::optional<std::string>& text);
  // The index of the first rail entry with that key, or −1.
  std::int32_t RailIndex(const std::string& key) const;
  // The rail's choice: refresh what the page needs and show it.
  void Route(std::int32_t index);
  base::DateTime UtcNow() const;
  // Hands a link or a folder to the launcher; a launcher that fails says so in a message box.
  void OpenExternal(const std::string& target) const;
  // Once the module is gone: lets go of everything the state holds. The handlers of the module's
  // elements hold the state, which holds the elements, so until then the two keep each other alive, and
  // with them every service, connection and thread the module reaches. The caller holds the state
  // meanwhile.
  void Release();
  // The window closes: every pane's reply in flight ends as Stop ends it and is saved with what arrived,
  // and a workflow run is stopped.
  void FinishForClose();
};

}  // namespace modules::chat
