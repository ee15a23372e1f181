// System components: inflating the record header through the platform registry (read the embedded
// document, load it, wrap it with its contract and defaults), and reading a shipped page pattern.
#include <benchmark/benchmark.h>

#include "markup/loader/ControlRegistry.h"
#include "markup/patterns/PatternLibrary.h"

namespace {

void BM_InflateRecordHeader(benchmark::State& state) {
  const auto& registry = markup::ControlRegistry::Platform();
  for (auto _ : state) benchmark::DoNotOptimize(registry->CreateInstance("RecordHeader"));
}
BENCHMARK(BM_InflateRecordHeader)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_LoadEntityMainFormPattern(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(markup::PatternLibrary::LoadPattern("entity-main-form"));
}
BENCHMARK(BM_LoadEntityMainFormPattern)->Unit(benchmark::kMicrosecond);

}  // namespace
