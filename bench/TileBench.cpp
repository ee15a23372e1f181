// Frames of a raster tile layer holding every visible tile, as a map shows them while it stands still:
// a 1280 × 820 and a 2560 × 1440 view at zooms 10.5 (tiles of 362 px) and 11.5 (tiles of 181 px), in
// the streets style (filtered, alpha 153). Reports the median frame over repetitions.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "tirsane/gfx/Image.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/maps/RasterTileLayer.h"
#include "tirsane/maps/TileGrid.h"

namespace {

using namespace tirsane;
using namespace tirsane::maps;

// Answers at once with a generated tile, so the first frame holds everything it shows.
class GeneratedSource : public ITileSource {
 public:
  std::string Id() const override { return "generated"; }
  std::optional<std::string> Attribution() const override { return std::nullopt; }
  int MinZoom() const override { return 0; }
  int MaxZoom() const override { return 19; }
  int MaxConcurrentFetches() const override { return 12; }
  base::Task<std::optional<TileBytes>> FetchAsync(TileCoord tile, base::CancellationToken) override {
    std::vector<uint32_t> pixels(256 * 256);
    for (int y = 0; y < 256; ++y)
      for (int x = 0; x < 256; ++x)
        pixels[y * 256 + x] = 0xFF000000u | static_cast<uint32_t>(((x ^ y) + tile.X * 40) & 0xFF) << 16 |
                              static_cast<uint32_t>((y + tile.Y * 60) & 0xFF) << 8 |
                              static_cast<uint32_t>(x & 0xFF);
    auto png = gfx::Image::FromPixels(256, 256, pixels)->EncodePng();
    return base::FromResult<std::optional<TileBytes>>(TileBytes(png.begin(), png.end()));
  }
};

// A layer over a view of the benchmark's size and zoom, in the streets style, with the view's tiles
// loaded; `Frame` draws the next frame.
struct Scene {
  explicit Scene(const benchmark::State& state)
      : Target(gfx::Surface::Create(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)))),
        View{
            gfx::Rect::FromXYWH(0, 0, static_cast<float>(state.range(0)), static_cast<float>(state.range(1))),
            static_cast<double>(state.range(2)) / 10,
            {26.12, -80.14}} {
    Layer.SetSource(std::make_shared<GeneratedSource>());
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

// While the zoom moves every frame, no scaled copy is kept: each tile is scaled as it is drawn.
void BM_TileFrameZooming(benchmark::State& state) {
  Scene scene(state);
  const double zoom = scene.View.Zoom;
  int frame = 0;
  for (auto _ : state) {
    scene.View.Zoom = zoom + (++frame % 2 == 0 ? 0.0 : 0.001);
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
