// A busy 1280×820 frame drawn into a raster surface: 300 text runs, 200 rounded rectangles and 50 icons
// from SVG path data parsed once. Compares frames with the shaped-run cache against shaping every run.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/Image.h"
#include "tirsane/gfx/ShapedRunCache.h"
#include "tirsane/gfx/Surface.h"

namespace {

using namespace tirsane::gfx;

const char* const kIconData[] = {
    "M7.03 13.9L3.56 10a.75.75 0 0 0-1.12 1l4 4.5c.29.32.79.34 1.09.03l10.5-10.5a.75.75 0 0 "
    "0-1.06-1.06l-9.94 "
    "9.94Z",
    "M4.09 4.22l.06-.07a.5.5 0 0 1 .63-.06l.07.06L10 9.29l5.15-5.14a.5.5 0 0 1 .63-.06l.07.06c.18.17.2.44.06."
    "63l-.06.07L10.71 10l5.14 5.15c.18.17.2.44.06.63l-.06.07a.5.5 0 0 1-.63.06l-.07-.06L10 10.71l-5.15 "
    "5.14a.5.5 "
    "0 0 1-.63.06l-.07-.06a.5.5 0 0 1-.06-.63l.06-.07L9.29 10 4.15 4.85a.5.5 0 0 1-.06-.63l.06-.07-.06.07Z",
    "M8.5 3a5.5 5.5 0 0 1 4.23 9.02l4.12 4.13a.5.5 0 0 1-.63.76l-.07-.06-4.13-4.12A5.5 5.5 0 1 1 8.5 3Zm0 "
    "1a4.5 "
    "4.5 0 1 0 0 9 4.5 4.5 0 0 0 0-9Z",
    "M10 2a8 8 0 1 1 0 16 8 8 0 0 1 0-16Zm0 1a7 7 0 1 0 0 14 7 7 0 0 0 0-14Zm0 10.5a.75.75 0 1 1 0 1.5.75.75 "
    "0 0 1 "
    "0-1.5ZM10 6a.5.5 0 0 1 .5.41V11.59a.5.5 0 0 1-1 .09V6.5c0-.28.22-.5.5-.5Z",
};

struct Frame {
  std::unique_ptr<Surface> Target = Surface::Create(1280, 820);
  std::vector<std::string> Texts;
  std::vector<Path> Icons;
  Font Body{Typeface::Default(), 13};
  Font Caption{Typeface::Default(), 12};

  Frame() {
    Body.SetSubpixel(true);
    Caption.SetSubpixel(true);
    // What a busy screen shows: identifiers, place pairs, short sentences; every run distinct.
    for (int i = 0; i < 300; ++i) {
      std::string n = std::to_string(4000000 + i * 7919);
      switch (i % 3) {
        case 0:
          Texts.push_back("MSCU" + n);
          break;
        case 1:
          Texts.push_back("Rotterdam → Duisburg " + std::to_string(i));
          break;
        default:
          Texts.push_back("Container MSCU" + n + " · gate out " + std::to_string(i % 24) + ":30");
          break;
      }
    }
    for (int i = 0; i < 50; ++i) Icons.push_back(Path::FromSvgPathData(kIconData[i % 4]));
  }

  void Draw() {
    Canvas& c = Target->Canvas();
    c.Clear(0xFF1E1F22);
    Paint fill;
    fill.IsAntialias = true;
    Paint border = fill;
    border.Style = PaintStyle::Stroke;
    border.StrokeWidth = 1;
    border.Color = 0xFF43464C;
    for (int i = 0; i < 200; ++i) {
      Rect r = Rect::FromXYWH(static_cast<float>((i % 10) * 126 + 8), static_cast<float>((i / 10) * 40 + 6),
                              118, 32);
      fill.Color = i % 3 ? 0xFF2B2D31 : 0xFF3A3D42;
      c.DrawRoundRect(r, 6, 6, fill);
      if (i % 2) c.DrawRoundRect(r.Inflate(-0.5f, -0.5f), 6, 6, border);
    }
    Paint text;
    text.IsAntialias = true;
    text.Color = 0xFFFFFFFF;
    for (int i = 0; i < 300; ++i) {
      float x = static_cast<float>((i % 3) * 420 + 12) + 0.3f * static_cast<float>(i % 4);
      float y = static_cast<float>((i / 3) * 8 + 14);
      c.DrawText(Texts[i], x, y, i % 2 ? Body : Caption, text);
    }
    Paint icon;
    icon.IsAntialias = true;
    icon.Color = 0xFF7BA5F5;
    for (int i = 0; i < 50; ++i) {
      c.Save();
      c.Translate(static_cast<float>((i % 25) * 50 + 10), static_cast<float>(760 + (i / 25) * 28));
      c.Scale(20.0f / 20.0f);
      c.DrawPath(Icons[i], icon);
      c.Restore();
    }
    Target->PeekPixels();  // flush, as the upload would
  }
};

void BM_BusyFrame(benchmark::State& state) {
  bool cached = state.range(0) != 0;
  auto& cache = ShapedRunCache::Shared();
  cache.Clear();
  cache.SetCapacity(cached ? 4096 : 0);
  Frame frame;
  frame.Draw();  // first frame warms the glyph cache and, when on, the run cache
  for (auto _ : state) frame.Draw();
  cache.SetCapacity(4096);
  state.SetLabel(cached ? "shaped-run cache on" : "shaped-run cache off");
}

BENCHMARK(BM_BusyFrame)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The busy frame written as PNG at a zlib level (-1: the default encoder's), what the screen walk pays per
// screen; the bytes written are reported beside the time.
void BM_EncodePng(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  Frame frame;
  frame.Draw();
  auto image = frame.Target->Snapshot();
  std::size_t bytes = 0;
  for (auto _ : state) {
    auto png = level < 0 ? image->EncodePng() : image->EncodePng(level);
    bytes = png.size();
    benchmark::DoNotOptimize(png.data());
  }
  state.counters["KB"] = static_cast<double>(bytes) / 1024;
}

BENCHMARK(BM_EncodePng)
    ->Arg(-1)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(6)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
