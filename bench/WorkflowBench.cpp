// Validating a large workflow: 500 steps and 1,000 connections, with conditions checked as expressions,
// set-variable values, a merge and loops, as the designer does after every edit.
#include <benchmark/benchmark.h>

#include <string>

#include "base/JsonValue.h"
#include "modules/chat/contracts/WorkflowDocument.h"
#include "modules/chat/workflows/WorkflowJson.h"
#include "modules/chat/workflows/WorkflowValidator.h"

namespace {

using modules::chat::WorkflowDocument;
using modules::chat::WorkflowEdge;
using modules::chat::WorkflowNode;

constexpr int Steps = 500;
constexpr int Connections = 1000;

std::string StepId(int i) {
  return "step_" + std::to_string(i);
}

// A chain of steps where every fifth is a condition with a case two steps ahead, every seventh writes a
// variable, every fiftieth loops back, and the rest of the connections skip three steps ahead.
WorkflowDocument LargeWorkflow() {
  WorkflowDocument document;
  modules::chat::WorkflowInput count;
  count.Name = "count";
  count.Type = "number";
  document.Inputs = {count};
  document.Start = StepId(0);
  for (int i = 0; i < Steps; ++i) {
    WorkflowNode node;
    node.Id = StepId(i);
    node.Title = "Step " + std::to_string(i);
    if (i == Steps - 1) {
      node.Kind = "output";
    } else if (i % 5 == 1) {
      node.Kind = "condition";
    } else if (i % 7 == 3) {
      node.Kind = "setVariable";
      node.Properties.Set("name", base::JsonValue::String("v" + std::to_string(i)));
      node.Properties.Set("value", base::JsonValue::String("=Local.count > " + std::to_string(i)));
    } else {
      node.Kind = "agent";
      node.Properties.Set("agentId", base::JsonValue::String("agent"));
    }
    node.X = i * 10.0;
    document.Nodes.push_back(std::move(node));
  }
  auto link = [&](int from, int to, std::string when, int order) {
    WorkflowEdge edge;
    edge.Id = "e" + std::to_string(document.Edges.size());
    edge.From = StepId(from);
    edge.To = StepId(to);
    if (!when.empty()) edge.When = std::move(when);
    edge.Order = order;
    document.Edges.push_back(std::move(edge));
  };
  for (int i = 0; i + 1 < Steps; ++i) link(i, i + 1, "", 0);
  for (int i = 1; i + 2 < Steps; i += 5)
    link(i, i + 2, "=Local.count > " + std::to_string(i) + " And Local.v3 <> \"x\"", 1);
  for (int i = 60; i + 1 < Steps; i += 50) link(i, i - 10, "", 1);
  for (int i = 0; static_cast<int>(document.Edges.size()) < Connections; i = (i + 1) % (Steps - 4))
    if (i % 5 != 1) link(i, i + 3, "", 2);
  return document;
}

void ValidateLargeWorkflow(benchmark::State& state) {
  const WorkflowDocument document = LargeWorkflow();
  std::size_t problems = 0;
  for (auto _ : state) {
    const auto found = modules::chat::WorkflowValidator::Validate(document, nullptr);
    problems = found.size();
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["problems"] = static_cast<double>(problems);
}
BENCHMARK(ValidateLargeWorkflow)->Unit(benchmark::kMillisecond);

void ReadLargeWorkflow(benchmark::State& state) {
  const std::string text = modules::chat::WorkflowJson::Serialize(LargeWorkflow());
  for (auto _ : state) benchmark::DoNotOptimize(modules::chat::WorkflowJson::Deserialize(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ReadLargeWorkflow)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
