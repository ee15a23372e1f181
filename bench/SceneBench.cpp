// A 1280×820 page of 2,000 elements laid out and drawn by a scene: a grid of cards, each a stack of
// rows, under a scroll view beside a split pane. Reports layout alone and the whole frame, and what one
// change of an element drawn by the scene costs with its thread check, and the check alone. Each scene
// has a frame dispatcher, as the window gives it: with one the scene tells its elements the thread it
// draws on, so every check compares threads rather than finding none set.
#include <benchmark/benchmark.h>

#include <memory>

#include "tirsane/gfx/Surface.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/layout/SplitPane.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/layout/WrapPanel.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Theme.h"

namespace {

using namespace tirsane;

void AsTheWindowDoes(UiScene& scene) {
  scene.SetDispatcher(std::make_shared<FrameDispatcher>());
}

int Count(const UiElement& e) {
  int n = 1;
  for (const auto& child : e.Children()) n += Count(*child);
  return n;
}

std::shared_ptr<Panel> Row(float height, gfx::Color colour) {
  auto row = std::make_shared<Panel>();
  row->SetBounds(gfx::Rect::FromXYWH(0, 0, 0, height));
  row->SetBackground(colour);
  return row;
}

struct Page {
  std::shared_ptr<SplitPane> Root = std::make_shared<SplitPane>();
  int Elements = 0;

  Page() {
    const auto& colors = Theme::Current()->Colors;
    // Left: a wrap panel of chips. Right: a scroll view over a grid of cards.
    auto chips = std::make_shared<WrapPanel>();
    chips->SetPadding(8);
    for (int i = 0; i < 120; ++i) {
      auto chip = Row(24, colors.SurfaceHover);
      chip->SetBounds(gfx::Rect::FromXYWH(0, 0, 40 + (i % 5) * 12, 24));
      chip->SetCornerRadius(6);
      chips->AddChild(chip);
    }
    auto grid = std::make_shared<Grid>();
    grid->SetColumns({GridLength::Star(1), GridLength::Star(1), GridLength::Star(1), GridLength::Star(1)});
    grid->SetPadding(12);
    grid->SetAutoSize(true);
    std::vector<GridLength> rows;
    int cards = 0;
    // Each card: a stack of 7 rows, one of them a nested stack of 3 = 12 elements.
    while (Count(*grid) + 12 <= 2000 - 1 - Count(*chips) - 2) {
      auto card = std::make_shared<StackPanel>();
      card->SetPadding(8);
      card->SetSpacing(4);
      card->SetBackground(colors.Surface);
      card->SetCornerRadius(8);
      for (int r = 0; r < 6; ++r) card->AddChild(Row(14, r == 0 ? colors.Accent : colors.Border));
      auto inner = std::make_shared<StackPanel>();
      inner->SetOrientation(Orientation::Horizontal);
      inner->SetBounds(gfx::Rect::FromXYWH(0, 0, 0, 20));
      inner->SetStretchCross(true);
      for (int c = 0; c < 3; ++c) {
        auto cell = Row(20, colors.SurfacePressed);
        cell->SetBounds(gfx::Rect::FromXYWH(0, 0, 50, 20));
        inner->AddChild(cell);
      }
      card->AddChild(inner);
      card->SetBounds(gfx::Rect::FromXYWH(0, 0, 0, 160));
      grid->Add(card, cards / 4, cards % 4);
      if (cards % 4 == 0) rows.push_back({160, GridUnitType::Pixel});
      ++cards;
    }
    grid->SetRows(rows);
    auto scroll = std::make_shared<ScrollView>();
    scroll->SetContent(grid);
    Root->SetFirst(chips);
    Root->SetSecond(scroll);
    Root->SetFraction(0.3f);
    Root->SetBounds(gfx::Rect::FromXYWH(0, 0, 1280, 820));
    Elements = Count(*Root);
  }
};

void LayoutOnly(benchmark::State& state) {
  Page page;
  UiScene scene;
  AsTheWindowDoes(scene);
  scene.SetRoot(page.Root);
  auto surface = gfx::Surface::Create(1280, 820);
  scene.Render(surface->Canvas(), 0.016f);
  for (auto _ : state) page.Root->Layout();
  state.counters["elements"] = page.Elements;
}
BENCHMARK(LayoutOnly)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void WholeFrame(benchmark::State& state) {
  Page page;
  UiScene scene;
  AsTheWindowDoes(scene);
  scene.SetRoot(page.Root);
  auto surface = gfx::Surface::Create(1280, 820);
  scene.Render(surface->Canvas(), 0.016f);
  for (auto _ : state) scene.Render(surface->Canvas(), 0.016f);
  state.counters["elements"] = page.Elements;
}
BENCHMARK(WholeFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// An element whose one member is the thread check, as every member that can write an element begins;
// not inlined, so the loop pays what a call of a member pays.
class Checked : public Panel {
 public:
  [[gnu::noinline]] void Touch() { CheckDrawThread(); }
};

void ChangeOnTheFrame(benchmark::State& state) {
  Page page;
  UiScene scene;
  AsTheWindowDoes(scene);
  scene.SetRoot(page.Root);
  auto surface = gfx::Surface::Create(1280, 820);
  scene.Render(surface->Canvas(), 0.016f);
  // A chip of the wrap panel: a plain panel in the scene's tree.
  auto& panel = static_cast<Panel&>(*page.Root->First()->Children().front());
  float radius = 0;
  for (auto _ : state) {
    panel.SetCornerRadius(radius);
    radius = radius == 0 ? 1 : 0;
    benchmark::ClobberMemory();
  }
}
BENCHMARK(ChangeOnTheFrame)->Repetitions(5)->ReportAggregatesOnly(true);

void ThreadCheckAlone(benchmark::State& state) {
  auto checked = std::make_shared<Checked>();
  UiScene scene;
  AsTheWindowDoes(scene);
  scene.SetRoot(checked);
  auto surface = gfx::Surface::Create(64, 64);
  scene.Render(surface->Canvas(), 0.016f);
  for (auto _ : state) {
    checked->Touch();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(ThreadCheckAlone)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
