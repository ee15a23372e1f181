// Data Factory's Home page with 10, 1,000 and 10,000 alerts firing, at 1280 × 820:
// - the landing: a refresh's snapshot shown, laid out and drawn in one frame; target under 100 ms at any
//   count (a frame of a screenful of bars);
// - a wheel frame: the alerts list scrolled by one notch (40 px) and drawn; target under 16 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "modules/datafactory/DataFactoryFakes.h"
#include "modules/datafactory/screens/HomePage.h"
#include "modules/datafactory/services/AlertService.h"
#include "modules/datafactory/services/HomeService.h"
#include "modules/datafactory/services/MonitoringService.h"
#include "modules/datafactory/services/TriggerService.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/scene/UiScene.h"

namespace {

using namespace modules::datafactory;
namespace fakes = modules::datafactory::testing;

struct Home {
  explicit Home(int alerts) : surface(tirsane::gfx::Surface::Create(1280, 820)) {
    auto log = fakes::NewLog();
    auto monitoring = std::make_shared<fakes::FakeMonitoringStore>(log);
    auto store = std::make_shared<fakes::FakeAlertStore>(log);
    std::vector<Alert> firing;
    for (int n = 0; n < alerts; ++n)
      firing.push_back(
          {.Id = "alert-" + std::to_string(n),
           .Severity = n % 3 ? AlertSeverity::Error : AlertSeverity::Warning,
           .Title = "yard-moves-hourly failed " + std::to_string(n) + " times",
           .Why = "The partner's SFTP server refused the connection; the run retried and stopped.",
           .Target = "yard-moves-hourly"});
    store->alerts = base::wire::MakeList(std::move(firing));
    auto home = std::make_shared<HomeService>(
        std::make_shared<MonitoringService>(monitoring, store),
        std::make_shared<TriggerService>(std::make_shared<fakes::FakeTriggerStore>(log),
                                         std::make_shared<fakes::FakeTriggerCommands>(log), nullptr),
        std::make_shared<AlertService>(store, std::make_shared<fakes::FakeAlertCommands>(log)));
    page = std::make_shared<HomePage>(home);
    page->SetCollapseWidth(1280);
    scene.SetRoot(page);
    tirsane::UiElement::Place(*page, tirsane::gfx::Rect::FromXYWH(0, 0, 1280, 820));
  }
  void Refresh() {
    base::Task<> refresh = page->RefreshAsync(3, 5);
    refresh.Wait();
  }
  void Render() { scene.Render(surface->Canvas(), 0.016f); }

  std::shared_ptr<HomePage> page;
  tirsane::UiScene scene;
  std::unique_ptr<tirsane::gfx::Surface> surface;
};

void BM_DataFactoryHomeLanding(benchmark::State& state) {
  Home home(static_cast<int>(state.range(0)));
  home.Refresh();
  home.Render();
  for (auto _ : state) {
    home.Refresh();
    home.Render();
  }
}
BENCHMARK(BM_DataFactoryHomeLanding)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_DataFactoryHomeWheelFrame(benchmark::State& state) {
  Home home(static_cast<int>(state.range(0)));
  home.Refresh();
  home.Render();
  home.Render();
  double offset = 0;
  for (auto _ : state) {
    // A notch down each frame, back to the top after 500.
    offset = offset >= 20000 ? 0 : offset + 40;
    home.page->AttentionScroll()->SetScrollOffset(offset);
    home.Render();
  }
}
BENCHMARK(BM_DataFactoryHomeWheelFrame)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
