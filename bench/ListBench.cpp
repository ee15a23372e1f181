// A virtualised list of 100,000 items in a 400×600 window, scrolled a little every frame the way a
// wheel or a thumb drag moves it. Each frame is a whole scene frame: update, layout (window search,
// slot placement, re-binding) and drawing. Run with --benchmark_repetitions to read the median.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "tirsane/data/ListView.h"
#include "tirsane/data/ListViewTestApi.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/scene/UiScene.h"

namespace {

using namespace tirsane;

struct ScrolledList {
  std::unique_ptr<gfx::Surface> Target = gfx::Surface::Create(400, 600);
  UiScene Scene;
  std::shared_ptr<ListView> List = std::make_shared<ListView>();
  float Offset = 0;

  ScrolledList() {
    for (int i = 0; i < 100000; ++i) List->Items().emplace_back(i);
    List->SetItemTemplate(ItemTemplate::Text([](const Item& item) -> std::optional<std::string> {
      return "Container QXRU " + std::to_string(1000000 + *item.As<int>());
    }));
    List->SetBounds(gfx::Rect::FromXYWH(0, 0, 400, 600));
    Scene.SetRoot(List);
    Scene.Render(Target->Canvas(), 0.016f);
    Scene.Render(Target->Canvas(), 0.016f);
  }

  // One frame after moving the offset by `step`, wrapping at the end of the list.
  void Frame(float step) {
    Offset += step;
    if (Offset > ListViewTestApi(*List).ScrollView()->MaxOffset()) Offset = 0;
    ListViewTestApi(*List).ScrollView()->SetScrollOffset(Offset);
    Scene.Render(Target->Canvas(), 0.016f);
  }
};

// 37 px a frame: the first visible row changes nearly every frame, so every slot is bound again.
void BM_ScrollFrame(benchmark::State& state) {
  ScrolledList list;
  for (auto _ : state) list.Frame(static_cast<float>(state.range(0)));
  state.SetLabel("step " + std::to_string(state.range(0)) + " px");
}
BENCHMARK(BM_ScrollFrame)->Arg(5)->Arg(37)->Arg(2000)->Unit(benchmark::kMillisecond);

// Layout alone: what virtualisation costs without drawing.
void BM_ScrollLayout(benchmark::State& state) {
  ScrolledList list;
  float offset = 0;
  for (auto _ : state) {
    offset += 37;
    if (offset > ListViewTestApi(*list.List).ScrollView()->MaxOffset()) offset = 0;
    ListViewTestApi(*list.List).ScrollView()->SetScrollOffset(offset);
    list.List->Layout();
  }
}
BENCHMARK(BM_ScrollLayout)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
