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

comms::Overview FullWeek() {
  const std::vector<double> trend = {4, 7, 3, 9, 12, 6, 8, 11, 5, 7, 10, 9};
  comms::Overview overview;
  overview.Counters =
      base::wire::MakeList<comms::Counter>({{"Accepted", "1,204", base::wire::MakeList(trend)},
                                            {"Queued", "18", base::wire::MakeList(trend)},
                                            {"Bounce rate", "2.4%", base::wire::MakeList(trend)},
                                            {"Failed", "7", base::wire::MakeList(trend)}});
  std::vector<comms::AcceptedBucket> buckets;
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
    m.State = static_cast<comms::MessageState>(i % 4);
    m.AcceptedAt = base::DateTimeOffset(2025, 3, 14, 9, i, 0, base::TimeSpan());
    latest.push_back(std::move(m));
  }
  overview.Latest = base::wire::MakeList(std::move(latest));
  overview.Attention = base::wire::MakeList<comms::AttentionItem>(
      {{"7 failed", "A transport refused these.", "Message log"},
       {"29 bounced", "These addresses are suppressed.", "Directory"}});
  std::vector<comms::ModuleUsage> modules;
  for (int i = 0; i < 12; ++i) modules.push_back({"module" + std::to_string(i), 100 - i, 1.5 * i});
  overview.Modules = base::wire::MakeList(std::move(modules));
  return overview;
}

void BM_OverviewShowAndFrame(benchmark::State& state) {
  auto target = tirsane::gfx::Surface::Create(1280, 820);
  tirsane::UiScene scene;
  auto page = std::make_shared<comms::OverviewPage>();
  page->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 1280, 820));
  scene.SetRoot(page);
  const comms::Overview overview = FullWeek();
  page->Show(overview);
  for (int i = 0; i < 3; ++i) scene.Render(target->Canvas(), 0.016f);
  for (auto _ : state) {
    page->Show(overview);
    scene.Render(target->Canvas(), 0.016f);
  }
}
BENCHMARK(BM_OverviewShowAndFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_OverviewFrameOnly(benchmark::State& state) {
  auto target = tirsane::gfx::Surface::Create(1280, 820);
  tirsane::UiScene scene;
  auto page = std::make_shared<comms::OverviewPage>();
  page->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 1280, 820));
  scene.SetRoot(page);
  page->Show(FullWeek());
  for (int i = 0; i < 3; ++i) scene.Render(target->Canvas(), 0.016f);
  for (auto _ : state) scene.Render(target->Canvas(), 0.016f);
}
BENCHMARK(BM_OverviewFrameOnly)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
