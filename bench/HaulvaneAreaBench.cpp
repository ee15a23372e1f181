// The geography screens of the haulage module, part of haulvane_bench: the census-place source turning a
// full view's 2,500 places into map features (it runs on every pan past zoom 8; target under 10 ms), and
// the cities page's Show of 5,000 places followed by one layout and draw of the page (target under 15 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "markup/catalog/MarkupCatalog.h"
#include "modules/haulvane/contracts/areas/CityView.h"
#include "modules/haulvane/contracts/ports/IServiceAreaCities.h"
#include "modules/haulvane/screens/area/CitiesPage.h"
#include "modules/haulvane/screens/area/WorldCityFeatures.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiScene.h"

namespace {

using namespace modules::haulvane;

// Lays the places on a grid of 0.02 degrees, 50 to a column from latitude 32 to 32.98, each
// further column one step east. Place 2,499 lies at 32.98, -96.02, so the first 2,500 fall inside
// the one-degree view used below. The fields set on only some places give the screens both filled
// and blank values.
ServiceAreaCity AreaBenchCity(int i) {
  ServiceAreaCity city;
  city.PlaceGeoid = std::to_string(4800000 + i);
  city.Name = "Place " + std::to_string(i);
  city.State = "TX";
  city.County = "County " + std::to_string(i % 40);
  city.CbsaTitle = i % 3 ? "Dallas-Fort Worth-Arlington, TX" : "";
  city.Latitude = 32 + (i % 50) * 0.02;
  city.Longitude = -97 + (i / 50) * 0.02;
  city.IsCdp = i % 5 == 0;
  // One place in seven gets a code of "US" and three digits, 100 to 999; the others keep the
  // field's default.
  if (i % 7 == 0) city.Locode = "US" + std::to_string(100 + i % 900);
  return city;
}

// Answers the box with the same 2,500 places every time.
struct AreaBenchDirectory : IServiceAreaCities {
  // Must be set before the first InBoxAsync call, which returns it whatever box and limit are
  // asked for.
  base::wire::RecordList<ServiceAreaCity> box;
  base::Task<base::wire::RecordList<ServiceAreaCity>> FindAsync(base::wire::List<base::wire::NullableText>,
                                                                base::CancellationToken) override {
    return base::FromResult(base::wire::RecordList<ServiceAreaCity>());
  }
  base::Task<base::wire::RecordList<ServiceAreaCity>> SearchAsync(base::wire::NullableText, std::int32_t,
                                                                  base::CancellationToken) override {
    return base::FromResult(base::wire::RecordList<ServiceAreaCity>());
  }
  base::Task<base::wire::RecordList<ServiceAreaCity>> InBoxAsync(double, double, double, double, std::int32_t,
                                                                 base::CancellationToken) override {
    // The task is already complete, so a caller can read its result at once.
    return base::FromResult(box);
  }
  base::Task<base::wire::RecordList<ServiceAreaMarket>> MarketsAsync(base::wire::NullableText, std::int32_t,
                                                                     base::CancellationToken) override {
    return base::FromResult(base::wire::RecordList<ServiceAreaMarket>());
  }
  base::Task<base::wire::List<base::wire::NullableText>> StatesAsync(base::CancellationToken) override {
    return base::FromResult(base::wire::List<base::wire::NullableText>());
  }
  base::Task<base::wire::RecordList<ServiceAreaCounty>> CountiesAsync(base::wire::NullableText,
                                                                      base::CancellationToken) override {
    return base::FromResult(base::wire::RecordList<ServiceAreaCounty>());
  }
};

void BM_WorldCityFeatures(benchmark::State& state) {
  auto directory = std::make_shared<AreaBenchDirectory>();
  auto box = std::make_shared<std::vector<std::optional<ServiceAreaCity>>>();
  WorldCityFeatures::Reasons reasons;
  WorldCityFeatures::Excluded excluded;
  for (int i = 0; i < WorldCityFeatures::Limit; ++i) {
    box->push_back(AreaBenchCity(i));
    // The key has to be the same text that AreaBenchCity writes to PlaceGeoid, or the reason would
    // belong to no place. Every second place has a reason and every eleventh is excluded, so place
    // 22 is both.
    if (i % 2 == 0) reasons.emplace(std::to_string(4800000 + i), std::vector<std::string>{"Dallas CBSA"});
    if (i % 11 == 0) excluded.insert(std::to_string(4800000 + i));
  }
  directory->box = box;
  WorldCityFeatures features(directory);
  features.SetReasons(std::move(reasons));
  features.SetExcluded(std::move(excluded));
  // The order is west, south, east, north, as the numbers show: longitudes -97 and -96, latitudes
  // 32 and 33.
  const tirsane::maps::GeoBounds view{-97, 32, -96, 33};
  for (auto _ : state) {
    // The task is kept in a variable so that its result outlives the size read on the next line.
    // Result does not have to wait for a directory answer, which is complete when it is returned.
    auto fetch = features.FeaturesInAsync(view, 9, {});
    benchmark::DoNotOptimize(fetch.Result().size());
  }
}
BENCHMARK(BM_WorldCityFeatures)->Unit(benchmark::kMillisecond);

void BM_CitiesShow(benchmark::State& state) {
  // Comes before the page is built, so the time it takes stays outside the loop.
  markup::MarkupCatalog::Install();
  std::vector<CityView> rows;
  rows.reserve(5'000);
  for (int i = 0; i < 5'000; ++i) {
    CityView view;
    view.City = AreaBenchCity(i);
    // Each row gets lists of its own, as its reason and codes differ from its neighbours'.
    auto reasons = std::make_shared<std::vector<base::wire::NullableText>>();
    reasons->push_back(std::string(i % 4 ? "Dallas CBSA" : "added individually"));
    view.Reasons = reasons;
    auto codes = std::make_shared<std::vector<std::optional<CityCode>>>();
    for (int c = 0; c < 3; ++c) {
      CityCode code;
      // The three codes of a place follow one another and wrap after 999: place 333 starts at 999,
      // which becomes 0, so it holds 75000 to 75002. The first code of each place is marked as
      // held, the other two are not.
      code.PostalCode = std::to_string(75000 + (i * 3 + c) % 999);
      if (c == 0) code.HeldBy = "Dallas core";
      codes->push_back(code);
    }
    view.Codes = codes;
    view.Excluded = i % 13 == 0;
    rows.push_back(std::move(view));
  }
  // The rows are handed straight to Show, so the page is built with null for its five arguments.
  auto page = std::make_shared<CitiesPage>(nullptr, nullptr, nullptr, nullptr, nullptr);
  tirsane::UiScene scene;
  scene.SetRoot(page);
  tirsane::UiElement::Place(*page, tirsane::gfx::Rect::FromXYWH(0, 0, 1280, 820));
  auto surface = tirsane::gfx::Surface::Create(1280, 820);
  page->Show(rows);
  // The first Show and draw happen here, outside the timing; each pass then replaces rows that are
  // already on the page.
  scene.Render(surface->Canvas(), 0);
  for (auto _ : state) {
    page->Show(rows);
    // Drawing belongs to the pass, so layout that Show leaves until the next frame is counted too.
    scene.Render(surface->Canvas(), 0);
  }
}
BENCHMARK(BM_CitiesShow)->Unit(benchmark::kMillisecond);

}  // namespace
