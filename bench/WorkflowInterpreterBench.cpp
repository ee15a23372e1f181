// Building a run of a large workflow: start → condition → output, beside a branch of the condition that
// is never taken and holds every other step, as a run does before its first step (validation included).
// Then running one whose start fans out to many steps that each lead into one condition: the super
// step after the start delivers to every step at once, the next one delivers every message to the
// condition; timed from the first pull of the reply to its end. The same with a merge in place of the
// condition: built, run, and stopped while it is built.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "base/AsyncGenerator.h"
#include "base/CancellationToken.h"
#include "base/JsonValue.h"
#include "base/Task.h"
#include "modules/chat/contracts/ChatRequest.h"
#include "modules/chat/contracts/WorkflowDocument.h"
#include "modules/chat/workflows/WorkflowInterpreter.h"
#include "modules/chat/workflows/WorkflowRegistry.h"
#include "modules/chat/workflows/WorkflowRun.h"
#include "modules/chat/workflows/WorkflowValidator.h"

namespace {

using modules::chat::WorkflowDocument;
using modules::chat::WorkflowEdge;
using modules::chat::WorkflowNode;

WorkflowNode Node(std::string id, std::string kind) {
  WorkflowNode node;
  node.Id = std::move(id);
  node.Title = node.Id;
  node.Kind = std::move(kind);
  if (node.Kind == "setVariable") {
    node.Properties.Set("name", base::JsonValue::String("v"));
    node.Properties.Set("value", base::JsonValue::String("x"));
  }
  return node;
}

WorkflowDocument UntakenBranch(int steps) {
  WorkflowDocument document;
  document.Name = "Large";
  document.Start = "start";
  document.Nodes = {Node("start", "setVariable"), Node("c", "condition"), Node("out", "output")};
  auto link = [&](const std::string& from, const std::string& to, std::optional<std::string> when,
                  int order) {
    WorkflowEdge edge;
    edge.Id = "e" + std::to_string(document.Edges.size());
    edge.From = from;
    edge.To = to;
    edge.When = std::move(when);
    edge.Order = order;
    document.Edges.push_back(std::move(edge));
  };
  link("start", "c", std::nullopt, 0);
  link("c", "out", std::nullopt, 1);
  const int branch = steps - 4;
  for (int i = 0; i < branch; ++i) document.Nodes.push_back(Node("step_" + std::to_string(i), "setVariable"));
  document.Nodes.push_back(Node("end", "output"));
  link("c", "step_0", "=Local.v = \"never\"", 0);
  for (int i = 0; i + 1 < branch; ++i)
    link("step_" + std::to_string(i), "step_" + std::to_string(i + 1), {}, 0);
  link("step_" + std::to_string(branch - 1), "end", std::nullopt, 0);
  return document;
}

void BuildRunOfLargeWorkflow(benchmark::State& state) {
  const WorkflowDocument document = UntakenBranch(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(modules::chat::WorkflowInterpreter::Build(document, {}));
  state.counters["steps"] = static_cast<double>(document.Nodes.size());
}
BENCHMARK(BuildRunOfLargeWorkflow)->Arg(20'000)->Arg(100'000)->Arg(200'000)->Unit(benchmark::kMillisecond);

// The parts of a build on their own: the validation it starts with, and the executors it binds.
void ValidateLargeWorkflow(benchmark::State& state) {
  const WorkflowDocument document = UntakenBranch(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(modules::chat::WorkflowValidator::Validate(document));
}
BENCHMARK(ValidateLargeWorkflow)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BindLargeWorkflow(benchmark::State& state) {
  const WorkflowDocument document = UntakenBranch(static_cast<int>(state.range(0)));
  const auto registry = modules::chat::WorkflowRegistry::Default();
  for (auto _ : state)
    benchmark::DoNotOptimize(modules::chat::WorkflowInterpreter::Bind(document, {}, *registry));
}
BENCHMARK(BindLargeWorkflow)->Arg(100'000)->Unit(benchmark::kMillisecond);

// start → step_0 … step_<fan - 1> → c → out, where c is a condition or a merge (fanIn).
WorkflowDocument FanInto(std::string kind, int fan) {
  WorkflowDocument document;
  document.Name = "Fan";
  document.Start = "start";
  document.Nodes = {Node("start", "setVariable"), Node("c", std::move(kind)), Node("out", "output")};
  auto link = [&](const std::string& from, const std::string& to) {
    WorkflowEdge edge;
    edge.Id = "e" + std::to_string(document.Edges.size());
    edge.From = from;
    edge.To = to;
    document.Edges.push_back(std::move(edge));
  };
  link("c", "out");
  for (int i = 0; i < fan; ++i) {
    const std::string step = "step_" + std::to_string(i);
    document.Nodes.push_back(Node(step, "setVariable"));
    link("start", step);
    link(step, "c");
  }
  return document;
}

base::Task<std::size_t> CountDeltasAsync(base::AsyncGenerator<modules::chat::ChatDelta> reply) {
  std::size_t count = 0;
  while (co_await reply.MoveNextAsync()) ++count;
  co_return count;
}

std::size_t RunOnce(const WorkflowDocument& document, std::optional<int> maxWork) {
  modules::chat::WorkflowRun run(document, {});
  if (maxWork) run.SetMaxWork(*maxWork);
  modules::chat::ChatRequest request;
  return CountDeltasAsync(run.StreamAsync(std::move(request), {})).Result();
}

// As a user runs it, with the default caps: a fan is no loop, so it runs to its end.
void FanIntoAConditionWithTheWorkCap(benchmark::State& state) {
  const WorkflowDocument document = FanInto("condition", static_cast<int>(state.range(0)));
  std::size_t deltas = 0;
  for (auto _ : state) deltas = RunOnce(document, std::nullopt);
  state.counters["deltas"] = static_cast<double>(deltas);
}
BENCHMARK(FanIntoAConditionWithTheWorkCap)->Arg(100'000)->Arg(200'000)->Unit(benchmark::kMillisecond);

// Every step run: the fan, then the condition once for each of its messages, then the output.
void FanIntoAConditionToTheEnd(benchmark::State& state) {
  const int fan = static_cast<int>(state.range(0));
  const WorkflowDocument document = FanInto("condition", fan);
  std::size_t deltas = 0;
  for (auto _ : state) deltas = RunOnce(document, 4 * fan);
  state.counters["deltas"] = static_cast<double>(deltas);
}
BENCHMARK(FanIntoAConditionToTheEnd)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The build of a merge fed by every branch, validation included.
void BuildAMergeOfManyBranches(benchmark::State& state) {
  const WorkflowDocument document = FanInto("fanIn", static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(modules::chat::WorkflowInterpreter::Build(document, {}));
}
BENCHMARK(BuildAMergeOfManyBranches)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same run to its end, as a user runs it (the default caps).
void FanIntoAMergeToTheEnd(benchmark::State& state) {
  const WorkflowDocument document = FanInto("fanIn", static_cast<int>(state.range(0)));
  std::size_t deltas = 0;
  for (auto _ : state) deltas = RunOnce(document, std::nullopt);
  state.counters["deltas"] = static_cast<double>(deltas);
}
BENCHMARK(FanIntoAMergeToTheEnd)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(1);

// A Stop 100 ms into the build of that merge: how long the reply takes to end after it.
void CancelTheBuildOfAMerge(benchmark::State& state) {
  const WorkflowDocument document = FanInto("fanIn", static_cast<int>(state.range(0)));
  double latency = 0;
  for (auto _ : state) {
    modules::chat::WorkflowRun run(document, {});
    base::CancellationTokenSource cancel;
    base::Task<std::size_t> counting = base::Run(
        [&] { return CountDeltasAsync(run.StreamAsync(modules::chat::ChatRequest{}, cancel.Token())); });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto cancelled = std::chrono::steady_clock::now();
    cancel.Cancel();
    counting.Wait();
    latency = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - cancelled).count();
  }
  state.counters["cancel_to_end_ms"] = latency;
}
BENCHMARK(CancelTheBuildOfAMerge)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
