// Frames of a raster tile layer holding every visible tile, as a map shows them while it stands still:
// a 1280 × 820 and a 2560 × 1440 view at zooms 10.5 (tiles of 362 px) and 11.5 (tiles of 181 px), in
// the streets style (filtered, alpha 153). Reports the median frame over repetitions.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "GeneratedSource.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/maps/RasterTileLayer.h"
#include "tirsane/maps/TileGrid.h"

namespace {

using namespace tirsane;
using namespace tirsane::maps;

// A layer over a view of the benchmark's size and zoom, in the streets style, with the view's tiles
// loaded; `Frame` draws the next frame.
struct Scene {
  explicit Scene(const benchmark::State& state)
      : Target(gfx::Surface::Create(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)))),
        View{
            gfx::Rect::FromXYWH(0, 0, static_cast<float>(state.range(0)), static_cast<float>(state.range(1))),
            static_cast<double>(state.range(2)) / 10,
            {26.12, -80.14}} {
    Layer.SetSource(std::make_shared<bench::GeneratedSource>());
    Layer.SetStyle(RasterTileStyle::Streets);
    Frame();
  }
  void Frame() {
    Target->Canvas().Clear(gfx::Color(0xFFF4F1EA));
    Layer.Update(0.016f);
    Layer.Draw(View, Target->Canvas());
    Target->PeekPixels();
  }

  std::unique_ptr<gfx::Surface> Target;
  MapViewport View;
  RasterTileLayer Layer;
};

void BM_TileFrame(benchmark::State& state) {
  Scene scene(state);
  // The second frame scales the kept copies: what a standing map repeats is the third.
  scene.Frame();
  for (auto _ : state) scene.Frame();
  state.counters["tiles"] = TileGrid::For(scene.View, 0, 19).Count();
}

// While the zoom moves every frame, no scaled copy is kept: each tile is scaled as it is drawn. The zoom
// sweeps a hundredth of a level on the standing frame's side of the half level, a step a frame, as a
// pinch does: the tile level stays the standing one's (half levels round to even, so 10.5 draws level
// 10 and 11.5 level 12).
void BM_TileFrameZooming(benchmark::State& state) {
  Scene scene(state);
  const double zoom = scene.View.Zoom;
  const bool roundsDown = TileGrid::TileZoomFor(zoom, 0, 19) < zoom;
  const double start = roundsDown ? zoom - 0.015 : zoom + 0.005;
  int frame = 0;
  for (auto _ : state) {
    scene.View.Zoom = start + 0.0001 * (++frame % 100);
    scene.Frame();
  }
  state.counters["tiles"] = TileGrid::For(scene.View, 0, 19).Count();
}

void Sizes(benchmark::internal::Benchmark* bench) {
  for (int zoom : {105, 115}) {
    bench->Args({1280, 820, zoom});
    bench->Args({2560, 1440, zoom});
  }
  bench->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_TileFrame)->Apply(Sizes);
BENCHMARK(BM_TileFrameZooming)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
