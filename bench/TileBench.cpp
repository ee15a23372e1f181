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

void BM_TileFrame(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  const double zoom = static_cast<double>(state.range(2)) / 10;
  auto surface = gfx::Surface::Create(width, height);
  RasterTileLayer layer;
  layer.SetSource(std::make_shared<GeneratedSource>());
  layer.SetStyle(RasterTileStyle::Streets);
  const MapViewport view{gfx::Rect::FromXYWH(0, 0, static_cast<float>(width), static_cast<float>(height)),
                         zoom,
                         {26.12, -80.14}};
  // The first frame loads and the second scales the kept copies: what a standing map repeats is the third.
  for (int frame = 0; frame < 2; ++frame) {
    layer.Update(0.016f);
    layer.Draw(view, surface->Canvas());
  }
  for (auto _ : state) {
    surface->Canvas().Clear(gfx::Color(0xFFF4F1EA));
    layer.Update(0.016f);
    layer.Draw(view, surface->Canvas());
    surface->PeekPixels();
  }
  state.counters["tiles"] = TileGrid::For(view, 0, 19).Count();
}

// While the zoom moves every frame, no scaled copy is kept: each tile is scaled as it is drawn.
void BM_TileFrameZooming(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  const double zoom = static_cast<double>(state.range(2)) / 10;
  auto surface = gfx::Surface::Create(width, height);
  RasterTileLayer layer;
  layer.SetSource(std::make_shared<GeneratedSource>());
  layer.SetStyle(RasterTileStyle::Streets);
  MapViewport view{gfx::Rect::FromXYWH(0, 0, static_cast<float>(width), static_cast<float>(height)),
                   zoom,
                   {26.12, -80.14}};
  layer.Draw(view, surface->Canvas());
  int frame = 0;
  for (auto _ : state) {
    view.Zoom = zoom + (++frame % 2 == 0 ? 0.0 : 0.001);
    surface->Canvas().Clear(gfx::Color(0xFFF4F1EA));
    layer.Update(0.016f);
    layer.Draw(view, surface->Canvas());
    surface->PeekPixels();
  }
  state.counters["tiles"] = TileGrid::For(view, 0, 19).Count();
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
