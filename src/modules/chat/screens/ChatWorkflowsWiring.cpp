/*
 * Builds the workflows page, puts it in the shell and connects its events to the composition
 * state. An edit goes to the history and the draft, then to validation and the step counts; large
 * canvases have their snapshot written off the frame. Requests to open, copy, save or run start
 * coroutines handed to the state's work tracker, while renaming and deleting begin with a dialog.
 * Run and stop share one cancellation source in the state, which also tells the current run from a
 * replaced one.
 */
#include "modules/chat/screens/ChatWorkflowsWiring.h"

#include <filesystem>
#include <optional>
#include <string>

#include "application/PendingWork.h"
#include "base/JsonReader.h"
#include "base/Task.h"
#include "modules/chat/contracts/IChatStore.h"
#include "modules/chat/screens/ChatAppShell.h"
#include "modules/chat/screens/ChatCompositionState.h"
#include "modules/chat/screens/ChatWorkflowsWiringParts.h"
#include "modules/chat/screens/workflows/ChatWorkflowsPage.h"
#include "modules/chat/screens/workflows/WorkflowApprovalCard.h"
#include "modules/chat/screens/workflows/WorkflowCanvas.h"
#include "modules/chat/screens/workflows/WorkflowDraftStore.h"
#include "modules/chat/screens/workflows/WorkflowEditWrites.h"
#include "modules/chat/screens/workflows/WorkflowEventsPane.h"
#include "modules/chat/screens/workflows/WorkflowInspector.h"
#include "modules/chat/screens/workflows/WorkflowRunPane.h"
#include "modules/chat/screens/workflows/WorkflowStepCounts.h"
#include "modules/chat/screens/workflows/WorkflowSurfaceSink.h"
#include "modules/chat/services/WorkflowHistory.h"
#include "modules/chat/services/WorkflowSaveResult.h"
#include "modules/chat/workflows/WorkflowGraphSnapshot.h"
#include "tirsane/controls/Label.h"
#include "tirsane/layout/PageHost.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/IClipboard.h"
#include "tirsane/scene/UiScene.h"

namespace modules::chat::workflows_wiring {
namespace {

constexpr const char* NothingToSave = "Not saved: no workflow is open \u2014 New workflow makes one to save.";

}  // namespace

}  // namespace modules::chat::workflows_wiring

namespace modules::chat {

// The shell and the work tracker must be set before this is called: the first is used at once, and
// the second is copied into the writers made here.
void ChatWorkflowsWiring::Attach(const std::shared_ptr<ChatCompositionState>& state) {
  ChatCompositionState& s = *state;
  s.WorkflowsPage = std::make_shared<ChatWorkflowsPage>();
  s.Shell->WorkflowsHost()->SetContent(s.WorkflowsPage);
  auto& page = *s.WorkflowsPage;
  // The state owns the page and the page owns its handlers, so a handler holding the state
  // strongly would keep both alive for good. Handlers that must hand on a shared state lock this
  // one; those with the raw pointer count on the state still being there when they are called.
  std::weak_ptr<ChatCompositionState> weak = state;
  ChatCompositionState* names = &s;
  page.Canvas()->SetDetailText([names](const WorkflowGraphNode& step) -> std::optional<std::string> {
    if (step.Kind != WorkflowStepKind::Agent || !step.Detail) return step.Detail;
    // An agent step stores a key to the agent names. A key with no name is shown as it stands, and
    // steps of other kinds show their own detail.
    const auto found = names->WorkflowAgentNames.find(*step.Detail);
    return found != names->WorkflowAgentNames.end() ? std::optional<std::string>(found->second) : step.Detail;
  });

  page.RunPane()->SetValidateJson([](const std::string& text) {
    try {
      // The parsed value is dropped: text is valid exactly when Parse does not throw.
      base::JsonReader::Parse(text);
      return JsonValidation{true, 0};
    } catch (const std::exception&) {
      return JsonValidation{false, 1};
    }
  });
  // Made before the Edited handler is subscribed, as recording an edit uses the history without a
  // null check.
  s.WorkflowEdits = std::make_shared<WorkflowHistory>();
  s.WorkflowDrafts = std::make_shared<WorkflowDraftStore>(
      std::filesystem::path(s.ChatDir) / "workflow-drafts", s.Clock, [work = s.Work](base::Task<> writing) {
        work->Track(std::move(writing), "the unsaved steps of a workflow");
      });
  s.WorkflowCounts = std::make_shared<WorkflowStepCounts>();
  // The latest workflow (the first of equal times) opens as the module starts, read off the frame.
  workflows_wiring::OpenLatestAtStart(state);

  ChatCompositionState* raw = &s;
  // Written once: the history and the draft keep the same text. Held weakly, as a write off the frame
  // may land after the module is gone.
  const auto recordEdit = [weak](WorkflowHistory::Cut snapshot, const std::string& key) {
    auto held = weak.lock();
    if (!held) return;
    // The history comes first, because the next line moves the text out of the snapshot.
    held->WorkflowEdits->Record(snapshot, key);
    workflows_wiring::KeepDraft(*held, std::move(snapshot.Text));
  };
  s.WorkflowEditSnapshots =
      std::make_shared<WorkflowEditWrites>(s.Dispatcher, recordEdit, [work = s.Work](base::Task<> writing) {
        work->Track(std::move(writing), "the unsaved steps of a workflow");
      });
  page.Edited.Subscribe([raw, recordEdit](const WorkflowEdit& edit) {
    // The frame applies the edit; the snapshot of a large canvas is written off it, from the copy its
    // validation reads too.
    const WorkflowGraph& graph = raw->WorkflowsPage->Canvas()->Graph();
    // A canvas with exactly ValidatedOnTheFrame parts is still handled on the frame, and one part
    // more goes off it. Without a dispatcher every size takes the branch below.
    if (raw->Dispatcher && workflows_wiring::PartsOf(graph) > workflows_wiring::ValidatedOnTheFrame) {
      // One constant copy serves both the snapshot writer and the validation, so later edits on
      // the canvas cannot change what either reads.
      auto copy = std::make_shared<const WorkflowGraph>(workflows_wiring::GraphCopyOf(graph));
      raw->WorkflowEditSnapshots->Add(copy, edit.CoalesceKey);
      workflows_wiring::Revalidate(*raw, nullptr, std::move(copy));
    } else {
      // After the edits still being written, in their order.
      raw->WorkflowEditSnapshots->Settle();
      recordEdit(WorkflowHistory::CutOf(WorkflowGraphSnapshot::Write(graph)), edit.CoalesceKey);
      RevalidateWorkflow(*raw);
    }
    ChatWorkflowsWiring::CountOpenSteps(*raw);
  });
  page.EventsPane()->CopyRequested.Subscribe([raw](const std::string& text) {
    // A pane that is in no scene, or a scene with no clipboard, makes the copy do nothing.
    auto* scene = raw->WorkflowsPage->EventsPane()->Scene();
    if (scene && scene->Clipboard()) scene->Clipboard()->SetText(text);
  });
  page.Inspector()->SetAgentOptions([raw] { return workflows_wiring::AgentOptions(*raw); });
  // The options are read each time the inspector asks, not once here. Tool options need the shared
  // state, so a state already gone gives an empty list.
  page.Inspector()->SetToolOptions([weak] {
    auto held = weak.lock();
    return held ? workflows_wiring::ToolOptions(held) : std::vector<WorkflowReferenceOption>{};
  });
  page.Inspector()->SetWorkflowOptions([raw] { return workflows_wiring::WorkflowOptions(*raw); });

  page.WorkflowOpenRequested.Subscribe([weak](const std::string& id) {
    // The coroutine gets the locked pointer, so the state lives on until the opening ends, even if
    // the page's owner lets go meanwhile.
    if (auto held = weak.lock()) held->Work->Track(OpenWorkflowAsync(held, id));
  });
  page.NewWorkflowRequested.Subscribe([weak] {
    if (auto held = weak.lock()) ShowNewWorkflowDialog(held);
  });
  page.RowActionRequested.Subscribe([weak](const std::string& id, WorkflowRowAction action) {
    auto held = weak.lock();
    if (!held) return;
    // Only Duplicate starts its work at once; the other two open a dialog first.
    if (action == WorkflowRowAction::Rename)
      ShowRenameWorkflowDialog(held, id);
    else if (action == WorkflowRowAction::Duplicate)
      held->Work->Track(workflows_wiring::DuplicateWorkflowAsync(held, id));
    else if (action == WorkflowRowAction::Delete)
      ShowDeleteWorkflowDialog(held, id);
  });
  workflows_wiring::StartLibraryRefresh(state, false);

  page.SaveWorkflowRequested.Subscribe([weak] {
    auto held = weak.lock();
    if (!held) return;
    // With nothing open the canvas belongs to no workflow: a save would store one named after the
    // placeholder.
    if (held->WorkflowsPage->NothingOpen()) {
      held->WorkflowsPage->Status()->SetText(workflows_wiring::NothingToSave);
      held->WorkflowsPage->Layout();
      return;
    }
    // Each press is answered at once, so a second refusal reads as one too.
    held->WorkflowsPage->Status()->SetText("Saving\u2026");
    held->WorkflowsPage->Layout();
    // The label takes the page's name at the press, so a later rename or a switch to another
    // workflow does not change what this pending save is called.
    held->Work->Track(workflows_wiring::SaveWorkflowAsync(held),
                      "the workflow \u201c" + held->WorkflowsPage->Name() + "\u201d");
  });
  s.WorkflowRunCancellation.reset();
  page.RunRequested.Subscribe([weak] {
    auto held = weak.lock();
    if (!held) return;
    const auto& runPane = held->WorkflowsPage->RunPane();
    // Checked before anything is cancelled, so a refused press leaves a run already going
    // untouched.
    if (const auto refusal = runPane->StartRefusal()) {
      runPane->Status()->SetText(*refusal);
      runPane->Layout();
      return;
    }
    if (held->WorkflowRunCancellation) held->WorkflowRunCancellation->Cancel();
    auto source = std::make_shared<base::CancellationTokenSource>();
    // Stored before the new run starts. The old run, cancelled just above, finds another source
    // here when it ends and so leaves the canvas and run pane to the new one.
    held->WorkflowRunCancellation = source;
    held->Work->Track(workflows_wiring::RunOnCanvasAsync(held, source));
  });
  page.RunStopRequested.Subscribe([raw] {
    // Cancels but keeps the source in the state: the stopped run must still find its own source
    // there to end the run pane.
    if (raw->WorkflowRunCancellation) raw->WorkflowRunCancellation->Cancel();
  });
  page.RunPane()->ApprovalCard()->Decided.Subscribe([raw](bool approved) {
    std::string text = approved ? "approval granted" : "approval denied";
    // Timed by the run it answers, like every other row.
    if (auto sink = raw->WorkflowRunSink.lock())
      sink->Event(std::move(text), WorkflowEventTone::Approval);
    else
      raw->WorkflowsPage->EventsPane()->Post({0, std::move(text), WorkflowEventTone::Approval});
  });
}

}  // namespace modules::chat
