// The form reveal's per-frame work: the strips of a full wipe grid, one pixelating frame of a large
// form, and an animation view of 40 moving layers.
#include <benchmark/benchmark.h>

#include <memory>

#include "markup/animation/AnimationView.h"
#include "markup/loader/Form.h"
#include "tirsane/controls/Card.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/reveal/ContentWipe.h"

namespace {

using tirsane::gfx::Rect;
using tirsane::reveal::ContentWipe;
using tirsane::reveal::WipeDirection;
using tirsane::reveal::WipeStyle;

// The count is checked inside the loop, so a change to the grid reports an error instead of
// quietly timing a different amount of work. The bounds and the expected 960 belong together:
// change one and the other must be looked at again.
void BM_StripsOf960Cells(benchmark::State& state) {
  const Rect bounds{0, 0, 1000, 700};
  for (auto _ : state) {
    auto strips = ContentWipe::Strips(bounds, 0.999f, WipeStyle::Scatter, WipeDirection::Random, 42);
    if (strips.size() != 960) state.SkipWithError("the grid did not give 960 cells");
    benchmark::DoNotOptimize(strips.data());
  }
}
BENCHMARK(BM_StripsOf960Cells)->Unit(benchmark::kMicrosecond);

// Builds a padded stack of `count` cards with one line of text each. A card's bounds give only its
// height of 120, so the five used below take 5 × 120 = 600 of the form's 700.
std::shared_ptr<tirsane::UiElement> Cards(int count) {
  auto stack = std::make_shared<tirsane::StackPanel>();
  stack->SetPadding(16);
  for (int i = 0; i < count; ++i) {
    auto card = std::make_shared<tirsane::Card>();
    card->SetBounds(Rect::FromXYWH(0, 0, 0, 120));
    auto text = std::make_shared<tirsane::TextBlock>();
    text->SetText("Container " + std::to_string(i + 1) + " \u00b7 40' reefer \u00b7 Rotterdam RWG");
    card->AddChild(text);
    stack->AddChild(card);
  }
  return stack;
}

// Content, bounds and layout are settled before the loop, so an iteration is a clear and one draw
// at 0.5, halfway through the wipe. The surface is reused, and the clear keeps one frame's pixels
// from lying under the next.
void BM_PixelateFrameOfALargeForm(benchmark::State& state) {
  markup::Form form(42);
  form.SetContentWipeStyle(WipeStyle::Pixelate);
  form.SetContentWipeDirection(WipeDirection::InToOut);
  form.SetContent(Cards(5));
  form.SetBounds(Rect{0, 0, 1000, 700});
  form.Layout();
  auto surface = tirsane::gfx::Surface::Create(1000, 700);
  for (auto _ : state) {
    surface->Canvas().Clear();
    form.DrawContentWiped(surface->Canvas(), 0.5f);
    benchmark::DoNotOptimize(surface->PeekPixels().Data);
  }
}
BENCHMARK(BM_PixelateFrameOfALargeForm)->Unit(benchmark::kMillisecond);

// Gives one channel two keys, `from` at 0 and `to` at 2.
markup::AnimationTrack Ramp(const char* channel, float from, float to) {
  markup::AnimationTrack track;
  track.Channel = channel;
  track.Keys = {{0, from, 3}, {2, to, 3}};
  return track;
}

// The view moves on by a sixtieth before every draw, so the figure covers working out new track
// values as well as drawing them.
void BM_AnimationViewFrameOf40Layers(benchmark::State& state) {
  auto document = std::make_shared<markup::AnimationDocument>();
  for (int i = 0; i < 40; ++i) {
    markup::AnimationLayer layer;
    layer.Element = markup::MarkupNode{"Label", std::nullopt, {}, {}, {}};
    layer.Element->Properties.Set("text", base::JsonValue::String("Layer " + std::to_string(i)));
    // Five tracks on each of 40 layers make 200 to work out per frame. The y ramp sets the layers
    // 10 apart and moves each by 20: layer 3 goes from 30 to 50, and the last from 390 to 410,
    // within the view's height of 600.
    layer.Tracks = std::vector<markup::AnimationTrack>{
        Ramp("x", 0, 300), Ramp("y", 10.0f * i, 10.0f * i + 20), Ramp("opacity", 0.2f, 1),
        Ramp("rotation", 0, 30), Ramp("prop:FontSize", 11, 16)};
    document->Layers.push_back(std::move(layer));
  }
  markup::AnimationView view;
  view.SetDocument(document);
  view.SetBounds(Rect{0, 0, 800, 600});
  auto surface = tirsane::gfx::Surface::Create(800, 600);
  for (auto _ : state) {
    view.Update(1.0f / 60);
    view.Draw(surface->Canvas());
    benchmark::DoNotOptimize(surface->PeekPixels().Data);
  }
}
BENCHMARK(BM_AnimationViewFrameOf40Layers)->Unit(benchmark::kMillisecond);

}  // namespace
