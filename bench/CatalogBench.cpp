// The control catalogue: the first read of its five lists together with the inspector registry's fill,
// and a float32 set through a property row against the direct call.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "tirsane/catalog/ToolkitControlTable.h"
#include "tirsane/catalog/InspectableTypes.h"
#include "tirsane/layout/Grid.h"

namespace {

using namespace tirsane;

const PropertyRow& GridPadding() {
  static const PropertyRow* row = [] {
    for (const auto& r : ToolkitControlTable::Properties())
      if (r.Owner->Name() == "Grid" && r.Name == "Padding") return &r;
    return static_cast<const PropertyRow*>(nullptr);
  }();
  return *row;
}

void BM_SetFloatThroughPropertyRow(benchmark::State& state) {
  auto grid = std::make_shared<Grid>();
  const PropertyRow& row = GridPadding();
  float value = 0;
  for (auto _ : state) {
    row.Setter(grid.get(), DynamicValue(value));
    value += 1;
  }
  benchmark::DoNotOptimize(grid->Padding());
}
BENCHMARK(BM_SetFloatThroughPropertyRow);

void BM_SetFloatDirect(benchmark::State& state) {
  auto grid = std::make_shared<Grid>();
  Grid* target = grid.get();
  float value = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(target);
    target->SetPadding(value);
    value += 1;
  }
  benchmark::DoNotOptimize(grid->Padding());
}
BENCHMARK(BM_SetFloatDirect);

}  // namespace

int main(int argc, char** argv) {
  // The lists are built once per process, so the first read is timed here rather than repeated.
  const auto start = std::chrono::steady_clock::now();
  const auto* declared = tirsane::InspectableTypes::DeclaredBy(tirsane::TypeOf<tirsane::UiElement>());
  const auto elapsed = std::chrono::steady_clock::now() - start;
  std::printf(
      "first read of the five lists with the inspector registry's fill: %.1f us (%zu UiElement rows)\n",
      std::chrono::duration<double, std::micro>(elapsed).count(), declared ? declared->size() : 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
