// The postal-code picker over every code of a country: 40,000 rows (50 states × 40 cities × 20 codes, a
// tenth held by other zones) in an 800 × 600 picker. A search keystroke rebuilds, lays out and draws;
// a scroll frame moves the list by one wheel step and lays out and draws. Reports the median.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "tirsane/controls/SearchBox.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/maps/PostalCodePicker.h"

namespace {

using namespace tirsane;
using namespace tirsane::maps;

struct PickerScene {
  PickerScene() : Target(gfx::Surface::Create(800, 600)) {
    Picker->SetBounds(gfx::Rect::FromXYWH(0, 0, 800, 600));
    Picker->SetMaxListHeight(440);
    Picker->SetShowSelectedList(false);
    for (int s = 0; s < 50; ++s)
      for (int c = 0; c < 40; ++c)
        for (int z = 0; z < 20; ++z) {
          const int n = (s * 40 + c) * 20 + z;
          PostalCodeRow row{"State " + std::to_string(s),
                            "City " + std::to_string(s) + "-" + std::to_string(c), std::to_string(10000 + n)};
          row.County = "County " + std::to_string(c % 7);
          if (n % 10 == 0) row.HeldBy = "Zone " + std::to_string(n % 30);
          Picker->Rows().push_back(std::move(row));
        }
    Picker->SetCodes(std::vector<std::string>{"10000", "10001", "20005"});
    Frame();
  }

  void Frame() {
    Picker->Layout();
    Picker->Draw(Target->Canvas());
    Target->PeekPixels();
  }

  std::shared_ptr<PostalCodePicker> Picker = std::make_shared<PostalCodePicker>();
  std::unique_ptr<gfx::Surface> Target;
};

void BM_PostalSearch(benchmark::State& state) {
  PickerScene scene;
  const char* queries[] = {"1", "12", "city 3", ""};
  size_t next = 0;
  for (auto _ : state) {
    scene.Picker->Search()->SetText(queries[next++ % 4]);
    scene.Frame();
  }
  state.counters["lines"] = static_cast<double>(scene.Picker->VisibleRows().size());
}

void BM_PostalScrollFrame(benchmark::State& state) {
  PickerScene scene;
  auto& scroller = *scene.Picker->ListScroller();
  float offset = 0;
  for (auto _ : state) {
    offset = offset > 100000 ? 0 : offset + 40;
    scroller.SetScrollOffset(offset);
    scene.Frame();
  }
  state.counters["lines"] = static_cast<double>(scene.Picker->VisibleRows().size());
}

}  // namespace

BENCHMARK(BM_PostalSearch)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_PostalScrollFrame)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
