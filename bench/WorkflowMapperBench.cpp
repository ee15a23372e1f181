// The designer's document mapper over a large workflow: 200,000 steps in a chain, every tenth a
// condition with a second connection, as opening it (to the canvas) and saving it (back, keeping what
// the canvas does not show) do.
#include <benchmark/benchmark.h>

#include <string>

#include "base/JsonValue.h"
#include "modules/chat/contracts/WorkflowDocument.h"
#include "modules/chat/workflows/WorkflowDocumentMapper.h"

namespace {

using modules::chat::WorkflowDocument;
using modules::chat::WorkflowDocumentMapper;

// Builds the same document for a given count on each call, with ids derived from the index. Start
// names step_0, so steps must be at least 1 for it to name a node.
WorkflowDocument ChainOfSteps(int steps) {
  WorkflowDocument document;
  document.Name = "Large";
  document.Start = "step_0";
  for (int i = 0; i < steps; ++i) {
    modules::chat::WorkflowNode node;
    node.Id = "step_" + std::to_string(i);
    node.Title = "Step " + std::to_string(i);
    // The last step is tested first, so it stays an output even where its index ends in 1: with 12
    // steps, step_11 is an output and not a condition.
    node.Kind = i == steps - 1 ? "output" : i % 10 == 1 ? "condition" : "agent";
    if (node.Kind == "agent") node.Properties.Set("agentId", base::JsonValue::String("agent"));
    node.X = i * 10.0;
    document.Nodes.push_back(std::move(node));
  }
  auto link = [&](int from, int to, int order) {
    modules::chat::WorkflowEdge edge;
    // The count before the push numbers the edge, so ids stay unique across both loops below.
    edge.Id = "e" + std::to_string(document.Edges.size());
    edge.From = "step_" + std::to_string(from);
    edge.To = "step_" + std::to_string(to);
    edge.Order = order;
    document.Edges.push_back(std::move(edge));
  };
  for (int i = 0; i + 1 < steps; ++i) link(i, i + 1, 0);
  // Starts at 1 and moves by 10 to hit the same indexes as the conditions above; each skips one
  // step ahead, as step_1 to step_3. The bound keeps the target inside the chain. 20,000 steps
  // give 19,999 + 2,000 = 21,999 edges.
  for (int i = 1; i + 2 < steps; i += 10) link(i, i + 2, 1);
  return document;
}

void MapLargeWorkflowToTheCanvas(benchmark::State& state) {
  const WorkflowDocument document = ChainOfSteps(static_cast<int>(state.range(0)));
  // The returned graph is a temporary, so its destruction is timed too.
  for (auto _ : state) benchmark::DoNotOptimize(WorkflowDocumentMapper::ToGraph(document));
  state.counters["steps"] = static_cast<double>(document.Nodes.size());
}
BENCHMARK(MapLargeWorkflowToTheCanvas)->Arg(20'000)->Arg(200'000)->Unit(benchmark::kMillisecond);

void MapLargeWorkflowBackToADocument(benchmark::State& state) {
  const WorkflowDocument document = ChainOfSteps(static_cast<int>(state.range(0)));
  // Mapped once before the loop, so that only the way back is timed.
  const auto graph = WorkflowDocumentMapper::ToGraph(document);
  for (auto _ : state)
    benchmark::DoNotOptimize(WorkflowDocumentMapper::ToDocument(graph, "Large", &document));
  state.counters["steps"] = static_cast<double>(document.Nodes.size());
}
BENCHMARK(MapLargeWorkflowBackToADocument)->Arg(20'000)->Arg(200'000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
