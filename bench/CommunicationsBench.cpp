// The Communications overview: Show of a full week (four tiles with a twelve-value trend, six buckets,
// five latest messages, two attention items, twelve modules) followed by the frame that draws it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "modules/communications/screens/OverviewPage.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiScene.h"

namespace {

namespace comms = modules::communications;

// Every value is fixed or computed from a loop index, so each run of the benchmarks shows the same
// content.
comms::Overview FullWeek() {
  const std::vector<double> trend = {4, 7, 3, 9, 12, 6, 8, 11, 5, 7, 10, 9};
  comms::Overview overview;
  overview.Counters =
      base::wire::MakeList<comms::Counter>({{"Accepted", "1,204", base::wire::MakeList(trend)},
                                            {"Queued", "18", base::wire::MakeList(trend)},
                                            {"Bounce rate", "2.4%", base::wire::MakeList(trend)},
                                            {"Failed", "7", base::wire::MakeList(trend)}});
  std::vector<comms::AcceptedBucket> buckets;
  // The labels run from 10 Mar to 15 Mar and both channels climb steadily: the last bucket, i = 5,
  // holds 165 for c-mail and 55 for c-sms.
  for (int i = 0; i < 6; ++i)
    buckets.push_back({"1" + std::to_string(i) + " Mar",
                       base::wire::MakeMap<std::int32_t>({{"c-mail", 120 + i * 9}, {"c-sms", 40 + i * 3}})});
  overview.Accepted = base::wire::MakeList(std::move(buckets));
  std::vector<comms::Message> latest;
  for (int i = 0; i < 5; ++i) {
    comms::Message m;
    m.Id = "m" + std::to_string(i);
    m.Module = "haulvane";
    m.To = {"dispatch" + std::to_string(i) + "@carrier.example", std::nullopt};
    // Five messages over four values give 0, 1, 2, 3, 0, so the last message repeats the state of
    // the first.
    m.State = static_cast<comms::MessageState>(i % 4);
    m.AcceptedAt = base::DateTimeOffset(2025, 3, 14, 9, i, 0, base::TimeSpan());
    latest.push_back(std::move(m));
  }
  overview.Latest = base::wire::MakeList(std::move(latest));
  overview.Attention = base::wire::MakeList<comms::AttentionItem>(
      {{"7 failed", "A transport refused these.", "Message log"},
       {"29 bounced", "These addresses are suppressed.", "Directory"}});
  std::vector<comms::ModuleUsage> modules;
  // The two figures move in opposite directions: module0 gets 100 and 0, module11 gets 89 and
  // 16.5.
  for (int i = 0; i < 12; ++i) modules.push_back({"module" + std::to_string(i), 100 - i, 1.5 * i});
  overview.Modules = base::wire::MakeList(std::move(modules));
  return overview;
}

// The page alone in a 1280 × 820 scene, showing a full week and settled by three frames.
struct OverviewScene {
  // The members below are initialized before this body runs, so the page, the scene and the week
  // all exist by the time they are joined here.
  OverviewScene() {
    page->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 1280, 820));
    scene.SetRoot(page);
    page->Show(week);
    for (int i = 0; i < 3; ++i) Frame();
  }
  void Frame() { scene.Render(target->Canvas(), 0.016f); }

  std::unique_ptr<tirsane::gfx::Surface> target = tirsane::gfx::Surface::Create(1280, 820);
  tirsane::UiScene scene;
  std::shared_ptr<comms::OverviewPage> page = std::make_shared<comms::OverviewPage>();
  // Built once with the scene, so the timed loop hands over ready data and never pays for
  // composing it.
  const comms::Overview week = FullWeek();
};

void BM_OverviewShowAndFrame(benchmark::State& state) {
  // Constructed ahead of the loop, which keeps the setup and its settling frames out of the
  // measured time.
  OverviewScene view;
  for (auto _ : state) {
    view.page->Show(view.week);
    view.Frame();
  }
}
// The function runs anew for each of the five repetitions, with a scene of its own, and only the
// aggregates such as the mean and median are reported.
BENCHMARK(BM_OverviewShowAndFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same frame without a new Show: what drawing alone costs.
void BM_OverviewFrame(benchmark::State& state) {
  OverviewScene view;
  for (auto _ : state) view.Frame();
}
// Registered with the same unit and repetitions as the benchmark above, so the two can be compared
// directly: the difference between them is roughly what Show adds to a frame.
BENCHMARK(BM_OverviewFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
