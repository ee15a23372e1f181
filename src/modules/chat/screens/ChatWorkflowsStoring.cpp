#include "modules/chat/screens/ChatWorkflowsWiring.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "base/ErrorSentence.h"
#include "base/Exceptions.h"
#include "base/Task.h"
#include "modules/chat/contracts/IChatStore.h"
#include "modules/chat/screens/ChatCompositionState.h"
#include "modules/chat/screens/ChatSampleAgents.h"
#include "modules/chat/screens/ChatWorkflowsWiringParts.h"
#include "modules/chat/screens/workflows/ChatWorkflowsPage.h"
#include "modules/chat/screens/workflows/WorkflowCanvas.h"
#include "modules/chat/screens/workflows/WorkflowDraftStore.h"
#include "modules/chat/screens/workflows/WorkflowEditWrites.h"
#include "modules/chat/screens/workflows/WorkflowLibraryPanel.h"
#include "modules/chat/screens/workflows/WorkflowNewDialogBody.h"
#include "modules/chat/services/WorkflowHistory.h"
#include "modules/chat/services/WorkflowSaveResult.h"
#include "modules/chat/services/WorkflowService.h"
#include "modules/chat/workflows/WorkflowDocumentMapper.h"
#include "modules/chat/workflows/WorkflowGraphSnapshot.h"
#include "modules/chat/workflows/WorkflowJson.h"
#include "tirsane/controls/Label.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::chat::workflows_wiring {
namespace {

// What the header says of a copy of the sample just made; a blank one's status is the page's own.
// The copy's agents are the user's to see and remove: the status says they came with it.
std::string CopiedStatus(const WorkflowGraph& graph, std::size_t agentsAdded) {
  const auto start =
      std::find_if(graph.Nodes.begin(), graph.Nodes.end(), [](const auto& node) { return node->IsStart; });
  std::string text = std::to_string(graph.Nodes.size()) + (graph.Nodes.size() == 1 ? " step" : " steps") +
                     " copied from the sample";
  if (start != graph.Nodes.end()) text += ", starting at \u201c" + (*start)->Title + "\u201d";
  if (agentsAdded > 0)
    text +=
        "; " + std::to_string(agentsAdded) + (agentsAdded == 1 ? " agent" : " agents") + " added to Agents";
  return text + ".";
}

// What a save stored, with the stored document read back: both on the pool, since listing, validating,
// writing and parsing a large workflow each cost the frame as much as its size.
struct CommittedWorkflow {
  WorkflowSaveResult Result;
  std::shared_ptr<WorkflowDocument> Document;
  // The snapshot of the canvas saved.
  std::string Snapshot;
};

// What a save takes of the canvas on the frame: a copy of its graph (a few milliseconds at 100,000
// steps), its name and description and the document last opened or saved; the document and the
// snapshot are made of them on the pool, as each costs the frame as much as the workflow's size.
struct SavedCanvas {
  std::optional<std::string> Id;
  std::shared_ptr<const WorkflowGraph> Graph;
  std::string Name;
  std::string Description;
  std::shared_ptr<const WorkflowDocument> Previous;
};

base::Task<CommittedWorkflow> CommitAndReadBackAsync(std::shared_ptr<WorkflowService> workflows,
                                                     SavedCanvas canvas) {
  WorkflowDocument document =
      DocumentOf(*canvas.Graph, canvas.Name, canvas.Description, canvas.Previous.get());
  std::string snapshot = WorkflowGraphSnapshot::Write(*canvas.Graph);
  auto committing = workflows->CommitAsync(std::move(canvas.Id), std::move(document));
  CommittedWorkflow committed;
  committed.Snapshot = std::move(snapshot);
  committed.Result = co_await std::move(committing);
  if (committed.Result.Saved && committed.Result.Saved->Document) try {
      committed.Document =
          std::make_shared<WorkflowDocument>(WorkflowJson::Deserialize(*committed.Result.Saved->Document));
    } catch (const std::exception&) {
      // Stored as the canvas shows it; the document is read again when it next opens.
    }
  co_return committed;
}

// Opens the stored workflow and stores its copy under the name with " copy": the open and the commit each
// read every stored workflow, so the caller runs this on the pool. None when the workflow is gone.
base::Task<std::optional<WorkflowSaveResult>> CopyWorkflowAsync(std::shared_ptr<WorkflowService> workflows,
                                                                std::string id) {
  base::Task<std::optional<WorkflowDocument>> opening = workflows->OpenAsync(id);
  std::optional<WorkflowDocument> document = co_await std::move(opening);
  if (!document) co_return std::nullopt;
  document->Name += " copy";
  base::Task<WorkflowSaveResult> committing = workflows->CommitAsync(std::nullopt, std::move(*document));
  WorkflowSaveResult result = co_await std::move(committing);
  co_return result;
}

// Ends a workflow's copy on the frame, whichever way the copy ends.
struct DuplicateTurn {
  WorkflowsState State;
  std::string Id;
  ~DuplicateTurn() {
    if (State->Dispatcher)
      State->Dispatcher->Post([state = State, id = Id] { state->WorkflowsDuplicating.erase(id); });
    else
      State->WorkflowsDuplicating.erase(Id);
  }
};

}  // namespace

base::Task<> RenameWorkflowAsync(WorkflowsState state, std::string id, std::string name,
                                 RenameAnswer answer) {
  // A rename changes the name only: the stored steps, and any not saved yet on the canvas, stay.
  // The rename reads every stored workflow for the names: on the pool, so the click's frame draws on.
  base::Task<WorkflowSaveResult> renaming =
      base::Run([workflows = state->Workflows, id, name] { return workflows->RenameAsync(id, name); });
  WorkflowSaveResult result;
  try {
    result = co_await std::move(renaming);
  } catch (const std::exception&) {
    result.Refusal = base::ErrorSentence::Of(std::current_exception());
  }
  // Answered on the frame before the rename ends, so that what waits for it finds the answer given.
  co_await tirsane::FrameSwitchAwaitable(state->Dispatcher);
  if (!state->WorkflowsPage) co_return;
  auto& page = *state->WorkflowsPage;
  const std::optional<std::string>& refusal = result.Refusal;
  if (!refusal && state->OpenWorkflowId == id) {
    page.SetFilePath(WorkflowNewDialogBody::PathFor(name));
    page.SetWorkflowName(name);
  }
  ChatWorkflowsWiring::RefreshWorkflowLibrary(state);
  answer(refusal ? std::optional<std::string>("Not renamed: " + *refusal) : std::nullopt);
}

base::Task<> DuplicateWorkflowAsync(WorkflowsState state, std::string id) {
  // A second Duplicate of the same workflow while the first runs would find the copy's name free too.
  if (!state->WorkflowsDuplicating.insert(id).second) co_return;
  DuplicateTurn turn{state, id};
  base::Task<std::optional<WorkflowSaveResult>> copying =
      base::Run([workflows = state->Workflows, id] { return CopyWorkflowAsync(workflows, id); });
  std::optional<WorkflowSaveResult> copied;
  try {
    copied = co_await std::move(copying);
  } catch (const std::exception&) {
    copied = WorkflowSaveResult{};
    copied->Refusal = base::ErrorSentence::Of(std::current_exception());
  }
  if (!copied) co_return;
  const WorkflowSaveResult result = std::move(*copied);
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

base::Task<> SaveWorkflowAsync(WorkflowsState state) {
  // No older edit lands in the draft after the save's answer.
  if (state->WorkflowEditSnapshots) state->WorkflowEditSnapshots->Settle();
  CommittedWorkflow result;
  std::string saving;
  // The store's own failure (a disk that refused the write), beside the refusal the page shows.
  std::exception_ptr unwritten;
  bool stored = false;
  const std::uint64_t revision = state->WorkflowEdits ? state->WorkflowEdits->Revision() : 0;
  try {
    // Inside: a canvas the store's document cannot hold (a step placed out of range) is refused too.
    const auto& nodes = state->WorkflowsPage->Canvas()->Graph().Nodes;
    if (std::any_of(nodes.begin(), nodes.end(),
                    [](const auto& node) { return !std::isfinite(node->X) || !std::isfinite(node->Y); }))
      throw base::InvalidOperationException(
          "a step stands out of the canvas's range. Undo, or move it back, and save again.");
    const auto& page = *state->WorkflowsPage;
    SavedCanvas canvas{state->OpenWorkflowId,
                       std::make_shared<const WorkflowGraph>(GraphCopyOf(page.Canvas()->Graph())),
                       page.Name(), page.Description(), state->OpenWorkflowDocument};
    base::Task<CommittedWorkflow> committing =
        base::Run([workflows = state->Workflows, canvas = std::move(canvas)] {
          return CommitAndReadBackAsync(workflows, canvas);
        });
    stored = true;
    result = co_await committing;
    saving = std::move(result.Snapshot);
  } catch (const std::exception& error) {
    // A store that could not write is a refusal the user hears of, like any other.
    result = CommittedWorkflow{};
    result.Result.Refusal = error.what();
    if (stored) unwritten = std::current_exception();
  }
  state->Dispatcher->Post([state, committed = std::move(result), saving = std::move(saving), revision] {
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
      // Edits made while the store wrote keep a draft: those still being written when they land, the
      // others now, from the history, which holds the canvas as they left it.
      if (state->WorkflowEdits && state->WorkflowEdits->Revision() != revision)
        KeepDraft(*state, state->WorkflowEdits->Current());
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

}  // namespace modules::chat::workflows_wiring

namespace modules::chat {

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
          base::Run([store = state->Store, agents = state->Agents, now = state->UtcNow()] {
            return ChatSampleAgents::EnsureAsync(store, agents, now);
          });
      broughtAgents = co_await bringing;
    } catch (const std::exception& refused) {
      result.Refusal =
          std::string("Not created: the sample's agents could not be written. ") + refused.what();
    }
  }
  if (!result.Refusal) {
    try {
      // Every stored workflow is read for the name: on the pool, so the Create's frame draws on.
      base::Task<WorkflowSaveResult> creating =
          base::Run([workflows = state->Workflows, document = std::move(document)]() mutable {
            return workflows->CreateAsync(std::move(document));
          });
      result = co_await creating;
    } catch (const std::exception& refused) {
      result.Refusal = std::string("Not created: ") + refused.what();
    }
    if (result.Refusal && !broughtAgents.empty()) {
      base::Task<> removing =
          base::Run([agents = state->Agents, brought = std::move(broughtAgents)]() mutable {
            return ChatSampleAgents::RemoveAsync(agents, std::move(brought));
          });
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
  if (!shown.Nodes.empty())
    state->WorkflowsPage->Status()->SetText(workflows_wiring::CopiedStatus(shown, broughtAgents.size()));
}

}  // namespace modules::chat
