// A busy map frame and hit testing over many features: a 1280 × 820 map at zoom 11.5 holding its 54
// streets tiles, 300 polygons (20 hatched), 200 cased and labelled roads, 1,000 pins and about 300
// label candidates, standing and panning; and FeatureAt over 10,000 features. Reports the median over
// repetitions.
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "GeneratedSource.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/maps/LineFeature.h"
#include "tirsane/maps/MapView.h"
#include "tirsane/maps/PointFeature.h"
#include "tirsane/maps/PolygonFeature.h"
#include "tirsane/maps/TileGrid.h"

namespace {

using namespace tirsane;
using namespace tirsane::maps;

constexpr float kWidth = 1280, kHeight = 820;

struct MapScene {
  MapScene() : Target(gfx::Surface::Create(static_cast<int>(kWidth), static_cast<int>(kHeight))) {
    Map->SetBounds(gfx::Rect::FromXYWH(0, 0, kWidth, kHeight));
    Map->SetCenter({26.12, -80.14});
    Map->SetZoom(11.5);
  }

  GeoPoint At(float x, float y) const { return Map->Unproject({x, y}); }

  void AddContent() {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> ux(0, kWidth), uy(0, kHeight);
    MapFeatures areas;
    // A 20 × 15 grid of blocks; every fifteenth held by two areas.
    for (int row = 0; row < 15; ++row) {
      for (int col = 0; col < 20; ++col) {
        const float x = col * 64.0f, y = row * 55.0f;
        auto block = std::make_shared<PolygonFeature>(
            "b" + std::to_string(row * 20 + col), "zip",
            std::vector<std::vector<GeoPoint>>{{At(x, y), At(x + 64, y), At(x + 64, y + 55), At(x, y + 55)}});
        block->SetLabel(std::to_string(33000 + row * 20 + col));
        if ((row * 20 + col) % 15 == 0) block->SetHolders({"north", "south"});
        areas.push_back(block);
      }
    }
    auto areaLayer = std::make_shared<PolygonLayer>("zips", std::make_shared<MapFeatureList>(areas));
    areaLayer->LabelMinZoom = 10;
    MapFeatures roads;
    for (int i = 0; i < 200; ++i) {
      const float x = ux(random), y = uy(random);
      std::vector<GeoPoint> points{At(x, y), At(x + 90, y + 20), At(x + 260, y + 40)};
      auto road = std::make_shared<LineFeature>("r" + std::to_string(i), "road", points);
      road->SetLabel("Road " + std::to_string(i % 40));
      roads.push_back(road);
    }
    auto roadLayer = std::make_shared<LineLayer>("roads", std::make_shared<MapFeatureList>(roads));
    roadLayer->Style.Casing = MapTone::AppBackground;
    roadLayer->Style.CasingWidth = 3;
    roadLayer->LabelMinZoom = 10;
    MapFeatures pins;
    for (int i = 0; i < 1000; ++i) {
      auto pin = std::make_shared<PointFeature>("p" + std::to_string(i), "yard", At(ux(random), uy(random)));
      pin->SetPin(static_cast<PinShape>(i % 5));
      pins.push_back(pin);
    }
    auto pinLayer = std::make_shared<PointLayer>("pins", std::make_shared<MapFeatureList>(pins));
    Map->Layers() = {areaLayer, roadLayer, pinLayer};
  }

  void Frame() {
    Map->Update(0.016f);
    Map->OnDraw(Target->Canvas());
    Target->PeekPixels();
  }

  std::shared_ptr<MapView> Map = std::make_shared<MapView>();
  std::unique_ptr<gfx::Surface> Target;
};

void BM_MapFrame(benchmark::State& state) {
  MapScene scene;
  scene.Map->SetTileSource(std::make_shared<bench::GeneratedSource>());
  scene.AddContent();
  // The generated source answers at once, so the first frame holds every tile of the view.
  // Past the fade-in, so the frames measured are a standing map's.
  for (int i = 0; i < 60; ++i) scene.Frame();
  for (auto _ : state) scene.Frame();
  state.counters["tiles"] =
      TileGrid::For({scene.Map->Bounds(), scene.Map->Zoom(), scene.Map->Center()}, 0, 19).Count();
  state.counters["labels"] = static_cast<double>(scene.Map->PlacedLabels().size());
  state.counters["hatched"] = static_cast<double>(scene.Map->HatchedFeatures().size());
}

// A panning map: every frame moves the view by a pixel, so no picture of the last frame is reusable.
void BM_MapPanFrame(benchmark::State& state) {
  MapScene scene;
  scene.Map->SetTileSource(std::make_shared<bench::GeneratedSource>());
  scene.AddContent();
  for (int i = 0; i < 60; ++i) scene.Frame();
  for (auto _ : state) {
    scene.Map->SetCenter(scene.At(kWidth / 2 + 1, kHeight / 2));
    scene.Frame();
  }
}

void BM_FeatureAt(benchmark::State& state) {
  MapScene scene;
  std::mt19937 random(11);
  // Nothing within 40 px of the left edge, where the probes go.
  std::uniform_real_distribution<float> ux(40, kWidth - 100), uy(0, kHeight - 20);
  MapFeatures pins, roads, areas;
  for (int i = 0; i < 4000; ++i)
    pins.push_back(
        std::make_shared<PointFeature>("p" + std::to_string(i), "yard", scene.At(ux(random), uy(random))));
  for (int i = 0; i < 3000; ++i) {
    const float x = ux(random), y = uy(random);
    roads.push_back(std::make_shared<LineFeature>(
        "r" + std::to_string(i), "road",
        std::vector<GeoPoint>{scene.At(x, y), scene.At(x + 40, y + 10), scene.At(x + 80, y)}));
  }
  for (int i = 0; i < 3000; ++i) {
    const float x = ux(random), y = uy(random);
    areas.push_back(std::make_shared<PolygonFeature>(
        "a" + std::to_string(i), "zip",
        std::vector<std::vector<GeoPoint>>{
            {scene.At(x, y), scene.At(x + 12, y), scene.At(x + 12, y + 12), scene.At(x, y + 12)}}));
  }
  scene.Map->Layers() = {std::make_shared<PolygonLayer>("areas", std::make_shared<MapFeatureList>(areas)),
                         std::make_shared<LineLayer>("roads", std::make_shared<MapFeatureList>(roads)),
                         std::make_shared<PointLayer>("pins", std::make_shared<MapFeatureList>(pins))};
  int i = 0;
  for (auto _ : state) {
    // A spot with nothing near it walks every feature of every layer.
    benchmark::DoNotOptimize(scene.Map->FeatureAt({static_cast<float>(i++ % 7), 1}));
  }
}

BENCHMARK(BM_MapFrame)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_MapPanFrame)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_FeatureAt)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
