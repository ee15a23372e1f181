#include "modules/chat/screens/ChatWorkflowsWiring.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "application/FrameReads.h"
#include "base/CancellationToken.h"
#include "base/Exceptions.h"
#include "modules/chat/screens/ChatCompositionState.h"
#include "modules/chat/screens/ChatWorkflowsWiringParts.h"
#include "modules/chat/screens/workflows/ChatWorkflowsPage.h"
#include "modules/chat/screens/workflows/WorkflowCanvas.h"
#include "modules/chat/screens/workflows/WorkflowDraftStore.h"
#include "modules/chat/screens/workflows/WorkflowEditWrites.h"
#include "modules/chat/services/WorkflowHistory.h"
#include "modules/chat/workflows/WorkflowDocumentIndex.h"
#include "modules/chat/workflows/WorkflowDocumentMapper.h"
#include "modules/chat/workflows/WorkflowGraphSnapshot.h"
#include "modules/chat/workflows/WorkflowValidator.h"
#include "tirsane/scene/ElementFrame.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::chat::workflows_wiring {
namespace {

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

}  // namespace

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

WorkflowGraph GraphCopyOf(const WorkflowGraph& graph) {
  WorkflowGraph copy;
  copy.Nodes.reserve(graph.Nodes.size());
  for (const auto& node : graph.Nodes) copy.Nodes.push_back(std::make_shared<WorkflowGraphNode>(*node));
  copy.Edges.reserve(graph.Edges.size());
  for (const auto& edge : graph.Edges) copy.Edges.push_back(std::make_shared<WorkflowGraphEdge>(*edge));
  return copy;
}

// The canvas of the open workflow as its draft, or no draft once it is what is stored; `snapshot` is the
// canvas's, when the caller has already written it.
void KeepDraft(ChatCompositionState& s, std::optional<std::string> snapshot) {
  if (!s.WorkflowDrafts || !s.OpenWorkflowId) return;
  if (!snapshot) snapshot = WorkflowGraphSnapshot::Write(s.WorkflowsPage->Canvas()->Graph());
  s.WorkflowDrafts->Keep(*s.OpenWorkflowId, std::move(*snapshot), s.OpenWorkflowSnapshot);
}

std::size_t PartsOf(const WorkflowGraph& graph) {
  return graph.Nodes.size() + graph.Edges.size();
}

// `document` is the canvas as a document when the caller has it already (made off the frame with the
// graph it shows), else it is made from the canvas, or from `copy` of it when the caller made one.
void Revalidate(ChatCompositionState& s, std::shared_ptr<WorkflowDocument> document,
                std::shared_ptr<const WorkflowGraph> copy) {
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

void ShowRestored(ChatCompositionState& s, std::string snapshot, std::shared_ptr<const WorkflowGraph> copy) {
  s.WorkflowsPage->Canvas()->SetSelection(WorkflowSelection::Empty());
  // The canvas is that snapshot now: not written out again.
  KeepDraft(s, std::move(snapshot));
  Revalidate(s, nullptr, std::move(copy));
  ChatWorkflowsWiring::CountOpenSteps(s);
}

namespace {

// An undone (or redone) canvas read off the frame: its snapshot, its graph, the copy its validation
// reads and where its steps lie on the canvas.
struct Restored {
  std::string Snapshot;
  WorkflowGraph Graph;
  std::shared_ptr<const WorkflowGraph> Copy;
  WorkflowCanvas::Cells Cells;
};

}  // namespace

void StepOffTheFrame(const std::shared_ptr<ChatCompositionState>& state, bool redo) {
  ChatCompositionState& s = *state;
  std::optional<WorkflowHistory::Parts> parts = s.WorkflowEdits->Step(redo);
  if (!parts) return;
  // The history moves at once, so that undos pressed in a row step back one each; the canvas takes
  // the last one's snapshot, unless an edit or another workflow has changed the history since.
  const std::uint64_t revision = s.WorkflowEdits->Revision();
  application::ReadThenLand<std::shared_ptr<Restored>>(
      state, &ChatCompositionState::WorkflowUndoRead,
      {tirsane::FrameOf(*s.WorkflowsPage, s.Dispatcher), s.Work.get(), "the undone steps"},
      [parts = std::move(*parts), chip = WorkflowCanvas::ChipSize()](base::CancellationToken stop) {
        auto restored = std::make_shared<Restored>();
        restored->Snapshot = WorkflowHistory::Join(parts);
        stop.ThrowIfCancellationRequested();
        restored->Graph = WorkflowGraphSnapshot::Read(restored->Snapshot);
        stop.ThrowIfCancellationRequested();
        restored->Copy = std::make_shared<const WorkflowGraph>(GraphCopyOf(restored->Graph));
        stop.ThrowIfCancellationRequested();
        restored->Cells = WorkflowCanvas::CellsOf(restored->Graph, chip);
        return restored;
      },
      [revision](const std::shared_ptr<ChatCompositionState>& held,
                 const base::Task<std::shared_ptr<Restored>>& landed) {
        // A failed read is the pending work's fault; an edit made meanwhile is newer than the undo.
        if (!landed.IsCompletedSuccessfully() || held->WorkflowEdits->Revision() != revision ||
            (held->WorkflowEditSnapshots && held->WorkflowEditSnapshots->Pending()) ||
            held->WorkflowsPage->NothingOpen())
          return;
        Restored& restored = *landed.Result();
        held->WorkflowsPage->Canvas()->SetGraph(std::move(restored.Graph), std::move(restored.Cells));
        ShowRestored(*held, std::move(restored.Snapshot), std::move(restored.Copy));
      });
}

}  // namespace modules::chat::workflows_wiring

namespace modules::chat {

void ChatWorkflowsWiring::RevalidateWorkflow(ChatCompositionState& s) {
  workflows_wiring::Revalidate(s, nullptr);
}

void ChatWorkflowsWiring::RestoreWorkflow(ChatCompositionState& s, const std::string& snapshot) {
  s.WorkflowsPage->Canvas()->SetGraph(WorkflowGraphSnapshot::Read(snapshot));
  workflows_wiring::ShowRestored(s, snapshot, nullptr);
}

bool ChatWorkflowsWiring::UndoRedo(const std::shared_ptr<ChatCompositionState>& state, bool redo) {
  ChatCompositionState& s = *state;
  if (!s.WorkflowEdits) return false;
  const bool large =
      s.Dispatcher && s.WorkflowEditSnapshots && !s.WorkflowsPage->NothingOpen() &&
      workflows_wiring::PartsOf(s.WorkflowsPage->Canvas()->Graph()) > workflows_wiring::ValidatedOnTheFrame;
  if (large) {
    // The edit an undo takes back may still be on its way to the history: the undo follows it there,
    // and the snapshot it brings back is joined and read on the pool.
    s.WorkflowEditSnapshots->WhenLanded([weak = std::weak_ptr<ChatCompositionState>(state), redo] {
      if (auto held = weak.lock()) workflows_wiring::StepOffTheFrame(held, redo);
    });
    return true;
  }
  if (s.WorkflowEditSnapshots) s.WorkflowEditSnapshots->Settle();
  // What an earlier undo is reading is older than this one.
  if (s.WorkflowUndoRead) s.WorkflowUndoRead->Cancel();
  s.WorkflowUndoRead.reset();
  const auto snapshot = redo ? s.WorkflowEdits->Redo() : s.WorkflowEdits->Undo();
  if (snapshot) RestoreWorkflow(s, *snapshot);
  return true;
}

}  // namespace modules::chat
