// The designer's undo history over a 100,000-step workflow: its bytes after 100 edits (a step moved,
// and every third edit a step deleted, each its own undo step) beside what 100 whole snapshots held,
// and the cut of one snapshot into the history's pieces, which the pool does for each edit.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "modules/chat/services/WorkflowHistory.h"
#include "modules/chat/workflows/WorkflowDocumentMapper.h"
#include "modules/chat/workflows/WorkflowGraphSnapshot.h"
#include "modules/chat/workflows/WorkflowShapes.h"

namespace {

namespace chat = modules::chat;

constexpr std::size_t Steps = 100000;

chat::WorkflowGraph LargeGraph() {
  return chat::WorkflowDocumentMapper::ToGraph(
      chat::workflow_shapes::LaidOut(chat::workflow_shapes::Chain(Steps)));
}

const std::string& LargeSnapshot() {
  static const std::string text = chat::WorkflowGraphSnapshot::Write(LargeGraph());
  return text;
}

// The `n`th step moved, as a drag writes it; the `n`th object gone, as a delete writes it.
std::string Moved(std::string text, std::size_t n, int to) {
  std::size_t at = 0;
  for (std::size_t i = 0; i <= n; ++i) at = text.find("\"x\":", at) + 4;
  return text.replace(at, text.find(',', at) - at, std::to_string(to));
}
std::string Deleted(std::string text, std::size_t n) {
  std::size_t at = 0;
  for (std::size_t i = 0; i <= n; ++i) at = text.find("{\"id\":", at + 1);
  return text.erase(at, text.find('}', at) + 2 - at);
}

void BM_HistoryBytesAfter100Edits(benchmark::State& state) {
  std::vector<chat::WorkflowHistory::Cut> edits;
  std::string text = LargeSnapshot();
  double whole = static_cast<double>(text.size());
  for (std::size_t edit = 0; edit < 100; ++edit) {
    text =
        edit % 3 == 2 ? Deleted(std::move(text), edit * 7) : Moved(std::move(text), edit * 11, 9000 + edit);
    whole += static_cast<double>(text.size());
    edits.push_back(chat::WorkflowHistory::CutOf(text));
  }
  double bytes = 0;
  for (auto _ : state) {
    chat::WorkflowHistory history;
    history.Reset(LargeSnapshot());
    for (std::size_t edit = 0; edit < edits.size(); ++edit) history.Record(edits[edit], std::to_string(edit));
    bytes = static_cast<double>(history.Bytes());
  }
  state.counters["history_MB"] = bytes / 1e6;
  state.counters["whole_snapshots_MB"] = whole / 1e6;
  state.counters["snapshot_MB"] = static_cast<double>(LargeSnapshot().size()) / 1e6;
}
BENCHMARK(BM_HistoryBytesAfter100Edits)->Unit(benchmark::kMillisecond)->Iterations(3);

// One snapshot cut, as the pool does for each edit.
void BM_HistoryCutOnThePool(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(chat::WorkflowHistory::CutOf(LargeSnapshot()));
}
BENCHMARK(BM_HistoryCutOnThePool)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
