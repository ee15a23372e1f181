// Validating the workflows whose approval check once cost fan-outs × steps (a loop through every
// fan-out, a sound chain of fan-out → two branches → merge units, fan-outs nested deep), from 1,000 to
// 100,000 steps: each tenfold of steps should cost about tenfold of time.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "modules/chat/workflows/WorkflowDocumentIndex.h"
#include "modules/chat/workflows/WorkflowShapes.h"
#include "modules/chat/workflows/WorkflowValidator.h"

namespace {

using modules::chat::WorkflowDocument;

template <WorkflowDocument (*Make)(std::size_t)>
void Validate(benchmark::State& state) {
  const WorkflowDocument document = Make(static_cast<std::size_t>(state.range(0)));
  std::size_t problems = 0;
  for (auto _ : state) {
    const auto found = modules::chat::WorkflowValidator::Validate(document, nullptr);
    problems = found.size();
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["steps"] = static_cast<double>(document.Nodes.size());
  state.counters["problems"] = static_cast<double>(problems);
  state.SetComplexityN(state.range(0));
}

void ValidateRing(benchmark::State& state) {
  Validate<modules::chat::workflow_shapes::Ring>(state);
}
void ValidateChain(benchmark::State& state) {
  Validate<modules::chat::workflow_shapes::Chain>(state);
}
void ValidateNested(benchmark::State& state) {
  Validate<modules::chat::workflow_shapes::Nested>(state);
}

}  // namespace

BENCHMARK(ValidateRing)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(ValidateChain)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(ValidateNested)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

BENCHMARK_MAIN();
