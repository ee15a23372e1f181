// The page pattern frame: building the shipped record form pattern (its grid, slots and two system
// components through the platform registry) and re-applying the breakpoint it already shows, which
// layout passes do on every frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "markup/frames/PatternFrameV2.h"
#include "markup/patterns/PatternLibrary.h"

namespace {

std::shared_ptr<const markup::PatternDocument> MainForm() {
  static const auto pattern = std::make_shared<const markup::PatternDocument>(
      markup::PatternLibrary::LoadPattern("entity-main-form"));
  return pattern;
}

void BM_BuildEntityMainForm(benchmark::State& state) {
  const auto pattern = MainForm();
  for (auto _ : state) {
    auto frame = markup::PatternFrameV2::Build(pattern);
    if (frame->Components().size() != 2) state.SkipWithError("the pattern did not build its two components");
    benchmark::DoNotOptimize(frame->Root());
  }
}
BENCHMARK(BM_BuildEntityMainForm)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ApplyUnchangedBreakpoint(benchmark::State& state) {
  auto frame = markup::PatternFrameV2::Build(MainForm());
  frame->ApplyBreakpoint("desktop");
  for (auto _ : state) {
    frame->ApplyBreakpoint("desktop");
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ApplyUnchangedBreakpoint)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
