// The builder's flow canvas over two 200-activity graphs, a plain chain and twenty columns of ten cards
// on two branches, at 1280 × 820:
// - a canvas layout with the flow layout recomputed (the graph set afresh each pass); target under 1 ms;
// - one frame of the builder page, layout and drawing; target under 5 ms;
// - a rename committed on the canvas: the editor's new graph, the save event and the page's rebind with
//   its 200 palette rows; target under 5 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "modules/datafactory/contracts/PipelineGraph.h"
#include "modules/datafactory/screens/BuilderPage.h"
#include "modules/datafactory/screens/PipelineFlow.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiScene.h"

namespace {

using modules::datafactory::ActivityEdge;
using modules::datafactory::ActivityNode;
using modules::datafactory::PipelineGraph;
using tirsane::gfx::Rect;

ActivityNode Step(const std::string& id) {
  return {.Id = id,
          .Title = "Step " + id,
          .Kind = "Copy",
          .ClassName = "Step" + id + ".cs",
          .Lines = 40,
          .OutputDataset = "lake/" + id};
}

PipelineGraph Chain() {
  std::vector<ActivityNode> nodes;
  std::vector<ActivityEdge> edges;
  for (int i = 0; i < 200; ++i) {
    nodes.push_back(Step(std::to_string(i)));
    if (i > 0) edges.push_back({.FromId = std::to_string(i - 1), .ToId = std::to_string(i)});
  }
  return {.PipelineId = "chain",
          .Nodes = base::wire::MakeList(std::move(nodes)),
          .Edges = base::wire::MakeList(std::move(edges)),
          .TriggerLabel = "nightly \u00B7 Daily at 02:00"};
}

// Twenty columns of ten: each card follows the one above it on the "yes" or the "no" branch.
PipelineGraph Branched() {
  std::vector<ActivityNode> nodes;
  std::vector<ActivityEdge> edges;
  for (int column = 0; column < 20; ++column) {
    for (int i = 0; i < 10; ++i) {
      const std::string id = std::to_string(column) + "-" + std::to_string(i);
      nodes.push_back(Step(id));
      if (column > 0)
        edges.push_back({.FromId = std::to_string(column - 1) + "-" + std::to_string(i),
                         .ToId = id,
                         .Branch = i % 2 == 0 ? "yes" : "no"});
    }
  }
  return {.PipelineId = "branched",
          .Nodes = base::wire::MakeList(std::move(nodes)),
          .Edges = base::wire::MakeList(std::move(edges)),
          .TriggerLabel = "hourly"};
}

PipelineGraph GraphOf(const benchmark::State& state) {
  return state.range(0) == 0 ? Chain() : Branched();
}

void LabelOf(benchmark::State& state) {
  state.SetLabel(state.range(0) == 0 ? "chain of 200" : "20 segments");
}

void BM_CanvasLayout(benchmark::State& state) {
  const PipelineGraph graph = GraphOf(state);
  auto flow = std::make_shared<modules::datafactory::PipelineFlow>();
  tirsane::UiElement::Place(*flow, Rect::FromXYWH(236, 48, 664, 584));
  for (auto _ : state) {
    flow->SetGraph(graph);
    flow->Layout();
    benchmark::DoNotOptimize(flow->CardAreas().data());
  }
  LabelOf(state);
}
BENCHMARK(BM_CanvasLayout)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

struct BuilderScene {
  explicit BuilderScene(PipelineGraph graph) {
    scene.SetRoot(page);
    page->SetCollapseWidth(1280);
    tirsane::UiElement::Place(*page, Rect::FromXYWH(0, 0, 1280, 820));
    page->Show(std::move(graph), std::nullopt);
    page->Flow()->Select(page->Flow()->CardAreas().front().Id);
    scene.Render(surface->Canvas(), 0);
  }
  tirsane::UiScene scene;
  std::shared_ptr<modules::datafactory::BuilderPage> page =
      std::make_shared<modules::datafactory::BuilderPage>();
  std::unique_ptr<tirsane::gfx::Surface> surface = tirsane::gfx::Surface::Create(1280, 820);
};

void BM_BuilderFrame(benchmark::State& state) {
  BuilderScene builder(GraphOf(state));
  for (auto _ : state) builder.scene.Render(builder.surface->Canvas(), 0);
  LabelOf(state);
}
BENCHMARK(BM_BuilderFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RenameCommitToRebind(benchmark::State& state) {
  BuilderScene builder(GraphOf(state));
  auto& flow = *builder.page->Flow();
  const std::string id = flow.CardAreas()[100].Id;
  int saved = 0;
  auto edited = builder.page->GraphEdited().SubscribeScoped([&](const PipelineGraph&) { ++saved; });
  int n = 0;
  for (auto _ : state) flow.RenameCommitted().Invoke(id, n++ % 2 == 0 ? "Renamed" : "Renamed again");
  benchmark::DoNotOptimize(saved);
  LabelOf(state);
}
// Each pass adds an undo step: a fixed count keeps the history bounded.
BENCHMARK(BM_RenameCommitToRebind)->Arg(0)->Arg(1)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
