#include "modules/chat/screens/ChatWorkflowsWiring.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "application/PendingWork.h"
#include "base/CancellationToken.h"
#include "base/DateTimeOffset.h"
#include "base/ErrorSentence.h"
#include "base/Exceptions.h"
#include "base/JsonReader.h"
#include "base/Text.h"
#include "markup/resources/ResourceIndex.h"
#include "modules/chat/agents/AgentToolAssembly.h"
#include "modules/chat/contracts/AgentRunRecorder.h"
#include "modules/chat/contracts/ChatAgentData.h"
#include "modules/chat/contracts/ChatRequest.h"
#include "modules/chat/contracts/IChatStore.h"
#include "modules/chat/screens/ChatAppShell.h"
#include "modules/chat/screens/ChatCompositionState.h"
#include "modules/chat/screens/ChatPanel.h"
#include "modules/chat/screens/ChatResources.h"
#include "modules/chat/screens/ChatSampleAgents.h"
#include "modules/chat/screens/ChatStreamers.h"
#include "modules/chat/screens/OnTheFrame.h"
#include "modules/chat/screens/OnTheSpot.h"
#include "modules/chat/screens/workflows/ChatWorkflowsPage.h"
#include "modules/chat/screens/workflows/WorkflowApprovalCard.h"
#include "modules/chat/screens/workflows/WorkflowCanvas.h"
#include "modules/chat/screens/workflows/WorkflowDraftStore.h"
#include "modules/chat/screens/workflows/WorkflowEditWrites.h"
#include "modules/chat/screens/workflows/WorkflowEventsPane.h"
#include "modules/chat/screens/workflows/WorkflowInspector.h"
#include "modules/chat/screens/workflows/WorkflowLibraryPanel.h"
#include "modules/chat/screens/workflows/WorkflowNewDialogBody.h"
#include "modules/chat/screens/workflows/WorkflowRunPane.h"
#include "modules/chat/screens/workflows/WorkflowStepCounts.h"
#include "modules/chat/screens/workflows/WorkflowSurfaceSink.h"
#include "modules/chat/screens/workflows/WorkflowValidationFooter.h"
#include "modules/chat/services/WorkflowHistory.h"
#include "modules/chat/services/WorkflowRunRecorder.h"
#include "modules/chat/services/WorkflowSaveResult.h"
#include "modules/chat/services/WorkflowService.h"
#include "modules/chat/workflows/WorkflowBuildContext.h"
#include "modules/chat/workflows/WorkflowDocumentIndex.h"
#include "modules/chat/workflows/WorkflowDocumentMapper.h"
#include "modules/chat/workflows/WorkflowGraphSnapshot.h"
#include "modules/chat/workflows/WorkflowJson.h"
#include "modules/chat/workflows/WorkflowRun.h"
#include "modules/chat/workflows/WorkflowValidator.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/MessageBox.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/layout/PageHost.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/IClipboard.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {
namespace {

using WorkflowsState = std::shared_ptr<ChatCompositionState>;

constexpr const char* NothingOpenName = "No workflow open";
constexpr const char* NothingToSave = "Not saved: no workflow is open \u2014 New workflow makes one to save.";
constexpr float RenameDialogWidth = 420;
constexpr const char* UnreadableWorkflow =
    "That workflow could not be opened \u2014 its document is unreadable.";

std::shared_ptr<tirsane::Button> WorkflowDialogButton(std::string text, tirsane::ButtonVariant variant) {
  auto button = std::make_shared<tirsane::Button>();
  button->SetText(std::move(text));
  button->SetVariant(variant);
  return button;
}

bool WorkflowLibraryNameLess(const std::optional<std::string>& a, const std::optional<std::string>& b) {
  return base::ToLowerInvariant(a.value_or("")) < base::ToLowerInvariant(b.value_or(""));
}

std::vector<WorkflowData> StoredWorkflows(ChatCompositionState& s) {
  const auto listed = OnTheSpot([&] { return s.Store->ListWorkflowsAsync({}); });
  return listed ? *listed : std::vector<WorkflowData>{};
}

// The library's rows in its order, each step count taken from what is kept of that version of the
// workflow: off the frame, as a count not kept reads the whole document.
std::vector<WorkflowLibraryRow> LibraryRows(std::vector<WorkflowData> workflows, WorkflowStepCounts& counts) {
  std::stable_sort(workflows.begin(), workflows.end(),
                   [](const auto& a, const auto& b) { return WorkflowLibraryNameLess(a.Name, b.Name); });
  std::vector<WorkflowLibraryRow> rows;
  rows.reserve(workflows.size());
  for (const auto& workflow : workflows)
    rows.push_back({workflow.Id.value_or(""), workflow.Name.value_or(""), counts.CountOf(workflow), 0});
  return rows;
}

base::Task<std::vector<WorkflowLibraryRow>> ReadLibraryAsync(std::shared_ptr<IChatStore> store,
                                                             std::shared_ptr<WorkflowStepCounts> counts) {
  base::Task<base::wire::List<WorkflowData>> listing = store->ListWorkflowsAsync({});
  const base::wire::List<WorkflowData> listed = co_await listing;
  co_return LibraryRows(listed ? *listed : std::vector<WorkflowData>{}, *counts);
}

// What showing a stored workflow needs, made off the frame from one listing of the store: its document,
// the graph the canvas takes and that graph's snapshot, the draft kept of it (read back as a graph when
// it differs), the document the canvas is validated as, the workflow's runs, and the library's rows
// when asked for.
struct OpenedWorkflow {
  std::string Id;
  std::string Name;
  std::optional<WorkflowDocument> Document;
  WorkflowGraph Graph;
  std::string Snapshot;
  WorkflowDraftStore::Loaded Draft;
  std::optional<WorkflowGraph> DraftGraph;
  std::shared_ptr<WorkflowDocument> Validated;
  base::wire::List<AgentRunData> Runs;
  std::optional<std::vector<WorkflowLibraryRow>> Rows;
};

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

// Cancels the library's read under way: what lands after this turn began is newer.
std::shared_ptr<base::CancellationTokenSource> TakeLibraryTurn(ChatCompositionState& s) {
  if (s.WorkflowLibraryRead) s.WorkflowLibraryRead->Cancel();
  s.WorkflowLibraryRead = std::make_shared<base::CancellationTokenSource>();
  return s.WorkflowLibraryRead;
}

void ApplyLibraryRows(ChatCompositionState& s, const std::vector<WorkflowLibraryRow>& rows) {
  auto& library = *s.WorkflowsPage->Library();
  library.SetSelectedId(s.OpenWorkflowId.value_or(""));
  library.SetRows(rows);
  ChatWorkflowsWiring::CountOpenSteps(s);
}

base::Task<> RefreshLibraryAsync(WorkflowsState state, std::shared_ptr<base::CancellationTokenSource> turn) {
  std::vector<WorkflowLibraryRow> rows;
  try {
    base::Task<std::vector<WorkflowLibraryRow>> reading = base::Run(
        [store = state->Store, counts = state->WorkflowCounts] { return ReadLibraryAsync(store, counts); });
    rows = co_await reading.Take();
  } catch (const std::exception&) {
    // A store that cannot be listed leaves the rows as they were.
    co_return;
  }
  co_await tirsane::FrameSwitchAwaitable(state->Dispatcher);
  if (turn->IsCancellationRequested() || !state->WorkflowsPage) co_return;
  ApplyLibraryRows(*state, rows);
}

// The names agent steps' cards show; an agent the store no longer has shows its id.
void RememberAgentNames(ChatCompositionState& s, const base::wire::List<ChatAgentData>& agents) {
  s.WorkflowAgentNames.clear();
  if (!agents) return;
  for (const auto& agent : *agents)
    if (agent.Id && agent.Name && !agent.Name->empty()) s.WorkflowAgentNames.emplace(*agent.Id, *agent.Name);
}

void RefreshAgentNames(ChatCompositionState& s) {
  RememberAgentNames(s, OnTheSpot([&] { return s.Store->ListAgentsAsync({}); }));
}

// The library's refresh: the agents' names and the open workflow's row now, the rows when they have been
// read; the task ends on the frame once they are shown, or dropped for a newer refresh. Tracked, so
// that whatever waits for the module's work sees the rows of what it did, except the start's: the
// module's first idle does not wait on the frame for rows nothing asked for.
base::Task<> StartLibraryRefresh(const WorkflowsState& state, bool tracked = true) {
  RefreshAgentNames(*state);
  state->WorkflowsPage->Library()->SetSelectedId(state->OpenWorkflowId.value_or(""));
  base::Task<> refreshing = RefreshLibraryAsync(state, TakeLibraryTurn(*state));
  if (tracked) state->Work->Track(refreshing);
  return refreshing;
}

std::string FirstText(const std::map<std::string, std::string>& values) {
  for (const auto& [name, value] : values)
    if (!value.empty()) return value;
  return std::string();
}

// What the start step is given: the first input filled in, or, with none, the workflow's name, so that a
// workflow without inputs still asks its first agent something rather than nothing.
std::string FirstMessage(const std::map<std::string, std::string>& values, const std::string& workflowName) {
  std::string text = FirstText(values);
  return base::IsBlank(text) ? workflowName : text;
}

// What the header says of a copy of the sample just made; a blank one's status is the page's own.
std::string CopiedStatus(const WorkflowGraph& graph) {
  const auto start =
      std::find_if(graph.Nodes.begin(), graph.Nodes.end(), [](const auto& node) { return node->IsStart; });
  std::string text = std::to_string(graph.Nodes.size()) + (graph.Nodes.size() == 1 ? " step" : " steps") +
                     " copied from the sample";
  if (start != graph.Nodes.end()) text += ", starting at \u201c" + (*start)->Title + "\u201d";
  return text + ".";
}

// The canvas as a document: the steps and connections drawn, the name and description the page shows,
// and from the document last opened or saved what the canvas does not show (each step's other settings,
// the inputs).
WorkflowDocument DocumentOf(const WorkflowGraph& graph, std::string name, const std::string& description,
                            const WorkflowDocument* previous) {
  WorkflowDocument document = WorkflowDocumentMapper::ToDocument(graph, std::move(name), previous);
  if (previous) document.Description = description;
  return document;
}

WorkflowDocument CanvasDocument(ChatCompositionState& s) {
  const auto& page = *s.WorkflowsPage;
  return DocumentOf(page.Canvas()->Graph(), page.Name(), page.Description(), s.OpenWorkflowDocument.get());
}

// What the pool makes a large canvas's document from: its graph copied on the frame (a few milliseconds
// at 100,000 steps, where making the document takes tens; the edit's snapshot is written from the same
// copy), with the page's name and description and the document last opened or saved, which is never
// changed once made.
struct CanvasCopy {
  std::shared_ptr<const WorkflowGraph> Graph;
  std::string Name;
  std::string Description;
  std::shared_ptr<const WorkflowDocument> Previous;
};

WorkflowGraph GraphCopyOf(const WorkflowGraph& graph) {
  WorkflowGraph copy;
  copy.Nodes.reserve(graph.Nodes.size());
  for (const auto& node : graph.Nodes) copy.Nodes.push_back(std::make_shared<WorkflowGraphNode>(*node));
  copy.Edges.reserve(graph.Edges.size());
  for (const auto& edge : graph.Edges) copy.Edges.push_back(std::make_shared<WorkflowGraphEdge>(*edge));
  return copy;
}

constexpr const char* DraftRestored = "Restored unsaved steps \u2014 Save keeps them, Ctrl+Z undoes them.";

// The canvas of the open workflow as its draft, or no draft once it is what is stored; `snapshot` is the
// canvas's, when the caller has already written it.
void KeepDraft(ChatCompositionState& s, std::optional<std::string> snapshot = std::nullopt) {
  if (!s.WorkflowDrafts || !s.OpenWorkflowId) return;
  if (!snapshot) snapshot = WorkflowGraphSnapshot::Write(s.WorkflowsPage->Canvas()->Graph());
  s.WorkflowDrafts->Keep(*s.OpenWorkflowId, std::move(*snapshot), s.OpenWorkflowSnapshot);
}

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
  RefreshAgentNames(s);
  page.SetGraph(std::move(graph), name);
  page.RunPane()->SetInputs(WorkflowDocumentMapper::ToInputFields(*s.OpenWorkflowDocument));
}

std::vector<WorkflowReferenceOption> AgentOptions(ChatCompositionState& s) {
  const auto agents = OnTheSpot([&] { return s.Store->ListAgentsAsync({}); });
  RememberAgentNames(s, agents);
  std::vector<ChatAgentData> enabled;
  if (agents)
    std::copy_if(agents->begin(), agents->end(), std::back_inserter(enabled),
                 [](const ChatAgentData& agent) { return agent.Enabled; });
  std::stable_sort(enabled.begin(), enabled.end(),
                   [](const auto& a, const auto& b) { return WorkflowLibraryNameLess(a.Name, b.Name); });
  std::vector<WorkflowReferenceOption> options;
  for (const auto& agent : enabled) options.push_back({agent.Id.value_or(""), agent.Name.value_or("")});
  return options;
}

std::vector<WorkflowReferenceOption> ToolOptions(const WorkflowsState& state) {
  std::vector<std::string> names;
  for (const auto& tool : ChatStreamers::AssembleTools(state, nullptr)) names.push_back(tool.Name);
  std::sort(names.begin(), names.end());
  std::vector<WorkflowReferenceOption> options;
  for (auto& name : names) options.push_back({name, name});
  return options;
}

// The other workflows, as the library lists them: the library is read off the frame, and reading every
// stored workflow for their names cost the frame as much as the largest of them.
std::vector<WorkflowReferenceOption> WorkflowOptions(ChatCompositionState& s) {
  std::vector<WorkflowLibraryRow> others;
  if (s.WorkflowsPage)
    for (const auto& [row, view] : s.WorkflowsPage->Library()->Rows())
      if (row.Id != s.OpenWorkflowId) others.push_back(row);
  std::stable_sort(others.begin(), others.end(),
                   [](const auto& a, const auto& b) { return WorkflowLibraryNameLess(a.Name, b.Name); });
  std::vector<WorkflowReferenceOption> options;
  for (const auto& workflow : others) options.push_back({workflow.Id, workflow.Name});
  return options;
}

// Tells the frame thread how a rename ended: none when it was stored, else the sentence why not.
using RenameAnswer = std::function<void(std::optional<std::string>)>;

base::Task<> RenameWorkflowAsync(WorkflowsState state, std::string id, std::string name,
                                 RenameAnswer answer) {
  // A rename changes the name only: the stored steps, and any not saved yet on the canvas, stay.
  base::Task<WorkflowSaveResult> renaming = state->Workflows->RenameAsync(id, name);
  WorkflowSaveResult result = co_await renaming;
  state->Dispatcher->Post([state, id, name, answer, refusal = result.Refusal] {
    auto& page = *state->WorkflowsPage;
    if (!refusal && state->OpenWorkflowId == id) {
      page.SetFilePath(WorkflowNewDialogBody::PathFor(name));
      page.SetWorkflowName(name);
    }
    ChatWorkflowsWiring::RefreshWorkflowLibrary(state);
    answer(refusal ? std::optional<std::string>("Not renamed: " + *refusal) : std::nullopt);
  });
}

base::Task<> DuplicateWorkflowAsync(WorkflowsState state, std::string id) {
  base::Task<std::optional<WorkflowDocument>> opening = state->Workflows->OpenAsync(id);
  std::optional<WorkflowDocument> document = co_await opening;
  if (!document) co_return;
  document->Name += " copy";
  base::Task<WorkflowSaveResult> committing =
      state->Workflows->CommitAsync(std::nullopt, std::move(*document));
  WorkflowSaveResult result = co_await committing;
  co_await tirsane::FrameSwitchAwaitable(state->Dispatcher);
  if (!state->WorkflowsPage) co_return;
  base::Task<> refreshing = StartLibraryRefresh(state);
  if (!result.Refusal) co_return;
  // Said on the row whose menu asked for the copy, once the rows it goes with are shown.
  co_await refreshing;
  co_await tirsane::FrameSwitchAwaitable(state->Dispatcher);
  if (state->WorkflowsPage)
    state->WorkflowsPage->Library()->SetRowNote(id, "Not duplicated: " + *result.Refusal);
}

// A deletion another program's lock holds up past its patience leaves the workflow in place: its row
// says why, and the deletion ends with the fault, so that a close waiting for it names it.
base::Task<> DeleteWorkflowAsync(WorkflowsState state, std::string id) {
  base::Task<> deleting = state->Workflows->DeleteAsync(id);
  std::exception_ptr fault;
  try {
    co_await std::move(deleting);
  } catch (...) {
    fault = std::current_exception();
  }
  if (fault) {
    co_await tirsane::FrameSwitchAwaitable(state->Dispatcher);
    if (state->WorkflowsPage) {
      base::Task<> refreshing = StartLibraryRefresh(state);
      co_await refreshing;
      co_await tirsane::FrameSwitchAwaitable(state->Dispatcher);
      if (state->WorkflowsPage)
        state->WorkflowsPage->Library()->SetRowNote(id, "Not deleted: " + base::ErrorSentence::Of(fault));
    }
    std::rethrow_exception(fault);
  }
  state->Dispatcher->Post([state, id] {
    if (state->WorkflowDrafts) state->WorkflowDrafts->Forget(id);
    if (state->OpenWorkflowId == id) {
      state->OpenWorkflowId.reset();
      state->OpenWorkflowDocument.reset();
      state->WorkflowsPage->Status()->SetText("Deleted.");
    }
    ChatWorkflowsWiring::RefreshWorkflowLibrary(state);
  });
}

// What a save stored, with the stored document read back: both on the pool, since listing, validating,
// writing and parsing a large workflow each cost the frame as much as its size.
struct CommittedWorkflow {
  WorkflowSaveResult Result;
  std::shared_ptr<WorkflowDocument> Document;
};

base::Task<CommittedWorkflow> CommitAndReadBackAsync(std::shared_ptr<WorkflowService> workflows,
                                                     std::optional<std::string> id,
                                                     WorkflowDocument document) {
  auto committing = workflows->CommitAsync(std::move(id), std::move(document));
  CommittedWorkflow committed;
  committed.Result = co_await std::move(committing);
  if (committed.Result.Saved && committed.Result.Saved->Document) try {
      committed.Document =
          std::make_shared<WorkflowDocument>(WorkflowJson::Deserialize(*committed.Result.Saved->Document));
    } catch (const std::exception&) {
      // Stored as the canvas shows it; the document is read again when it next opens.
    }
  co_return committed;
}

base::Task<> SaveWorkflowAsync(WorkflowsState state) {
  // No older edit lands in the draft after the save's answer.
  if (state->WorkflowEditSnapshots) state->WorkflowEditSnapshots->Settle();
  CommittedWorkflow result;
  std::string saving;
  // The store's own failure (a disk that refused the write), beside the refusal the page shows.
  std::exception_ptr unwritten;
  bool stored = false;
  try {
    // Inside: a canvas the store's document cannot hold (a step placed out of range) is refused too.
    const auto& nodes = state->WorkflowsPage->Canvas()->Graph().Nodes;
    if (std::any_of(nodes.begin(), nodes.end(),
                    [](const auto& node) { return !std::isfinite(node->X) || !std::isfinite(node->Y); }))
      throw base::InvalidOperationException(
          "a step stands out of the canvas's range. Undo, or move it back, and save again.");
    WorkflowDocument document = CanvasDocument(*state);
    saving = WorkflowGraphSnapshot::Write(state->WorkflowsPage->Canvas()->Graph());
    base::Task<CommittedWorkflow> committing =
        base::Run([workflows = state->Workflows, id = state->OpenWorkflowId, document = std::move(document)] {
          return CommitAndReadBackAsync(workflows, id, document);
        });
    stored = true;
    result = co_await committing;
  } catch (const std::exception& error) {
    // A store that could not write is a refusal the user hears of, like any other.
    result = CommittedWorkflow{};
    result.Result.Refusal = error.what();
    if (stored) unwritten = std::current_exception();
  }
  state->Dispatcher->Post([state, committed = std::move(result), saving = std::move(saving)] {
    const WorkflowSaveResult& result = committed.Result;
    auto& page = *state->WorkflowsPage;
    const auto problems = result.Problems ? *result.Problems : std::vector<WorkflowProblem>{};
    page.SetValidation(WorkflowDocumentMapper::ToIssues(problems));
    if (result.Saved) {
      // What was saved needs no draft; steps added while the store wrote still do.
      if (state->WorkflowDrafts && state->OpenWorkflowId)
        state->WorkflowDrafts->Forget(*state->OpenWorkflowId);
      state->OpenWorkflowId = result.Saved->Id;
      state->OpenWorkflowSnapshot = saving;
      KeepDraft(*state);
      if (committed.Document) state->OpenWorkflowDocument = committed.Document;
      page.Status()->SetText("Saved");
    } else {
      page.Status()->SetText(result.Refusal ? "Not saved: " + *result.Refusal : std::string("Not saved."));
    }
    ChatWorkflowsWiring::RefreshWorkflowLibrary(state);
  });
  // The save fails too, so that a close waiting for it names the workflow as not saved.
  if (unwritten) std::rethrow_exception(unwritten);
}

base::Task<> RunOnCanvasAsync(WorkflowsState state, std::shared_ptr<base::CancellationTokenSource> source) {
  ChatCompositionState& s = *state;
  auto& page = *s.WorkflowsPage;
  WorkflowDocument document = CanvasDocument(s);
  const std::map<std::string, std::string> values = page.RunPane()->Values();
  page.RunPane()->BeginRun(page.Name());

  auto recorder = std::make_shared<WorkflowRunRecorder>(std::make_shared<AgentRunRecorder>(s.Store));
  std::weak_ptr<WorkflowRunPane> runPane = page.RunPane();
  auto sink = std::make_shared<WorkflowSurfaceSink>(
      page.Canvas(),
      [runPane](WorkflowTraceEvent event) {
        if (auto pane = runPane.lock()) pane->PostEvent(std::move(event));
      },
      page.EventsPane(), recorder);
  sink->SetStop(source->Token());
  recorder->SetStop(source->Token());
  s.WorkflowRunSink = sink;
  WorkflowBuildContext context;
  context.Agents = ChatStreamers::WorkflowAgentsForRun(state);
  context.Tools = ChatStreamers::AssembleTools(state, nullptr);
  context.Model = s.PrimaryPane->Model();
  WorkflowRun run(std::move(document), std::move(context), sink);
  run.SetWorkflowId(s.OpenWorkflowId.value_or(""));
  run.SetMode(s.PrimaryPane->Mode());
  run.SetInputs(WorkflowValues(values.begin(), values.end()));
  ChatRequest request;
  request.Model = s.PrimaryPane->Model();
  request.Messages = std::make_shared<const std::vector<ChatMessage>>(
      std::vector<ChatMessage>{ChatMessage{ChatRole::User, FirstMessage(values, page.Name()), nullptr}});

  bool stopped = false;
  try {
    auto stream = run.StreamAsync(std::move(request), source->Token());
    while (co_await stream.MoveNextAsync()) {
      const ChatDelta& delta = stream.Current();
      if (delta.TextDelta && !delta.TextDelta->empty())
        page.RunPane()->PostEvent({WorkflowTraceKind::Note, std::string(), *delta.TextDelta});
      if (delta.Approval) {
        const std::string& question = delta.Approval->Question();
        const auto at = question.find(": ");
        const bool titled = at != std::string::npos && at > 0;
        page.RunPane()->PostApproval(titled ? question.substr(0, at) : "Approval", delta.Approval,
                                     titled ? question.substr(at + 2) : question);
      }
    }
  } catch (const base::OperationCanceledException&) {
    stopped = true;
  }
  bool ok = !stopped;
  std::optional<std::string> summary;
  if (const auto& outcome = sink->Outcome()) {
    ok = outcome->Ok;
    summary = outcome->Summary;
  }
  s.Dispatcher->Post([state, source, ok, stopped, summary] {
    // A run the user replaced by starting another leaves the page to that one.
    if (state->WorkflowRunCancellation != source) return;
    // Whatever the end, no step goes on looking as if it ran or waited.
    state->WorkflowsPage->Canvas()->PostRunEnded();
    state->WorkflowsPage->RunPane()->EndRun(ok, stopped, summary);
  });
}

// A canvas this large validates within a frame (about a millisecond), and an edit's snapshot of it is
// written there; a larger one is validated on the pool, and its problems are shown when they land unless
// a newer revalidation (an edit, an undo, another workflow opened, nothing open) has cancelled it on the
// frame thread since, and its snapshots are written on the pool (WorkflowEditWrites).
constexpr std::size_t ValidatedOnTheFrame = 4000;

std::size_t PartsOf(const WorkflowGraph& graph) {
  return graph.Nodes.size() + graph.Edges.size();
}

// `document`, or with none the document made of `canvas` on the pool.
base::Task<> ValidateOffTheFrame(std::shared_ptr<WorkflowDocument> document,
                                 std::shared_ptr<CanvasCopy> canvas,
                                 std::shared_ptr<base::CancellationTokenSource> source,
                                 std::shared_ptr<tirsane::FrameDispatcher> dispatcher,
                                 std::weak_ptr<ChatWorkflowsPage> page) {
  const base::CancellationToken stop = source->Token();
  std::vector<WorkflowProblem> problems;
  try {
    base::Task<std::vector<WorkflowProblem>> validating = base::Run(
        [document, canvas, stop]() mutable {
          if (!document)
            document = std::make_shared<WorkflowDocument>(
                DocumentOf(*canvas->Graph, canvas->Name, canvas->Description, canvas->Previous.get()));
          stop.ThrowIfCancellationRequested();
          return WorkflowValidator::Validate(WorkflowDocumentIndex(*document), nullptr, stop);
        },
        stop);
    problems = co_await validating;
  } catch (const base::OperationCanceledException&) {
    co_return;
  }
  dispatcher->Post([source, page, issues = WorkflowDocumentMapper::ToIssues(problems)]() mutable {
    auto shown = page.lock();
    if (!shown || source->IsCancellationRequested() || shown->NothingOpen()) return;
    shown->SetValidation(std::move(issues));
  });
}

// `document` is the canvas as a document when the caller has it already (made off the frame with the
// graph it shows), else it is made from the canvas, or from `copy` of it when the caller made one.
void Revalidate(ChatCompositionState& s, std::shared_ptr<WorkflowDocument> document,
                std::shared_ptr<const WorkflowGraph> copy = nullptr) {
  auto& page = *s.WorkflowsPage;
  // What an earlier edit started is out of date whatever this one does.
  if (s.WorkflowValidation) s.WorkflowValidation->Cancel();
  s.WorkflowValidation.reset();
  if (page.NothingOpen()) return;
  const WorkflowGraph& graph = page.Canvas()->Graph();
  const std::size_t parts = document ? document->Nodes.size() + document->Edges.size() : PartsOf(graph);
  if (parts <= ValidatedOnTheFrame || !s.Dispatcher) {
    if (!document) document = std::make_shared<WorkflowDocument>(CanvasDocument(s));
    page.SetValidation(WorkflowDocumentMapper::ToIssues(WorkflowValidator::Validate(*document)));
    return;
  }
  std::shared_ptr<CanvasCopy> canvas;
  if (!document) {
    if (!copy) copy = std::make_shared<const WorkflowGraph>(GraphCopyOf(graph));
    canvas = std::make_shared<CanvasCopy>(
        CanvasCopy{std::move(copy), page.Name(), page.Description(), s.OpenWorkflowDocument});
  }
  s.WorkflowValidation = std::make_shared<base::CancellationTokenSource>();
  ValidateOffTheFrame(std::move(document), std::move(canvas), s.WorkflowValidation, s.Dispatcher,
                      s.WorkflowsPage);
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
  // its runs.
  if (fromLibrary && s.OpenWorkflowId != opening.Id && !page.Footer()->Busy()) {
    page.RunPane()->ClearRun();
    page.EventsPane()->Clear();
    page.RunPane()->ShowPastRun(ChatWorkflowsWiring::LastRunLine(opening.Runs, opening.Id));
  }
  ShowDocument(s, opening.Id, std::move(*opening.Document), opening.Name, std::move(opening.Graph));
  s.WorkflowEdits->Reset(opening.Snapshot);
  RestoreDraft(s, std::move(opening.Snapshot), opening.Draft, std::move(opening.DraftGraph));
  Revalidate(s, std::move(opening.Validated));
  if (opening.Rows) ApplyLibraryRows(s, *opening.Rows);
}

}  // namespace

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

void ChatWorkflowsWiring::Attach(const WorkflowsState& state) {
  ChatCompositionState& s = *state;
  s.WorkflowsPage = std::make_shared<ChatWorkflowsPage>();
  s.Shell->WorkflowsHost()->SetContent(s.WorkflowsPage);
  auto& page = *s.WorkflowsPage;
  std::weak_ptr<ChatCompositionState> weak = state;
  ChatCompositionState* names = &s;
  page.Canvas()->SetDetailText([names](const WorkflowGraphNode& step) -> std::optional<std::string> {
    if (step.Kind != WorkflowStepKind::Agent || !step.Detail) return step.Detail;
    const auto found = names->WorkflowAgentNames.find(*step.Detail);
    return found != names->WorkflowAgentNames.end() ? std::optional<std::string>(found->second) : step.Detail;
  });

  page.RunPane()->SetValidateJson([](const std::string& text) {
    try {
      base::JsonReader::Parse(text);
      return JsonValidation{true, 0};
    } catch (const std::exception&) {
      return JsonValidation{false, 1};
    }
  });
  s.WorkflowEdits = std::make_shared<WorkflowHistory>();
  s.WorkflowDrafts = std::make_shared<WorkflowDraftStore>(
      std::filesystem::path(s.ChatDir) / "workflow-drafts", s.Clock, [work = s.Work](base::Task<> writing) {
        work->Track(std::move(writing), "the unsaved steps of a workflow");
      });
  s.WorkflowCounts = std::make_shared<WorkflowStepCounts>();
  // The latest workflow (the first of equal times) opens as the module starts; without one the page says
  // how to start. The library's steps are counted off the frame once it is shown.
  ApplyOpening(s, OnTheSpot([&] {
                 return ReadOpeningAsync(s.Store, s.Workflows, s.WorkflowDrafts, s.WorkflowCounts,
                                         std::nullopt, false);
               }),
               false);

  ChatCompositionState* raw = &s;
  // Written once: the history and the draft keep the same text. Held weakly, as a write off the frame
  // may land after the module is gone.
  const auto recordEdit = [weak](std::string snapshot, const std::string& key) {
    auto held = weak.lock();
    if (!held) return;
    held->WorkflowEdits->Record(snapshot, key);
    KeepDraft(*held, std::move(snapshot));
  };
  s.WorkflowEditSnapshots =
      std::make_shared<WorkflowEditWrites>(s.Dispatcher, recordEdit, [work = s.Work](base::Task<> writing) {
        work->Track(std::move(writing), "the unsaved steps of a workflow");
      });
  page.Edited.Subscribe([raw, recordEdit](const WorkflowEdit& edit) {
    // The frame applies the edit; the snapshot of a large canvas is written off it, from the copy its
    // validation reads too.
    const WorkflowGraph& graph = raw->WorkflowsPage->Canvas()->Graph();
    if (raw->Dispatcher && PartsOf(graph) > ValidatedOnTheFrame) {
      auto copy = std::make_shared<const WorkflowGraph>(GraphCopyOf(graph));
      raw->WorkflowEditSnapshots->Add(copy, edit.CoalesceKey);
      Revalidate(*raw, nullptr, std::move(copy));
    } else {
      // After the edits still being written, in their order.
      raw->WorkflowEditSnapshots->Settle();
      recordEdit(WorkflowGraphSnapshot::Write(graph), edit.CoalesceKey);
      RevalidateWorkflow(*raw);
    }
    ChatWorkflowsWiring::CountOpenSteps(*raw);
  });
  page.EventsPane()->CopyRequested.Subscribe([raw](const std::string& text) {
    auto* scene = raw->WorkflowsPage->EventsPane()->Scene();
    if (scene && scene->Clipboard()) scene->Clipboard()->SetText(text);
  });
  page.Inspector()->SetAgentOptions([raw] { return AgentOptions(*raw); });
  page.Inspector()->SetToolOptions([weak] {
    auto held = weak.lock();
    return held ? ToolOptions(held) : std::vector<WorkflowReferenceOption>{};
  });
  page.Inspector()->SetWorkflowOptions([raw] { return WorkflowOptions(*raw); });

  page.WorkflowOpenRequested.Subscribe([weak](const std::string& id) {
    if (auto held = weak.lock()) held->Work->Track(OpenWorkflowAsync(held, id));
  });
  page.NewWorkflowRequested.Subscribe([weak] {
    if (auto held = weak.lock()) ShowNewWorkflowDialog(held);
  });
  page.RowActionRequested.Subscribe([weak](const std::string& id, WorkflowRowAction action) {
    auto held = weak.lock();
    if (!held) return;
    if (action == WorkflowRowAction::Rename)
      ShowRenameWorkflowDialog(held, id);
    else if (action == WorkflowRowAction::Duplicate)
      held->Work->Track(DuplicateWorkflowAsync(held, id));
    else if (action == WorkflowRowAction::Delete)
      ShowDeleteWorkflowDialog(held, id);
  });
  StartLibraryRefresh(state, false);

  page.SaveWorkflowRequested.Subscribe([weak] {
    auto held = weak.lock();
    if (!held) return;
    // With nothing open the canvas belongs to no workflow: a save would store one named after the
    // placeholder.
    if (held->WorkflowsPage->NothingOpen()) {
      held->WorkflowsPage->Status()->SetText(NothingToSave);
      held->WorkflowsPage->Layout();
      return;
    }
    // Each press is answered at once, so a second refusal reads as one too.
    held->WorkflowsPage->Status()->SetText("Saving\u2026");
    held->WorkflowsPage->Layout();
    held->Work->Track(SaveWorkflowAsync(held),
                      "the workflow \u201c" + held->WorkflowsPage->Name() + "\u201d");
  });
  s.WorkflowRunCancellation.reset();
  page.RunRequested.Subscribe([weak] {
    auto held = weak.lock();
    if (!held) return;
    const auto& runPane = held->WorkflowsPage->RunPane();
    if (const auto refusal = runPane->StartRefusal()) {
      runPane->Status()->SetText(*refusal);
      runPane->Layout();
      return;
    }
    if (held->WorkflowRunCancellation) held->WorkflowRunCancellation->Cancel();
    auto source = std::make_shared<base::CancellationTokenSource>();
    held->WorkflowRunCancellation = source;
    held->Work->Track(RunOnCanvasAsync(held, source));
  });
  page.RunStopRequested.Subscribe([raw] {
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

void ChatWorkflowsWiring::RevalidateWorkflow(ChatCompositionState& s) {
  Revalidate(s, nullptr);
}

void ChatWorkflowsWiring::RestoreWorkflow(ChatCompositionState& s, const std::string& snapshot) {
  auto& canvas = *s.WorkflowsPage->Canvas();
  canvas.SetGraph(WorkflowGraphSnapshot::Read(snapshot));
  canvas.SetSelection(WorkflowSelection::Empty());
  KeepDraft(s);
  RevalidateWorkflow(s);
  CountOpenSteps(s);
}

bool ChatWorkflowsWiring::UndoRedo(ChatCompositionState& s, bool redo) {
  if (!s.WorkflowEdits) return false;
  // The edit an undo takes back may still be on its way to the history.
  if (s.WorkflowEditSnapshots) s.WorkflowEditSnapshots->Settle();
  const auto snapshot = redo ? s.WorkflowEdits->Redo() : s.WorkflowEdits->Undo();
  if (snapshot) RestoreWorkflow(s, *snapshot);
  return true;
}

void ChatWorkflowsWiring::RefreshWorkflowLibrary(const WorkflowsState& state) {
  StartLibraryRefresh(state);
}

void ChatWorkflowsWiring::CountOpenSteps(ChatCompositionState& s) {
  // The open workflow's row counts the steps drawn on the canvas, saved or not.
  auto& page = *s.WorkflowsPage;
  if (!s.OpenWorkflowId || page.NothingOpen()) return;
  const auto drawn = static_cast<std::int32_t>(page.Canvas()->Graph().Nodes.size());
  std::vector<WorkflowLibraryRow> rows;
  bool changed = false;
  for (const auto& [row, view] : page.Library()->Rows()) {
    rows.push_back(row);
    if (row.Id != *s.OpenWorkflowId || row.NodeCount == drawn) continue;
    rows.back().NodeCount = drawn;
    changed = true;
  }
  if (changed) page.Library()->SetRows(rows);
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
  auto libraryTurn = TakeLibraryTurn(*state);
  OpenedWorkflow opening;
  try {
    base::Task<OpenedWorkflow> reading =
        base::Run([store = state->Store, workflows = state->Workflows, drafts = state->WorkflowDrafts,
                   counts = state->WorkflowCounts, workflowId] {
          return ReadOpeningAsync(store, workflows, drafts, counts, workflowId, true);
        });
    opening = co_await reading.Take();
  } catch (const std::exception&) {
    // Said as a document that does not read.
    opening = OpenedWorkflow{};
  }
  co_await tirsane::FrameSwitchAwaitable(state->Dispatcher);
  if (turn->IsCancellationRequested() || !state->WorkflowsPage) co_return;
  if (libraryTurn->IsCancellationRequested()) opening.Rows.reset();
  ApplyOpening(*state, std::move(opening), true);
}

base::Task<> ChatWorkflowsWiring::CreateWorkflowAsync(std::shared_ptr<ChatCompositionState> state,
                                                      std::string name, bool fromSample) {
  if (name.empty()) co_return;
  WorkflowDocument document = fromSample ? ChatWorkflowsWiring::SampleWorkflowDocument(name)
                                         : WorkflowDocumentMapper::ToDocument(WorkflowGraph{}, name);
  WorkflowSaveResult result;
  // The sample's agents come first: a copy whose agents could not be written is not made at all.
  std::vector<std::string> broughtAgents;
  if (fromSample) {
    try {
      base::Task<std::vector<std::string>> bringing =
          ChatSampleAgents::EnsureAsync(state->Store, state->Agents, state->UtcNow());
      broughtAgents = co_await bringing;
    } catch (const std::exception& refused) {
      result.Refusal =
          std::string("Not created: the sample's agents could not be written. ") + refused.what();
    }
  }
  if (!result.Refusal) {
    try {
      base::Task<WorkflowSaveResult> creating = state->Workflows->CreateAsync(std::move(document));
      result = co_await creating;
    } catch (const std::exception& refused) {
      result.Refusal = std::string("Not created: ") + refused.what();
    }
    if (result.Refusal && !broughtAgents.empty()) {
      base::Task<> removing = ChatSampleAgents::RemoveAsync(state->Agents, std::move(broughtAgents));
      co_await removing;
    }
  }
  co_await tirsane::FrameSwitchAwaitable(state->Dispatcher);
  if (!state->WorkflowsPage) co_return;
  if (result.Refusal) {
    state->WorkflowsPage->Status()->SetText(*result.Refusal);
    co_return;
  }
  if (result.Saved && result.Saved->Id) {
    base::Task<> opening = ChatWorkflowsWiring::OpenWorkflowAsync(state, *result.Saved->Id);
    co_await opening;
    co_await tirsane::FrameSwitchAwaitable(state->Dispatcher);
  }
  if (!state->WorkflowsPage) co_return;
  const WorkflowGraph& shown = state->WorkflowsPage->Canvas()->Graph();
  if (!shown.Nodes.empty()) state->WorkflowsPage->Status()->SetText(CopiedStatus(shown));
}

void ChatWorkflowsWiring::ShowNewWorkflowDialog(const WorkflowsState& state) {
  tirsane::UiScene* scene = state->WorkflowsPage->Scene();
  if (!scene) return;
  auto body = std::make_shared<WorkflowNewDialogBody>();
  auto dialog = std::make_shared<tirsane::Dialog>();
  dialog->SetTitle("New workflow");
  dialog->SetContent(body);
  dialog->SetWidth(480);
  auto cancel = WorkflowDialogButton("Cancel", tirsane::ButtonVariant::Secondary);
  auto create = WorkflowDialogButton("Create", tirsane::ButtonVariant::Primary);
  tirsane::Dialog* raw = dialog.get();
  WorkflowNewDialogBody* form = body.get();
  std::weak_ptr<ChatCompositionState> weak = state;
  cancel->Clicked.Subscribe([raw] { raw->Close(); });
  create->Clicked.Subscribe([raw, form, weak] {
    const auto [name, fromSample] = form->Choice();
    if (name.empty()) {
      raw->ShowProblem("Give the workflow a name.", form->NameBox().get());
      return;
    }
    raw->Close();
    if (auto held = weak.lock()) held->Work->Track(CreateWorkflowAsync(held, name, fromSample));
  });
  dialog->Buttons() = {cancel, create};
  scene->ShowDialog(dialog);
  // The name is what a user types first.
  scene->SetFocus(form->NameBox().get());
}

void ChatWorkflowsWiring::ShowRenameWorkflowDialog(const WorkflowsState& state,
                                                   const std::string& workflowId) {
  tirsane::UiScene* scene = state->WorkflowsPage->Scene();
  if (!scene) return;
  // The name as the library lists it: reading every stored workflow for one name cost the frame as much
  // as the largest of them. One without a row yet (its row still being read) is looked up in the store.
  std::optional<std::string> name;
  for (const auto& [row, view] : state->WorkflowsPage->Library()->Rows())
    if (row.Id == workflowId) name = row.Name;
  if (!name) {
    const auto stored = StoredWorkflows(*state);
    const auto found =
        std::find_if(stored.begin(), stored.end(), [&](const auto& w) { return w.Id == workflowId; });
    if (found == stored.end()) return;
    name = found->Name.value_or("");
  }
  auto box = std::make_shared<tirsane::TextBox>();
  box->SetText(*name);
  box->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 0, 30));
  auto dialog = std::make_shared<tirsane::Dialog>();
  dialog->SetTitle("Rename workflow");
  dialog->SetContent(box);
  dialog->SetWidth(RenameDialogWidth);
  auto cancel = WorkflowDialogButton("Cancel", tirsane::ButtonVariant::Secondary);
  auto rename = WorkflowDialogButton("Rename", tirsane::ButtonVariant::Primary);
  tirsane::Dialog* raw = dialog.get();
  std::weak_ptr<tirsane::Dialog> weakDialog = dialog;
  tirsane::TextBox* field = box.get();
  std::weak_ptr<ChatCompositionState> weak = state;
  // Why the name was refused stays under the box, the dialog open for another try.
  rename->Clicked.Subscribe([raw, weakDialog, field, weak, workflowId] {
    const std::string name = base::Trim(field->Text());
    if (name.empty()) {
      raw->ShowProblem("Give the workflow a name.", field);
      return;
    }
    auto held = weak.lock();
    if (!held) return;
    held->Work->Track(RenameWorkflowAsync(held, workflowId, name,
                                          [raw, weakDialog, field](std::optional<std::string> refusal) {
                                            if (!weakDialog.lock()) return;
                                            if (refusal)
                                              raw->ShowProblem(*refusal, field);
                                            else
                                              raw->Close();
                                          }));
  });
  cancel->Clicked.Subscribe([raw] { raw->Close(); });
  dialog->Buttons() = {cancel, rename};
  scene->ShowDialog(dialog);
  // Typing goes into the name at once.
  scene->SetFocus(field);
}

std::string ChatWorkflowsWiring::DeleteMessage(int runs, const std::vector<std::string>& referencingNames) {
  std::vector<std::string> lines;
  if (runs > 0)
    lines.push_back(std::to_string(runs) + " run" + (runs == 1 ? "" : "s") +
                    " keep their history \u2014 the workflow chip reads \"deleted\".");
  if (!referencingNames.empty()) {
    std::string names;
    for (const auto& name : referencingNames)
      names += (names.empty() ? "" : ", ") + ("\u201c" + name + "\u201d");
    lines.push_back(names + " reference" + (referencingNames.size() == 1 ? "s" : "") +
                    " this as a sub-workflow and will fail validation until re-pointed.");
  }
  if (lines.empty()) lines.push_back("Nothing else references it.");
  std::string text;
  for (const auto& line : lines) text += (text.empty() ? "" : "\n\n") + line;
  return text;
}

namespace {

// What a workflow's deletion would touch: its name, the runs it made and the workflows naming it as a
// sub-workflow. No name when the workflow is not stored any more.
struct WorkflowUses {
  std::optional<std::string> Name;
  int Runs = 0;
  std::vector<std::string> Referencing;
};

base::Task<WorkflowUses> ReadWorkflowUsesAsync(std::shared_ptr<IChatStore> store, std::string workflowId,
                                               base::CancellationToken stop) {
  WorkflowUses uses;
  auto listing = store->ListWorkflowsAsync(stop);
  const auto stored = co_await std::move(listing);
  if (stored)
    for (const auto& workflow : *stored) {
      if (workflow.Id == workflowId && !uses.Name)
        uses.Name = workflow.Name.value_or("");
      else if (workflow.Id != workflowId && workflow.Document &&
               workflow.Document->find(workflowId) != std::string::npos)
        uses.Referencing.push_back(workflow.Name.value_or(""));
    }
  if (!uses.Name) co_return uses;
  auto listingRuns = store->ListRunsAsync(stop);
  const auto runs = co_await std::move(listingRuns);
  if (runs)
    uses.Runs = static_cast<int>(std::count_if(
        runs->begin(), runs->end(), [&](const auto& run) { return run.WorkflowId == workflowId; }));
  co_return uses;
}

void ShowDeleteConfirmation(const WorkflowsState& state, tirsane::UiScene& shownOn,
                            const std::string& workflowId, const WorkflowUses& uses) {
  tirsane::UiScene* scene = &shownOn;
  auto text = std::make_shared<tirsane::TextBlock>();
  text->SetText(ChatWorkflowsWiring::DeleteMessage(uses.Runs, uses.Referencing));
  text->SetFontSize(12.5f);
  text->SetLineSpacing(1.5f);
  text->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 0, 80));
  auto dialog = std::make_shared<tirsane::Dialog>();
  dialog->SetTitle("Delete \u201c" + *uses.Name + "\u201d?");
  dialog->SetContent(text);
  dialog->SetWidth(460);
  auto cancel = WorkflowDialogButton("Cancel", tirsane::ButtonVariant::Secondary);
  auto remove = WorkflowDialogButton("Delete", tirsane::ButtonVariant::Primary);
  tirsane::Dialog* raw = dialog.get();
  std::weak_ptr<ChatCompositionState> weak = state;
  cancel->Clicked.Subscribe([raw] { raw->Close(); });
  remove->Clicked.Subscribe([raw, weak, workflowId, name = *uses.Name] {
    raw->Close();
    if (auto held = weak.lock())
      held->Work->Track(DeleteWorkflowAsync(held, workflowId),
                        "the deletion of the workflow \u201c" + name + "\u201d");
  });
  dialog->Buttons() = {cancel, remove};
  scene->ShowDialog(dialog);
}

}  // namespace

// Every workflow (with its document) and every run are read for the confirmation: on the pool, the
// dialog shown when the read lands. A read that fails says why and deletes nothing.
void ChatWorkflowsWiring::ShowDeleteWorkflowDialog(const WorkflowsState& state,
                                                   const std::string& workflowId) {
  if (!state->WorkflowsPage->Scene()) return;
  ReadThenLand<WorkflowUses>(
      state, &ChatCompositionState::WorkflowDeleteRead, FrameOf(*state->WorkflowsPage, state->Dispatcher),
      [store = state->Store, workflowId](base::CancellationToken stop) {
        return ReadWorkflowUsesAsync(store, workflowId, stop);
      },
      [workflowId](const WorkflowsState& held, const base::Task<WorkflowUses>& landed) {
        tirsane::UiScene* scene = held->WorkflowsPage ? held->WorkflowsPage->Scene() : nullptr;
        if (!scene) return;
        if (!landed.IsCompletedSuccessfully())
          tirsane::MessageBox::Show(
              *scene, "Delete workflow",
              ReadFailureSentence("What the workflow is used by could not be read", landed.Exception()));
        else if (landed.Result().Name)
          ShowDeleteConfirmation(held, *scene, workflowId, landed.Result());
      },
      state->Work.get(), "the workflow's uses");
}

}  // namespace modules::chat
