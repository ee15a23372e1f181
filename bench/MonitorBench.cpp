// Monitor's two working pages: what a frame costs once the install's answer arrives (the page rebuilt
// from it, laid out and drawn), at the sizes the module's walk uses.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Task.h"
#include "modules/monitor/contracts/FaultCounts.h"
#include "modules/monitor/contracts/FaultGroup.h"
#include "modules/monitor/screens/FaultsPage.h"
#include "modules/monitor/screens/OverviewSurface.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiScene.h"

namespace {

using namespace modules::monitor;

FaultCounts WeekOfFiftyApps() {
  FaultCounts counts;
  counts.Open = LevelCounts{.Critical = 14, .Error = 120, .Warning = 890};
  counts.NewSince = 1234;
  counts.ArrivingSince = 17;
  counts.AwaitingAcknowledgement = 301;
  std::vector<std::optional<AppFaultCounts>> apps;
  for (int i = 0; i < 50; ++i) {
    AppFaultCounts app;
    app.App = "app-" + std::to_string(i);
    app.Open = LevelCounts{.Critical = i % 3, .Error = i % 7, .Warning = i % 11};
    apps.emplace_back(app);
  }
  counts.ByApp = base::wire::MakeList(std::move(apps));
  std::vector<std::optional<DayFaultCounts>> days;
  for (int i = 0; i < 7; ++i) {
    DayFaultCounts day;
    day.Day = base::DateOnly(2025, 3, 8 + i);
    day.New = LevelCounts{.Critical = i % 3, .Error = 2 * i, .Warning = 10 - i};
    days.emplace_back(day);
  }
  counts.NewByDay = base::wire::MakeList(std::move(days));
  return counts;
}

FaultGroupList Groups(int count) {
  std::vector<std::optional<FaultGroup>> groups;
  const auto first = *base::DateTimeOffset::TryParseIso("2025-03-14T08:00:00+00:00");
  for (int i = 0; i < count; ++i) {
    FaultGroup group;
    group.Fingerprint = "System.InvalidOperationException | at Billing.Run" + std::to_string(i);
    group.Origin.App = i % 2 ? "gate" : "billing";
    group.Origin.Module = "Invoices";
    group.Level = static_cast<FaultLevel>(i % 3);
    group.Type = "System.InvalidOperationException";
    group.Message = "The invoice run stopped at batch " + std::to_string(i);
    group.Count = 37 * (i + 1);
    group.FirstSeen = first;
    group.LastSeen = first.AddMinutes(i);
    group.Acknowledged = i % 4 == 1;
    groups.emplace_back(group);
  }
  return base::wire::MakeList(std::move(groups));
}

FaultGroupList HundredGroups() {
  return Groups(100);
}

// A page in a scene of its own at the given size, drawn once so that its first frame is paid.
struct Stage {
  Stage(std::shared_ptr<tirsane::UiElement> page, int width, int height)
      : surface(tirsane::gfx::Surface::Create(width, height)) {
    scene.SetRoot(page);
    tirsane::UiElement::Place(
        *page, tirsane::gfx::Rect::FromXYWH(0, 0, static_cast<float>(width), static_cast<float>(height)));
  }
  void Render() { scene.Render(surface->Canvas(), 0); }

  tirsane::UiScene scene;
  std::unique_ptr<tirsane::gfx::Surface> surface;
};

void BM_OverviewShowLayoutRender(benchmark::State& state) {
  auto overview = std::make_shared<OverviewSurface>();
  Stage stage(overview, 1100, 820);
  const FaultCounts counts = WeekOfFiftyApps();
  stage.Render();
  for (auto _ : state) {
    overview->Show(counts);
    overview->Layout();
    stage.Render();
  }
}
BENCHMARK(BM_OverviewShowLayoutRender)->Unit(benchmark::kMillisecond);

void BM_FaultsShowSelectedRender(benchmark::State& state) {
  auto page = std::make_shared<FaultsPage>();
  Stage stage(page, 1231, 820);
  const FaultGroupList groups = HundredGroups();
  page->Show(groups);
  page->Groups()->SetSelectedItem(page->Groups()->Items()[3]);
  stage.Render();
  for (auto _ : state) {
    // The selected group survives the new answer, as when the install answers a reload.
    page->Show(groups);
    stage.Render();
  }
}
BENCHMARK(BM_FaultsShowSelectedRender)->Unit(benchmark::kMillisecond);

// The frame an answer of 1,000 and 100,000 groups lands in, as the module lands it: the items made on
// the pool (not timed), then shown and drawn; what is drawn is a screenful either way, so the larger
// should cost at most four times the smaller.
void BM_FaultsLanding(benchmark::State& state) {
  auto page = std::make_shared<FaultsPage>();
  Stage stage(page, 1231, 820);
  const FaultGroupList groups = Groups(static_cast<int>(state.range(0)));
  page->Show(groups);
  stage.Render();
  for (auto _ : state) {
    state.PauseTiming();
    FaultsPage::Prepared prepared;
    {
      base::Task<FaultsPage::Prepared> preparing = base::Run(
          [&groups, filter = page->CurrentFilter()] { return FaultsPage::Prepare(groups, filter); });
      prepared = preparing.Result();
    }
    state.ResumeTiming();
    page->ShowPrepared(std::move(prepared));
    stage.Render();
  }
}
BENCHMARK(BM_FaultsLanding)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
