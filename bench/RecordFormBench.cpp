// The record form: building the order contract's whole editor (its frame, five tabs, section cards,
// field controls, collection and parties tabs, and every rule wired in), and the width a layout pass
// hands the frame on every frame when it has not changed.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "markup/frames/RecordForm.h"
#include "markup/frames/RecordFormFrame.h"

namespace {

std::shared_ptr<const markup::RecordFormContract> OrderContract() {
  static const auto contract = [] {
    std::ifstream in(std::string(QX_MARKUP_TEST_DIR) + "/contracts/order.form.json");
    std::stringstream text;
    text << in.rdbuf();
    return std::make_shared<const markup::RecordFormContract>(markup::RecordFormContract::Parse(text.str()));
  }();
  return contract;
}

void BM_BuildOrderForm(benchmark::State& state) {
  const auto contract = OrderContract();
  for (auto _ : state) {
    auto form = markup::RecordForm::Build(contract, false);
    if (form->Frame()->TabLabels().size() != 5)
      state.SkipWithError("the order form did not build its five tabs");
    benchmark::DoNotOptimize(form);
  }
}
BENCHMARK(BM_BuildOrderForm)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ApplyUnchangedWidth(benchmark::State& state) {
  auto form = markup::RecordForm::Build(OrderContract(), false);
  form->Frame()->ApplyWidth(1280);
  for (auto _ : state) {
    form->Frame()->ApplyWidth(1280);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ApplyUnchangedWidth)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
