// The toolkit's pickers over a list a user stores: a menu and a combo box's drop-down with 100 and
// 100,000 options in an 800×600 window. "Open" is the popup made, opened and drawn in its first frame;
// "Wheel" is one frame after a turn of the wheel over the open popup. Run with --benchmark_repetitions
// to read the median.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/MenuPopup.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/Panel.h"
#include "tirsane/scene/UiScene.h"

namespace {

using namespace tirsane;

// The scene that each benchmark here builds afresh, so no popup carries over from one run to the
// next. Root fills the whole surface and holds the anchor or box that a popup opens from.
struct Window {
  std::unique_ptr<gfx::Surface> Target = gfx::Surface::Create(800, 600);
  UiScene Scene;
  std::shared_ptr<Panel> Root = std::make_shared<Panel>();

  Window() {
    Root->SetBounds(gfx::Rect::FromXYWH(0, 0, 800, 600));
    Scene.SetRoot(Root);
  }
  void Frame() { Scene.Render(Target->Canvas(), 0.016f); }
  // Needs an open popup, because back() on an empty list is undefined. The wheel turns over the
  // middle of the last popup in the list, and the frame that shows the result is part of the cost.
  void Wheel() {
    const gfx::Rect b = Scene.Popups().back().Element->Bounds();
    Scene.PointerScroll({b.MidX(), b.MidY()}, -3, 0, KeyModifiers::None);
    Frame();
  }
};

MenuItemList Entries(std::int64_t count) {
  MenuItemList items;
  items.reserve(static_cast<std::size_t>(count));
  for (std::int64_t i = 0; i < count; ++i)
    items.push_back(std::make_shared<MenuItem>("Project " + std::to_string(i)));
  return items;
}

// Opening and the first frame are timed together, so work the popup leaves until it is drawn is
// counted too.
void OpenMenu(Window& w, const std::shared_ptr<Panel>& anchor, const MenuItemList& items) {
  MenuPopup::OpenBelow(*anchor, items, 12.5f, [] {});
  w.Frame();
}

void BM_MenuOpen(benchmark::State& state) {
  Window w;
  auto anchor = std::make_shared<Panel>();
  anchor->SetBounds(gfx::Rect::FromXYWH(100, 120, 120, 28));
  w.Root->AddChild(anchor);
  w.Frame();
  // Made once, outside the loop, so the timing leaves out creating the entries; BM_MenuSourceOpen
  // has no such list.
  const MenuItemList items = Entries(state.range(0));
  for (auto _ : state) {
    OpenMenu(w, anchor, items);
    // Closing and the frame after it are not timed; they return the scene to no open popups before
    // the next opening.
    state.PauseTiming();
    w.Scene.CloseAllPopups();
    w.Frame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MenuOpen)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_MenuWheel(benchmark::State& state) {
  Window w;
  auto anchor = std::make_shared<Panel>();
  anchor->SetBounds(gfx::Rect::FromXYWH(100, 120, 120, 28));
  w.Root->AddChild(anchor);
  w.Frame();
  OpenMenu(w, anchor, Entries(state.range(0)));
  for (auto _ : state) w.Wheel();
}
BENCHMARK(BM_MenuWheel)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same menu over a source: only the entries of the rows built are made.
void BM_MenuSourceOpen(benchmark::State& state) {
  Window w;
  auto anchor = std::make_shared<Panel>();
  anchor->SetBounds(gfx::Rect::FromXYWH(100, 120, 120, 28));
  w.Root->AddChild(anchor);
  w.Frame();
  for (auto _ : state) {
    // Built anew in each iteration because the popup takes it by move. ItemAt makes an entry from
    // its index alone, so index 5 gives "Project 5" whatever the count.
    MenuItemSource source;
    source.Count = static_cast<std::size_t>(state.range(0));
    source.ItemAt = [](std::size_t i) { return std::make_shared<MenuItem>("Project " + std::to_string(i)); };
    w.Scene.OpenPopup(std::make_shared<MenuPopup>(std::move(source), MenuPlacement::BelowLeft, anchor,
                                                  gfx::Point{}, 12.5f));
    w.Frame();
    state.PauseTiming();
    w.Scene.CloseAllPopups();
    w.Frame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MenuSourceOpen)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);

// The options are filled in and the closed box is drawn once before returning, so callers time
// neither.
std::shared_ptr<ComboBox> Box(Window& w, std::int64_t count) {
  auto box = std::make_shared<ComboBox>();
  box->SetBounds(gfx::Rect::FromXYWH(100, 120, 240, 28));
  for (std::int64_t i = 0; i < count; ++i) box->Items().push_back("Agent " + std::to_string(i));
  w.Root->AddChild(box);
  w.Frame();
  return box;
}

// Opens the drop-down through pointer input, as a user would, so BM_ComboOpen also times the
// routing of the events. For the box made above, the click lands at (220, 134).
void ClickBox(Window& w, ComboBox& box) {
  const gfx::Rect b = box.Bounds();
  w.Scene.PointerMove({b.MidX(), b.MidY()});
  w.Scene.PointerDown({{b.MidX(), b.MidY()}, PointerButton::Left, KeyModifiers::None});
  w.Scene.PointerUp({{b.MidX(), b.MidY()}, PointerButton::Left, KeyModifiers::None});
  w.Frame();
}

void BM_ComboOpen(benchmark::State& state) {
  Window w;
  auto box = Box(w, state.range(0));
  for (auto _ : state) {
    ClickBox(w, *box);
    state.PauseTiming();
    w.Scene.CloseAllPopups();
    w.Frame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ComboOpen)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ComboWheel(benchmark::State& state) {
  Window w;
  auto box = Box(w, state.range(0));
  // Opened once before the loop, since Wheel reads the last open popup.
  ClickBox(w, *box);
  for (auto _ : state) w.Wheel();
}
BENCHMARK(BM_ComboWheel)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

// Defines main, so this file must be linked into a program that has no other.
BENCHMARK_MAIN();
