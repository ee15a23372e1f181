// The haulage lists' text filters: the Ports list's PlaceFacts.Matches over 10,000 places and the
// Terminals list's TerminalFacts.Matches over 10,000 rows, each with a query that few rows hold (so
// every field is searched). The target is under 5 ms for each pass.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "modules/haulvane/contracts/places/PlaceFacts.h"
#include "modules/haulvane/contracts/terminals/TerminalFacts.h"

namespace {

using modules::haulvane::Place;
using modules::haulvane::PlaceFacts;
using modules::haulvane::TerminalFacts;
using modules::haulvane::TerminalRow;

constexpr int kRows = 10'000;

const std::vector<Place>& Places() {
  static const std::vector<Place> places = [] {
    std::vector<Place> built;
    built.reserve(kRows);
    for (int i = 0; i < kRows; ++i) {
      Place place;
      place.Locode = "US" + std::to_string(10'000 + i);
      place.Name = "Inland place number " + std::to_string(i);
      place.Authority = i % 3 == 0 ? "" : "Harbor Commission " + std::to_string(i % 50);
      place.Country = "US";
      built.push_back(std::move(place));
    }
    return built;
  }();
  return places;
}

const std::vector<TerminalRow>& Rows() {
  static const std::vector<TerminalRow> rows = [] {
    std::vector<TerminalRow> built;
    built.reserve(kRows);
    for (int i = 0; i < kRows; ++i) {
      TerminalRow row;
      row.Terminal =
          modules::haulvane::Terminal{.Id = "T" + std::to_string(i),
                                      .Name = "Container terminal " + std::to_string(i),
                                      .OperatorOrganizationId = i % 4 == 0 ? "" : "ORG-" + std::to_string(i)};
      row.Terminal->Firms = "Y" + std::to_string(100 + i % 900);
      if (i % 2 == 0)
        row.Port = Place{.Locode = "USLAX", .Name = "Los Angeles"};
      else
        row.Terminal->PortLocode = "USOAK";
      if (i % 4 == 1)
        row.Operator = modules::haulvane::OrganizationSummary{.Name = "Operator " + std::to_string(i)};
      built.push_back(std::move(row));
    }
    return built;
  }();
  return rows;
}

void BM_PlaceMatches(benchmark::State& state) {
  const std::vector<Place>& places = Places();
  const base::wire::NullableText query = " commission 49 ";
  for (auto _ : state) {
    int found = 0;
    for (const Place& place : places) found += PlaceFacts::Matches(&place, query) ? 1 : 0;
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_PlaceMatches)->Unit(benchmark::kMillisecond);

void BM_TerminalMatches(benchmark::State& state) {
  const std::vector<TerminalRow>& rows = Rows();
  const base::wire::NullableText query = " operator 77 ";
  for (auto _ : state) {
    int found = 0;
    for (const TerminalRow& row : rows) found += TerminalFacts::Matches(&row, query) ? 1 : 0;
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_TerminalMatches)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
