// The workflow designer's canvas: one frame of a 200-step, 300-connection workflow in a 1280 × 820
// window, at zoom 1 (labels on) and at 0.5 (no text, four times the content in view), and a frame
// while a connection is being drawn, which marks every input port that would take it. The canvas keeps
// the coverage of shapes that stay put, so two more runs move the view every frame: panning by whole
// pixels (the shapes land on the same sub-pixel grid, as when dragging the view), and zooming by a
// little each frame, where no shape repeats and every frame is drawn from scratch. Then the same frames
// over documents of 1,000, 10,000 and 100,000 steps of which the same corner is in view, laid out or
// all stacked at one spot: a frame costs what is in view, so each tenfold of the document may cost the
// frame little more. Last, the frame's share of a Delete, an undo and a Save at 100,000 steps.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "modules/chat/screens/ChatWorkflowsWiringParts.h"
#include "modules/chat/screens/workflows/WorkflowCanvas.h"
#include "modules/chat/screens/workflows/WorkflowNodeMetrics.h"
#include "modules/chat/services/WorkflowHistory.h"
#include "modules/chat/workflows/WorkflowDocumentMapper.h"
#include "modules/chat/workflows/WorkflowGraphSnapshot.h"
#include "modules/chat/workflows/WorkflowShapes.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiScene.h"

namespace {

namespace chat = modules::chat;

// Twenty columns of ten steps, each joined to the next and every other one to the step below it
// (199 + 101 connections); a fifth of the connections carry a condition.
chat::WorkflowGraph LargeWorkflow() {
  chat::WorkflowGraph graph;
  for (int i = 0; i < 200; ++i) {
    auto step = std::make_shared<chat::WorkflowGraphNode>();
    step->Id = "s" + std::to_string(i);
    step->Kind = static_cast<chat::WorkflowStepKind>(i % 9);
    step->Title =
        i % 7 == 0 ? "Summarise every open fault of the billing application" : "Step " + std::to_string(i);
    step->Detail = i % 3 == 0 ? std::string("gemma4-27b-it") : std::string();
    step->OutPortCount = i % 9 == 3 ? 2 : 1;
    step->IsStart = i == 0;
    step->X = 60.0f + 200.0f * static_cast<float>(i / 10);
    step->Y = 60.0f + 110.0f * static_cast<float>(i % 10);
    step->RunState = static_cast<chat::WorkflowRunState>(i % 6);
    graph.Nodes.push_back(step);
  }
  int made = 0;
  auto link = [&](int from, int to) {
    auto edge = std::make_shared<chat::WorkflowGraphEdge>();
    edge->Id = "e" + std::to_string(made);
    edge->Condition = made % 5 == 0 ? "=Local.verdict = \"clean\"" : "";
    edge->From = {"s" + std::to_string(from), chat::WorkflowPortSide::Out, 0};
    edge->To = {"s" + std::to_string(to), chat::WorkflowPortSide::In, 0};
    graph.Edges.push_back(edge);
    ++made;
  };
  for (int i = 0; i + 1 < 200; ++i) link(i, i + 1);
  for (int i = 0; made < 300; i += 2) link(i, (i + 11) % 200);
  return graph;
}

struct CanvasFrame {
  explicit CanvasFrame(float zoom, chat::WorkflowGraph graph = LargeWorkflow()) {
    canvas->SetGraph(std::move(graph));
    canvas->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 1280, 820));
    canvas->SetZoom(zoom);
    scene.SetRoot(canvas);
    for (int i = 0; i < 3; ++i) Frame();
  }
  void Frame() { scene.Render(target->Canvas(), 0.016f); }
  std::unique_ptr<tirsane::gfx::Surface> target = tirsane::gfx::Surface::Create(1280, 820);
  tirsane::UiScene scene;
  std::shared_ptr<chat::WorkflowCanvas> canvas = std::make_shared<chat::WorkflowCanvas>();
};

void BM_CanvasFrame(benchmark::State& state) {
  CanvasFrame view(static_cast<float>(state.range(0)) / 100);
  for (auto _ : state) view.Frame();
}
BENCHMARK(BM_CanvasFrame)
    ->Arg(100)
    ->Arg(50)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Range 0: the view pans back and forth by one pixel a frame; range 1: the zoom creeps up by 1/2000
// a frame from 0.75, so that no frame repeats an earlier one.
void BM_CanvasFrameMovingView(benchmark::State& state) {
  const bool zooming = state.range(0) == 1;
  CanvasFrame view(zooming ? 0.75f : 1.0f);
  const tirsane::gfx::Point pan = view.canvas->Pan();
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    if (zooming) {
      view.canvas->SetZoom(0.75f + static_cast<float>(frame) / 2000);
    } else {
      const int step = frame % 32;
      view.canvas->SetPan({pan.X + static_cast<float>(step < 16 ? step : 32 - step), pan.Y});
    }
    view.Frame();
  }
}
BENCHMARK(BM_CanvasFrameMovingView)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_CanvasFrameWhileConnecting(benchmark::State& state) {
  CanvasFrame view(1);
  // The first step's output port, dragged out into the view.
  view.scene.PointerMove({200, 87});
  view.scene.PointerDown({{200, 87}});
  view.scene.PointerMove({640, 400});
  for (auto _ : state) view.Frame();
  view.scene.PointerUp({{640, 400}});
}
BENCHMARK(BM_CanvasFrameWhileConnecting)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Range 0: the steps of a chain of fan-out units (workflow_shapes::Chain); range 1: laid out (0) or all
// at 0, 0 (1); range 2: a plain frame (0) or one while a connection is dragged from the output port of
// the step drawn on top in the corner (1).
void BM_CanvasFrameOfADocument(benchmark::State& state) {
  namespace shapes = chat::workflow_shapes;
  const bool stacked = state.range(1) == 1;
  chat::WorkflowDocument document = shapes::Chain(static_cast<std::size_t>(state.range(0)));
  CanvasFrame view(1, chat::WorkflowDocumentMapper::ToGraph(stacked ? shapes::Stacked(std::move(document))
                                                                    : shapes::LaidOut(std::move(document))));
  view.canvas->SetPan({-100, -100});
  view.Frame();
  if (state.range(2) == 1) {
    const auto& nodes = view.canvas->Graph().Nodes;
    const auto& from = stacked ? *nodes.back() : *nodes.front();
    const tirsane::gfx::Point port = view.canvas->ToScreen(chat::WorkflowNodeMetrics::PortCentre(
        view.canvas->Graph(), {from.Id, chat::WorkflowPortSide::Out, 0}));
    view.scene.PointerMove(port);
    view.scene.PointerDown({port});
    view.scene.PointerMove({640, 400});
  }
  for (auto _ : state) view.Frame();
}
BENCHMARK(BM_CanvasFrameOfADocument)
    ->ArgsProduct({{1000, 10000, 100000}, {0, 1}, {0, 1}})
    ->ArgNames({"steps", "stacked", "connecting"})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// Edits of a 100,000-step workflow, the frame's share: a Delete (the removal and the frame after it),
// an undo (the history's snapshot read into a graph, put on the canvas and drawn) and a Save (the copy
// of the graph it takes; the document and the snapshot are made on the pool, what the last one times).
chat::WorkflowGraph HundredThousandSteps() {
  return chat::WorkflowDocumentMapper::ToGraph(
      chat::workflow_shapes::LaidOut(chat::workflow_shapes::Chain(100000)));
}

void BM_DeleteFrame(benchmark::State& state) {
  CanvasFrame view(1, HundredThousandSteps());
  std::size_t next = 0;
  for (auto _ : state) {
    const auto& step = view.canvas->Graph().Nodes[next++ % 20];
    view.canvas->SetSelection(chat::WorkflowSelection{.NodeIds = {step->Id}, .EdgeIds = {}});
    if (!view.canvas->OnKeyDown({tirsane::Key::Delete, tirsane::KeyModifiers::None}))
      state.SkipWithError("nothing deleted");
    view.Frame();
  }
}
BENCHMARK(BM_DeleteFrame)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);

void BM_UndoFrame(benchmark::State& state) {
  CanvasFrame view(1, HundredThousandSteps());
  chat::WorkflowHistory history;
  history.Reset(chat::WorkflowGraphSnapshot::Write(view.canvas->Graph()));
  chat::WorkflowGraph moved = chat::workflows_wiring::GraphCopyOf(view.canvas->Graph());
  moved.Nodes[3]->X += 300;
  history.Record(chat::WorkflowGraphSnapshot::Write(moved), "move");
  for (auto _ : state) {
    const auto text = history.Undo() ? history.Current() : *history.Redo();
    view.canvas->SetGraph(chat::WorkflowGraphSnapshot::Read(text));
    view.canvas->SetSelection(chat::WorkflowSelection::Empty());
    view.Frame();
  }
}
BENCHMARK(BM_UndoFrame)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);

void BM_SaveFrame(benchmark::State& state) {
  const chat::WorkflowGraph graph = HundredThousandSteps();
  for (auto _ : state) benchmark::DoNotOptimize(chat::workflows_wiring::GraphCopyOf(graph));
}
BENCHMARK(BM_SaveFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SaveDocumentAndSnapshotOnThePool(benchmark::State& state) {
  const chat::WorkflowGraph graph = HundredThousandSteps();
  for (auto _ : state) {
    benchmark::DoNotOptimize(chat::WorkflowDocumentMapper::ToDocument(graph, "Large"));
    benchmark::DoNotOptimize(chat::WorkflowGraphSnapshot::Write(graph));
  }
}
BENCHMARK(BM_SaveDocumentAndSnapshotOnThePool)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
