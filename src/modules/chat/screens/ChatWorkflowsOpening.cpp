#include "modules/chat/screens/ChatWorkflowsWiring.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "application/FrameReads.h"
#include "application/PendingWork.h"
#include "base/DateTimeOffset.h"
#include "base/Exceptions.h"
#include "base/Task.h"
#include "markup/resources/ResourceIndex.h"
#include "modules/chat/contracts/IChatStore.h"
#include "modules/chat/screens/ChatCompositionState.h"
#include "modules/chat/screens/ChatResources.h"
#include "modules/chat/screens/ChatWorkflowsWiringParts.h"
#include "modules/chat/screens/workflows/ChatWorkflowsPage.h"
#include "modules/chat/screens/workflows/WorkflowCanvas.h"
#include "modules/chat/screens/workflows/WorkflowDraftStore.h"
#include "modules/chat/screens/workflows/WorkflowEditWrites.h"
#include "modules/chat/screens/workflows/WorkflowEventsPane.h"
#include "modules/chat/screens/workflows/WorkflowNewDialogBody.h"
#include "modules/chat/screens/workflows/WorkflowRunPane.h"
#include "modules/chat/screens/workflows/WorkflowStepCounts.h"
#include "modules/chat/screens/workflows/WorkflowValidationFooter.h"
#include "modules/chat/services/WorkflowHistory.h"
#include "modules/chat/services/WorkflowService.h"
#include "modules/chat/workflows/WorkflowDocumentMapper.h"
#include "modules/chat/workflows/WorkflowGraphSnapshot.h"
#include "modules/chat/workflows/WorkflowJson.h"
#include "modules/chat/workflows/WorkflowOrderBound.h"
#include "tirsane/controls/Label.h"
#include "tirsane/scene/ElementFrame.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::chat::workflows_wiring {
namespace {

constexpr const char* NothingOpenName = "No workflow open";

constexpr const char* UnreadableWorkflow =
    "That workflow could not be opened \u2014 its document is unreadable.";

constexpr const char* DraftRestored = "Restored unsaved steps \u2014 Save keeps them, Ctrl+Z undoes them.";

// After an open: the stored graph (`snapshot`) is the history's first entry; a draft of it, when kept,
// goes on top, so that one undo shows what is stored. The draft was read with the workflow, off the frame.
void RestoreDraft(ChatCompositionState& s, std::string snapshot, const WorkflowDraftStore::Loaded& loaded,
                  std::optional<WorkflowGraph> draftGraph) {
  auto& page = *s.WorkflowsPage;
  s.OpenWorkflowSnapshot = std::move(snapshot);
  if (!s.WorkflowDrafts || !s.OpenWorkflowId) return;
  if (loaded.Problem) {
    page.Status()->SetText(*loaded.Problem);
    return;
  }
  const auto& draft = loaded.Text;
  if (!draft) return;
  // A draft equal to what is stored (a save the close overtook) has nothing left to keep.
  if (*draft == s.OpenWorkflowSnapshot) {
    s.WorkflowDrafts->Forget(*s.OpenWorkflowId);
    return;
  }
  if (!draftGraph) {
    page.Status()->SetText(s.WorkflowDrafts->PutAside(*s.OpenWorkflowId));
    return;
  }
  page.Canvas()->SetGraph(std::move(*draftGraph));
  page.Canvas()->SetSelection(WorkflowSelection::Empty());
  page.RefreshSummary();
  s.WorkflowEdits->Record(*draft, std::string());
  page.Status()->SetText(DraftRestored);
}

void ShowNothingOpen(ChatCompositionState& s) {
  auto& page = *s.WorkflowsPage;
  s.OpenWorkflowId.reset();
  s.OpenWorkflowDocument.reset();
  page.SetDescription(std::string());
  page.SetFilePath(std::string());
  page.SetGraph(WorkflowGraph{}, NothingOpenName);
  page.SetNothingOpen(true);
  WorkflowIssue guidance;
  guidance.Code = "WF001";
  guidance.Severity = WorkflowIssueSeverity::Error;
  guidance.Message = "No workflows in this solution yet \u2014 New workflow creates the first.";
  page.SetValidation({guidance});
}

void ShowDocument(ChatCompositionState& s, const std::string& id, WorkflowDocument document,
                  const std::string& name, WorkflowGraph graph) {
  auto& page = *s.WorkflowsPage;
  s.OpenWorkflowId = id;
  s.OpenWorkflowDocument = std::make_shared<const WorkflowDocument>(std::move(document));
  page.SetNothingOpen(false);
  page.SetDescription(s.OpenWorkflowDocument->Description);
  page.SetFilePath(WorkflowNewDialogBody::PathFor(name));
  page.SetGraph(std::move(graph), name);
  page.RunPane()->SetInputs(WorkflowDocumentMapper::ToInputFields(*s.OpenWorkflowDocument));
}

}  // namespace

// The workflow of that id, or with none the latest (the first of equal times); the library's rows too
// when `withRows`.
base::Task<OpenedWorkflow> ReadOpeningAsync(std::shared_ptr<IChatStore> store,
                                            std::shared_ptr<WorkflowService> workflows,
                                            std::shared_ptr<WorkflowDraftStore> drafts,
                                            std::shared_ptr<WorkflowStepCounts> counts,
                                            std::optional<std::string> id, bool withRows) {
  base::Task<base::wire::List<WorkflowData>> listing = store->ListWorkflowsAsync({});
  const base::wire::List<WorkflowData> listed = co_await listing;
  std::vector<WorkflowData> stored = listed ? *listed : std::vector<WorkflowData>{};
  const auto chosen =
      id ? std::find_if(stored.begin(), stored.end(), [&](const auto& w) { return w.Id == id; })
         : std::max_element(stored.begin(), stored.end(),
                            [](const auto& a, const auto& b) { return a.UpdatedUtc < b.UpdatedUtc; });
  OpenedWorkflow opening;
  if (chosen != stored.end() && chosen->Id) {
    opening.Id = *chosen->Id;
    opening.Document = workflows->Read(*chosen);
    if (opening.Document) opening.Bounded = WorkflowOrderBound::Clamp(*opening.Document);
  }
  if (opening.Document) {
    counts->Remember(*chosen, static_cast<std::int32_t>(opening.Document->Nodes.size()));
    // Opened from the library by the document's name; the one a start opens, by its record's.
    opening.Name = id ? opening.Document->Name : chosen->Name.value_or("");
    opening.Graph = WorkflowDocumentMapper::ToGraph(*opening.Document);
    opening.Snapshot = WorkflowGraphSnapshot::Write(opening.Graph);
    if (drafts) {
      opening.Draft = drafts->Load(opening.Id);
      if (opening.Draft.Text && *opening.Draft.Text != opening.Snapshot) {
        try {
          opening.DraftGraph = WorkflowGraphSnapshot::Read(*opening.Draft.Text);
        } catch (const std::exception&) {
          // Set aside on the frame, which says so.
        }
      }
    }
    opening.Validated = std::make_shared<WorkflowDocument>(WorkflowDocumentMapper::ToDocument(
        opening.DraftGraph ? *opening.DraftGraph : opening.Graph, opening.Name, &*opening.Document));
    base::Task<base::wire::List<AgentRunData>> runs = store->ListRunsAsync({});
    opening.Runs = co_await runs;
  }
  if (withRows) opening.Rows = LibraryRows(std::move(stored), *counts);
  co_return opening;
}

// Shows what was read: from the library (`fromLibrary`), a workflow that cannot be read leaves the page
// as it was and says why, and the last run shown is the workflow's; at the start, nothing to open shows
// how to begin.
void ApplyOpening(ChatCompositionState& s, OpenedWorkflow opening, bool fromLibrary) {
  auto& page = *s.WorkflowsPage;
  // Edits made while it was read belong to the workflow shown until now.
  if (s.WorkflowEditSnapshots) s.WorkflowEditSnapshots->Settle();
  if (!opening.Document) {
    if (fromLibrary) {
      page.Status()->SetText(UnreadableWorkflow);
      return;
    }
    ShowNothingOpen(s);
    s.OpenWorkflowSnapshot = WorkflowGraphSnapshot::Write(page.Canvas()->Graph());
    s.WorkflowEdits->Reset(s.OpenWorkflowSnapshot);
    Revalidate(s, nullptr);
    return;
  }
  // The last run's steps and events belong to the workflow that ran; one still going is kept, its
  // block naming the workflow it runs. Runs are stored by the workflow's id, so one renamed since keeps
  // its runs. The workflow a start opens shows its last run too.
  if (!fromLibrary || (s.OpenWorkflowId != opening.Id && !page.Footer()->Busy())) {
    page.RunPane()->ClearRun();
    page.EventsPane()->Clear();
    page.RunPane()->ShowPastRun(ChatWorkflowsWiring::LastRunLine(opening.Runs, opening.Id));
  }
  ShowDocument(s, opening.Id, std::move(*opening.Document), opening.Name, std::move(opening.Graph));
  s.WorkflowEdits->Reset(opening.Snapshot);
  const std::string earlier = page.Status()->Text();
  RestoreDraft(s, std::move(opening.Snapshot), opening.Draft, std::move(opening.DraftGraph));
  // Said before what the draft's restore says, if it said anything.
  if (opening.Bounded) {
    const std::string& draft = page.Status()->Text();
    page.Status()->SetText(draft != earlier ? *opening.Bounded + " " + draft : *opening.Bounded);
  }
  Revalidate(s, std::move(opening.Validated));
  if (opening.Rows) ApplyLibraryRows(s, *opening.Rows);
}

void OpenLatestAtStart(const std::shared_ptr<ChatCompositionState>& state) {
  ChatCompositionState& s = *state;
  std::weak_ptr<ChatCompositionState> weak = state;
  auto opening = std::make_shared<base::CancellationTokenSource>();
  s.WorkflowOpening = opening;
  base::Task<OpenedWorkflow> reading = base::Run(
      [store = s.Store, workflows = s.Workflows, drafts = s.WorkflowDrafts, counts = s.WorkflowCounts] {
        return ReadOpeningAsync(store, workflows, drafts, counts, std::nullopt, false);
      });
  application::LandOnFrame(
      tirsane::FrameOf(*s.WorkflowsPage, s.Dispatcher), opening, reading,
      [weak, opening](const base::Task<OpenedWorkflow>& read) {
        auto held = weak.lock();
        if (!held || !held->WorkflowsPage || held->WorkflowOpening != opening) return;
        held->WorkflowOpening.reset();
        ApplyOpening(*held, read.IsCompletedSuccessfully() ? read.Result() : OpenedWorkflow{}, false);
        RefreshAgentNames(held);
      });
  s.Work->Track(application::Settled(reading), "the workflow opened at start");
}

}  // namespace modules::chat::workflows_wiring

namespace modules::chat {

WorkflowGraph ChatWorkflowsWiring::SampleWorkflowGraph() {
  return WorkflowDocumentMapper::ToGraph(SampleWorkflowDocument({}));
}

// The sample is a document the program carries, read as a stored workflow is read; a copy takes the
// name it is made under.
WorkflowDocument ChatWorkflowsWiring::SampleWorkflowDocument(std::string name) {
  static const std::string text = [] {
    const std::optional<std::string_view> bytes = ChatResources::Embedded().Open(SampleResource);
    if (!bytes) throw base::InvalidOperationException("The sample workflow is missing from the program.");
    return markup::ResourceIndex::Text(*bytes);
  }();
  WorkflowDocument document = WorkflowJson::Deserialize(text);
  document.Name = std::move(name);
  return document;
}

std::optional<std::string> ChatWorkflowsWiring::LastRunLine(const base::wire::List<AgentRunData>& runs,
                                                            const std::string& workflowId) {
  const AgentRunData* last = nullptr;
  if (runs)
    for (const AgentRunData& run : *runs)
      if (run.WorkflowId == workflowId && (!last || run.StartedUtc > last->StartedUtc)) last = &run;
  if (!last) return std::nullopt;
  const char* outcome = last->Status == AgentRunStatus::Done      ? "ran"
                        : last->Status == AgentRunStatus::Failed  ? "failed"
                        : last->Status == AgentRunStatus::Stopped ? "stopped"
                                                                  : "running";
  return "Last run " + base::DateTimeOffset(last->StartedUtc).ToLocalTime().ToString("d MMM HH:mm") +
         " \u00b7 " + outcome;
}

base::Task<> ChatWorkflowsWiring::OpenWorkflowAsync(std::shared_ptr<ChatCompositionState> state,
                                                    std::string workflowId) {
  // Of two quick clicks the later one's workflow opens, whichever read ends first.
  if (state->WorkflowOpening) state->WorkflowOpening->Cancel();
  // The draft read below holds every edit made so far.
  if (state->WorkflowEditSnapshots) state->WorkflowEditSnapshots->Settle();
  auto turn = std::make_shared<base::CancellationTokenSource>();
  state->WorkflowOpening = turn;
  // One listing of the store gives the document and the library's rows.
  auto libraryTurn = workflows_wiring::TakeLibraryTurn(*state);
  workflows_wiring::OpenedWorkflow opening;
  try {
    base::Task<workflows_wiring::OpenedWorkflow> reading =
        base::Run([store = state->Store, workflows = state->Workflows, drafts = state->WorkflowDrafts,
                   counts = state->WorkflowCounts, workflowId] {
          return workflows_wiring::ReadOpeningAsync(store, workflows, drafts, counts, workflowId, true);
        });
    opening = co_await reading.Take();
  } catch (const std::exception&) {
    // Said as a document that does not read.
    opening = workflows_wiring::OpenedWorkflow{};
  }
  co_await tirsane::FrameSwitchAwaitable(state->Dispatcher);
  if (turn->IsCancellationRequested() || !state->WorkflowsPage) co_return;
  if (libraryTurn->IsCancellationRequested()) opening.Rows.reset();
  workflows_wiring::ApplyOpening(*state, std::move(opening), true);
  workflows_wiring::RefreshAgentNames(state);
}

}  // namespace modules::chat
