#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/chat/contracts/AgentRunData.h"
#include "modules/chat/contracts/WorkflowData.h"
#include "modules/chat/contracts/WorkflowDocument.h"
#include "modules/chat/contracts/WorkflowGraph.h"
#include "modules/chat/screens/workflows/WorkflowDraftStore.h"
#include "modules/chat/screens/workflows/WorkflowInspector.h"
#include "modules/chat/screens/workflows/WorkflowLibraryRow.h"
#include "modules/chat/screens/workflows/WorkflowStepCounts.h"

namespace modules::chat {
struct ChatCompositionState;
class IChatStore;
class WorkflowService;
}  // namespace modules::chat

// What the files of ChatWorkflowsWiring share: the library's rows, the open canvas as a document and its
// validation, opening, the store's writes and runs of the canvas.
namespace modules::chat::workflows_wiring {

using WorkflowsState = std::shared_ptr<ChatCompositionState>;

std::vector<WorkflowLibraryRow> LibraryRows(std::vector<WorkflowData> workflows, WorkflowStepCounts& counts);
// Cancels the library's read under way: what lands after this turn began is newer.
std::shared_ptr<base::CancellationTokenSource> TakeLibraryTurn(ChatCompositionState& s);
void ApplyLibraryRows(ChatCompositionState& s, const std::vector<WorkflowLibraryRow>& rows);
void RefreshAgentNames(const WorkflowsState& state);
base::Task<> StartLibraryRefresh(const WorkflowsState& state, bool tracked = true);
std::vector<WorkflowReferenceOption> AgentOptions(const ChatCompositionState& s);
std::vector<WorkflowReferenceOption> ToolOptions(const WorkflowsState& state);
std::vector<WorkflowReferenceOption> WorkflowOptions(ChatCompositionState& s);

WorkflowDocument DocumentOf(const WorkflowGraph& graph, std::string name, const std::string& description,
                            const WorkflowDocument* previous);
WorkflowDocument CanvasDocument(ChatCompositionState& s);
WorkflowGraph GraphCopyOf(const WorkflowGraph& graph);
void KeepDraft(ChatCompositionState& s, std::optional<std::string> snapshot = std::nullopt);
// A canvas this large validates within a frame (about a millisecond), and an edit's snapshot of it is
// written there; a larger one is validated on the pool, and its problems are shown when they land unless
// a newer revalidation (an edit, an undo, another workflow opened, nothing open) has cancelled it on the
// frame thread since, and its snapshots are written on the pool (WorkflowEditWrites).
constexpr std::size_t ValidatedOnTheFrame = 4000;
std::size_t PartsOf(const WorkflowGraph& graph);
void Revalidate(ChatCompositionState& s, std::shared_ptr<WorkflowDocument> document,
                std::shared_ptr<const WorkflowGraph> copy = nullptr);
// What follows an undone (or redone) graph put on the canvas: `snapshot` is its text and `copy` a copy
// of it for the validation (made here when null).
void ShowRestored(ChatCompositionState& s, std::string snapshot, std::shared_ptr<const WorkflowGraph> copy);
// An undo or a redo of a large canvas: the history steps at once, the snapshot is read on the pool.
void StepOffTheFrame(const std::shared_ptr<ChatCompositionState>& state, bool redo);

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
  // What the read moved to keep the designer's cards bounded (connection orders past a step's outputs).
  std::optional<std::string> Bounded;
};

base::Task<OpenedWorkflow> ReadOpeningAsync(std::shared_ptr<IChatStore> store,
                                            std::shared_ptr<WorkflowService> workflows,
                                            std::shared_ptr<WorkflowDraftStore> drafts,
                                            std::shared_ptr<WorkflowStepCounts> counts,
                                            std::optional<std::string> id, bool withRows);
void ApplyOpening(ChatCompositionState& s, OpenedWorkflow opening, bool fromLibrary);
// Finding the latest workflow reads every stored one: on the pool as the module starts, the page filled
// when it lands (without one it says how to start), unless a workflow opened from the library first.
void OpenLatestAtStart(const std::shared_ptr<ChatCompositionState>& state);

// Tells the frame thread how a rename ended: none when it was stored, else the sentence why not.
using RenameAnswer = std::function<void(std::optional<std::string>)>;
base::Task<> RenameWorkflowAsync(WorkflowsState state, std::string id, std::string name, RenameAnswer answer);
base::Task<> DuplicateWorkflowAsync(WorkflowsState state, std::string id);
base::Task<> DeleteWorkflowAsync(WorkflowsState state, std::string id);
base::Task<> SaveWorkflowAsync(WorkflowsState state);

base::Task<> RunOnCanvasAsync(WorkflowsState state, std::shared_ptr<base::CancellationTokenSource> source);

}  // namespace modules::chat::workflows_wiring
