// The markup benchmarks' entry: the registries the program installs at start-up, then the runs.
#include <benchmark/benchmark.h>

#include "markup/catalog/MarkupCatalog.h"

int main(int argc, char** argv) {
  markup::MarkupCatalog::Install();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
