/*
 * Opens the schedule dialog and saves what is entered in it. A request reaches ShowScheduleEditor
 * through hooks that Attach stores in the state; it reads agents, projects and runners first, and
 * the dialog is built when that read lands. AttachSave turns a click on Save into a draft, has the
 * service save it, and either closes the dialog and reports the schedule or leaves the dialog open
 * with the reason. A successful save also refreshes the runs page through the state's own hook.
 */
#include "modules/chat/screens/ChatSchedulesWiring.h"

#include "application/FrameReads.h"
#include "application/PendingWork.h"
#include "base/ErrorSentence.h"
#include "modules/chat/contracts/ChatAgentData.h"
#include "modules/chat/contracts/ChatProjectData.h"
#include "modules/chat/contracts/IChatStore.h"
#include "modules/chat/contracts/RunnerData.h"
#include "modules/chat/screens/ChatAppShell.h"
#include "modules/chat/screens/ChatCompositionState.h"
#include "modules/chat/screens/ChatScheduleEditor.h"
#include "modules/chat/services/ScheduleDraft.h"
#include "modules/chat/services/ScheduleResults.h"
#include "modules/chat/services/ScheduleService.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/MessageBox.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/editor/TextArea.h"
#include "tirsane/scene/ElementFrame.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/UiScene.h"

namespace modules::chat {
namespace {

std::shared_ptr<tirsane::Button> ScheduleButton(std::string text, tirsane::ButtonVariant variant) {
  auto button = std::make_shared<tirsane::Button>();
  button->SetText(std::move(text));
  button->SetVariant(variant);
  button->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 90, 32));
  return button;
}

}  // namespace

// Both hooks live in the state they refer to, so they capture it weakly; a strong pointer would
// keep the state alive for good. One opens the editor with an agent chosen, the other with a
// project chosen.
void ChatSchedulesWiring::Attach(const State& state) {
  std::weak_ptr<ChatCompositionState> weak = state;
  state->OpenAgentSchedule = [weak](std::optional<std::string> agentId) {
    if (auto held = weak.lock()) ShowScheduleEditor(held, std::move(agentId));
  };
  state->OpenScheduleEditor = [weak](std::optional<std::string> projectId) {
    if (auto held = weak.lock()) ShowScheduleEditor(held, std::nullopt, std::move(projectId));
  };
}

namespace {

// What the schedule editor offers: every agent, project and runner.
struct ScheduleChoices {
  base::wire::List<ChatAgentData> Agents;
  base::wire::List<ChatProjectData> Projects;
  base::wire::List<RunnerData> Runners;
};

// What the schedules' wiring alone keeps: the editor's choices read before it shows, which the next
// opening drops.
struct SchedulesPart {
  std::shared_ptr<base::CancellationTokenSource> ChoicesRead;
};

// The three lists are read one after another, and an exception in any of them fails the whole
// read. The editor therefore opens with all three results or not at all.
base::Task<ScheduleChoices> ReadChoicesAsync(std::shared_ptr<IChatStore> store,
                                             base::CancellationToken stop) {
  ScheduleChoices read;
  auto agents = store->ListAgentsAsync(stop);
  read.Agents = co_await std::move(agents);
  auto projects = store->ListProjectsAsync(stop);
  read.Projects = co_await std::move(projects);
  auto runners = store->ListRunnersAsync(stop);
  read.Runners = co_await std::move(runners);
  co_return read;
}

std::shared_ptr<tirsane::Dialog> ShowEditor(const ChatSchedulesWiring::State& state,
                                            tirsane::UiScene& shownOn, const ScheduleChoices& read,
                                            const std::optional<std::string>& agentId,
                                            const std::optional<std::string>& projectId) {
  tirsane::UiScene* scene = &shownOn;
  auto editor = std::make_shared<ChatScheduleEditor>();
  std::vector<ChatScheduleAgentOption> agentOptions;
  if (read.Agents)
    for (const ChatAgentData& agent : *read.Agents)
      agentOptions.push_back({agent.Id.value_or(""), agent.Name.value_or("")});
  // The standalone entry takes index 0, so stored projects begin at 1. An unknown or absent
  // project id leaves projectIndex at 0.
  std::vector<ChatScheduleProjectOption> projectOptions{{std::nullopt, "No project — standalone run"}};
  int projectIndex = 0;
  if (read.Projects)
    for (const ChatProjectData& project : *read.Projects) {
      // The size is taken before the project is added, so it is the index the project is about to
      // get: 1 for the first, 2 for the second.
      if (projectId && project.Id == projectId) projectIndex = static_cast<int>(projectOptions.size());
      projectOptions.push_back({project.Id, project.Name.value_or("")});
    }
  std::vector<ChatAgentRunnerOption> runnerOptions;
  if (read.Runners)
    for (const RunnerData& runner : *read.Runners)
      runnerOptions.push_back({runner.Id.value_or(""), runner.ShownName(), runner.BaseUrl, std::nullopt});
  // Filling a picker selects its first entry, so the agent and project asked for are selected
  // after these calls. The other order would lose them.
  editor->ShowAgents(std::move(agentOptions));
  editor->ShowProjects(std::move(projectOptions));
  editor->ShowRunners(std::move(runnerOptions));
  // Without an agent id the first agent stays selected. An id missing from the list clears the
  // selection, and Save then asks for an agent.
  if (agentId) editor->SelectAgent(*agentId);
  editor->ProjectPicker()->SetSelectedIndex(projectIndex);

  auto dialog = std::make_shared<tirsane::Dialog>();
  // The dialog's own buttons hold the close function, so a strong pointer in it would keep the
  // dialog alive after closing.
  std::weak_ptr<tirsane::Dialog> weak = dialog;
  auto close = [weak] {
    if (auto open = weak.lock()) open->Close();
  };
  dialog->SetTitle("Schedule a run");
  dialog->SetWidth(640);
  dialog->SetContent(editor);
  auto cancel = ScheduleButton("Cancel", tirsane::ButtonVariant::Secondary);
  cancel->Clicked.Subscribe(close);
  dialog->Buttons().push_back(cancel);
  auto save = ScheduleButton("Save", tirsane::ButtonVariant::Primary);
  std::weak_ptr<ChatCompositionState> weakState = state;
  ScheduleDialogWiring::AttachSave(editor, *save, state->Schedules, state->Work, close,
                                   [weakState](const ChatScheduleData&) {
                                     auto held = weakState.lock();
                                     // The state may be gone by the time the save is answered, and
                                     // the hook is empty until the runs wiring has been attached,
                                     // so both are tested.
                                     if (held && held->RefreshRunsPage) held->RefreshRunsPage();
                                   });
  dialog->Buttons().push_back(save);
  // Called once both buttons are in the list and before the dialog is shown.
  dialog->SyncChildren();
  scene->ShowDialog(dialog);
  return dialog;
}

}  // namespace

// Does nothing when there is no scene to show on or no schedule service to save with. Otherwise it
// returns before the dialog exists, because the dialog waits for the read.
void ChatSchedulesWiring::ShowScheduleEditor(const State& state, std::optional<std::string> agentId,
                                             std::optional<std::string> projectId) {
  ChatCompositionState& s = *state;
  if (!s.Shell->Scene() || !s.Schedules) return;
  // Every project is read with its documents: on the pool, the editor shown when the read lands.
  ChatCompositionState::ReadThenLandInPart<ScheduleChoices>(
      state, &SchedulesPart::ChoicesRead,
      {tirsane::FrameOf(*s.Shell, s.Dispatcher), s.Work.get(), "the schedule's choices"},
      [store = s.Store](base::CancellationToken stop) { return ReadChoicesAsync(store, stop); },
      [agentId, projectId](const State& held, const base::Task<ScheduleChoices>& landed) {
        // The scene was there when the read began but may have gone since, so it is asked for
        // again; without one, even the error message is dropped.
        tirsane::UiScene* scene = held->Shell ? held->Shell->Scene() : nullptr;
        if (!scene) return;
        if (!landed.IsCompletedSuccessfully())
          tirsane::MessageBox::Show(
              *scene, "Schedule a run",
              base::ErrorSentence::Of("The agents, projects and runners could not be read",
                                      landed.Exception()));
        else
          ShowEditor(held, *scene, landed.Result(), agentId, projectId);
      });
}

// The button keeps the service, the work tracker and both callbacks alive through its handler, but
// holds the editor weakly. A click after the editor is gone does nothing.
void ScheduleDialogWiring::AttachSave(const std::shared_ptr<ChatScheduleEditor>& editor,
                                      tirsane::Button& save, std::shared_ptr<ScheduleService> schedules,
                                      std::shared_ptr<application::PendingWork> work,
                                      std::function<void()> close,
                                      std::function<void(const ChatScheduleData&)> saved) {
  std::weak_ptr<ChatScheduleEditor> weak = editor;
  save.Clicked.Subscribe([weak, schedules, work, close, saved] {
    auto open = weak.lock();
    if (!open) return;
    const std::optional<std::string> agentId = open->SelectedAgentId();
    // Checked before a draft is made, so nothing is sent to the service and the dialog stays open.
    // Name and prompt are passed on as typed, and any objection to them comes back as a refusal.
    if (!agentId) {
      open->ErrorLine()->SetText("Pick an agent — a schedule needs something to run.");
      return;
    }
    ScheduleDraft draft;
    draft.AgentId = *agentId;
    draft.Name = open->NameBox()->Text();
    draft.Prompt = open->PromptBox()->Text();
    draft.Cadence = open->SelectedCadence();
    draft.Mode = open->SelectedMode();
    // The editor has no control for the interval or the weekday, so every draft carries 60 minutes
    // and Monday, whatever its cadence.
    draft.IntervalMinutes = 60;
    draft.DayOfWeek = base::DayOfWeek::Monday;
    draft.ProjectId = open->SelectedProjectId();
    draft.RunnerId = open->SelectedRunnerId();
    draft.TimeOfDay = open->SelectedTime();
    // This coroutine captures nothing and receives all it needs as parameters. The closure object
    // dies when the click handler returns, and captures would die with it, while parameters are
    // kept in the coroutine's frame across the await.
    auto saving = [](std::weak_ptr<ChatScheduleEditor> weak, std::shared_ptr<ScheduleService> schedules,
                     ScheduleDraft draft, std::function<void()> close,
                     std::function<void(const ChatScheduleData&)> saved) -> base::Task<> {
      base::Task<ScheduleSaveResult> pending = schedules->SaveAsync(std::move(draft));
      const ScheduleSaveResult result = co_await pending;
      // Success needs both no refusal and a saved schedule. The dialog is closed before saved is
      // called, so the refresh follows the closing.
      if (!result.Refusal && result.Saved) {
        close();
        saved(*result.Saved);
        co_return;
      }
      // The dialog stays open with its entries, so the user can correct them and save again. A
      // result with neither a refusal nor a schedule shows the general sentence.
      if (auto open = weak.lock())
        open->ErrorLine()->SetText(result.Refusal.value_or("That schedule could not be saved."));
    };
    // The tracker takes the task because the click handler ends before the save does.
    work->Track(saving(weak, schedules, std::move(draft), close, saved));
  });
}

}  // namespace modules::chat
