/*
 * Stands in for the ports behind the area pages and builds the records they serve. A test fills
 * the public fields of FakeCities or FakeArea, lets the page call, then reads the recorded
 * arguments and counters. Calls that support holding put a completion source into a deque and
 * return its task, so the test decides when, in what order and with what each finishes. A failure
 * set as an exception pointer is used up by one call, while a refusal text stays until the test
 * changes it.
 */
#pragma once

// Fake service-area, city and census-place ports of the service area page, its rules panel, the cities page
// and the city catalogue. Answers come at once unless a test holds them; every date is fixed.
#include <deque>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Before the network fakes, which place pages without including the element type.
#include "tirsane/scene/UiElement.h"

#include "base/Task.h"
#include "modules/haulvane/contracts/areas/CityListing.h"
#include "modules/haulvane/contracts/areas/ServiceAreaListing.h"
#include "modules/haulvane/contracts/areas/ServiceAreaPreview.h"
#include "modules/haulvane/contracts/ports/ICityCommands.h"
#include "modules/haulvane/contracts/ports/ICityQueries.h"
#include "modules/haulvane/contracts/ports/IServiceAreaCities.h"
#include "modules/haulvane/contracts/ports/IServiceAreaCommands.h"
#include "modules/haulvane/contracts/ports/IServiceAreaQueries.h"
#include "modules/haulvane/screens/network/NetworkFakes.h"

namespace haulvane_area_test {

using namespace modules::haulvane;
using haulvane_network_test::ListOf;
using haulvane_network_test::RunOn;
using haulvane_network_test::SavePage;
using haulvane_network_test::Unreachable;

// Every city gets the same state, market and coordinates, so a test that needs places apart on a
// map has to set Latitude and Longitude itself. Locode is assigned only when a non-empty one is
// passed.
inline ServiceAreaCity CityOf(std::string geoid, std::string name, std::string county = "Dallas County",
                              bool cdp = false, std::string locode = "") {
  ServiceAreaCity city;
  city.PlaceGeoid = std::move(geoid);
  city.Name = std::move(name);
  city.State = "TX";
  city.County = std::move(county);
  city.CbsaTitle = "Dallas-Fort Worth-Arlington, TX";
  city.Cbsa = "19100";
  city.IsCdp = cdp;
  city.Latitude = 32.78;
  city.Longitude = -96.8;
  if (!locode.empty()) city.Locode = std::move(locode);
  return city;
}

inline CityView ViewOf(ServiceAreaCity city, std::vector<std::string> reasons,
                       std::vector<std::string> codes = {}, bool excluded = false) {
  CityView view;
  view.City = std::move(city);
  // The record shares a list of nullable texts, so the plain strings are moved over one by one. No
  // reasons gives an empty list, not a null one.
  auto list = std::make_shared<std::vector<base::wire::NullableText>>();
  for (auto& reason : reasons) list->push_back(std::move(reason));
  view.Reasons = list;
  std::vector<CityCode> held;
  for (auto& code : codes) {
    CityCode entry;
    entry.PostalCode = code;
    // The fifth character decides who holds a code: 75201 is held by Dallas core, 75202 gets no
    // holder. The length check comes first so that a shorter code is not read past its end.
    if (code.size() > 4 && code[4] == '1') entry.HeldBy = "Dallas core";
    held.push_back(entry);
  }
  view.Codes = ListOf(held);
  view.Excluded = excluded;
  return view;
}

inline ServiceAreaMember MemberOf(ServiceAreaCity city, std::vector<std::string> reasons) {
  ServiceAreaMember member;
  member.City = std::move(city);
  auto list = std::make_shared<std::vector<base::wire::NullableText>>();
  for (auto& reason : reasons) list->push_back(std::move(reason));
  member.Reasons = list;
  return member;
}

// Writes are recorded but do not alter cities, so a test that expects a changed listing after an
// exclude has to set it.
struct FakeCities : ICityQueries, ICityCommands {
  CityListing cities;
  std::exception_ptr cityFailure;
  int cityLists = 0;
  bool holdCities = false;
  // A deque keeps references to its elements valid when emplace_back adds more, so a test can hold
  // on to one pending call while others start.
  std::deque<base::TaskCompletionSource<std::optional<CityListing>>> heldCities;
  std::vector<std::string> excludes, includes;
  std::optional<std::string> writeRefusal;
  bool holdWrites = false;
  std::deque<base::TaskCompletionSource<base::wire::NullableText>> heldWrites;
  base::Task<std::optional<CityListing>> ListAsync(base::CancellationToken) override {
    // Counted before the hold and failure checks, so held and failed calls are included.
    ++cityLists;
    if (holdCities) return heldCities.emplace_back().GetTask();
    // exchange clears the failure as it takes it: one call fails and the next answers with cities.
    // Holding is checked first, so a failure set while holdCities is true waits for a call that is
    // not held.
    if (auto failure = std::exchange(cityFailure, nullptr))
      return base::FromException<std::optional<CityListing>>(failure);
    return base::FromResult(std::optional<CityListing>(cities));
  }
  base::Task<base::wire::RecordList<ZonePickRow>> PickRowsAsync(base::wire::NullableText, base::DateOnly,
                                                                base::CancellationToken) override {
    return base::FromResult(ListOf<ZonePickRow>({}));
  }
  // Shared by ExcludeAsync and IncludeAsync, with into telling them apart. The GEOID is recorded
  // before the answer is chosen, so held and refused writes show up too. The view and its City
  // both have to be present, since both are dereferenced.
  base::Task<base::wire::NullableText> Write(std::vector<std::string>& into,
                                             const std::optional<CityView>& city) {
    into.push_back(base::wire::TextOf(city->City->PlaceGeoid));
    // Both kinds of write queue here in call order: an exclude followed by an include become
    // heldWrites[0] and heldWrites[1].
    if (holdWrites) return heldWrites.emplace_back().GetTask();
    return base::FromResult(base::wire::NullableText(writeRefusal));
  }
  base::Task<base::wire::NullableText> ExcludeAsync(std::optional<CityView> city,
                                                    base::CancellationToken) override {
    return Write(excludes, city);
  }
  base::Task<base::wire::NullableText> IncludeAsync(std::optional<CityView> city,
                                                    base::CancellationToken) override {
    return Write(includes, city);
  }
};

// Serves the rules, the commands and the city directory from one object, with no link between
// them: AddAsync records a rule but leaves listing as it was, so a reload shows it only if the
// test has put it there.
struct FakeArea : IServiceAreaQueries, IServiceAreaCommands, IServiceAreaCities {
  ServiceAreaListing listing;
  std::vector<ServiceAreaAnchor> anchors;
  std::optional<ServiceAreaReach> reach = ServiceAreaReach{true, true};
  std::exception_ptr listFailure;
  int listings = 0;
  bool holdListings = false;
  std::deque<base::TaskCompletionSource<std::optional<ServiceAreaListing>>> heldListings;
  ServiceAreaPreview preview;
  std::vector<ServiceAreaRule> previewed;
  bool holdPreviews = false;
  std::deque<base::TaskCompletionSource<std::optional<ServiceAreaPreview>>> heldPreviews;
  std::vector<ServiceAreaRule> addedRules;
  std::vector<std::string> removed;
  std::vector<std::string> addedCities, excludedCities;
  std::vector<std::vector<std::string>> addedMany;
  std::optional<std::string> commandRefusal;
  bool holdCommands = false;
  std::deque<base::TaskCompletionSource<base::wire::NullableText>> heldCommands;
  // Directory.
  std::vector<ServiceAreaCity> found;
  std::vector<std::string> searches;
  bool holdSearches = false;
  std::deque<base::TaskCompletionSource<base::wire::RecordList<ServiceAreaCity>>> heldSearches;
  std::exception_ptr searchFailure;
  std::vector<ServiceAreaCity> inBox;
  int boxes = 0;
  std::int32_t lastBoxLimit = 0;
  std::vector<ServiceAreaCity> byId;
  int finds = 0;
  std::vector<ServiceAreaMarket> markets;
  std::vector<std::string> states;
  int stateReads = 0;
  std::vector<ServiceAreaCounty> counties;

  base::Task<std::optional<ServiceAreaListing>> ListAsync(base::CancellationToken) override {
    ++listings;
    if (holdListings) return heldListings.emplace_back().GetTask();
    if (auto failure = std::exchange(listFailure, nullptr))
      return base::FromException<std::optional<ServiceAreaListing>>(failure);
    return base::FromResult(std::optional<ServiceAreaListing>(listing));
  }
  base::Task<std::optional<ServiceAreaPreview>> PreviewAsync(std::optional<ServiceAreaRule> rule,
                                                             base::CancellationToken) override {
    // rule has to hold a value. It is recorded even when the preview is held, and the direct
    // answer is the same preview for any rule.
    previewed.push_back(*rule);
    if (holdPreviews) return heldPreviews.emplace_back().GetTask();
    return base::FromResult(std::optional<ServiceAreaPreview>(preview));
  }
  base::Task<base::wire::RecordList<ServiceAreaAnchor>> AnchorsAsync(base::CancellationToken) override {
    return base::FromResult(ListOf(anchors));
  }
  base::Task<std::optional<ServiceAreaReach>> ReachAsync(base::CancellationToken) override {
    return base::FromResult(reach);
  }
  // The common end of the five commands, each of which records its argument first. heldCommands
  // therefore mixes them in call order, and commandRefusal applies to whichever runs.
  base::Task<base::wire::NullableText> Answer() {
    if (holdCommands) return heldCommands.emplace_back().GetTask();
    return base::FromResult(base::wire::NullableText(commandRefusal));
  }
  base::Task<base::wire::NullableText> AddAsync(std::optional<ServiceAreaRule> rule,
                                                base::CancellationToken) override {
    addedRules.push_back(*rule);
    return Answer();
  }
  base::Task<base::wire::NullableText> AddCityAsync(std::optional<ServiceAreaCity> city,
                                                    base::CancellationToken) override {
    addedCities.push_back(base::wire::TextOf(city->PlaceGeoid));
    return Answer();
  }
  base::Task<base::wire::NullableText> AddCitiesAsync(base::wire::RecordList<ServiceAreaCity> picks,
                                                      base::CancellationToken) override {
    std::vector<std::string> geoids;
    for (const auto& city : *picks) geoids.push_back(base::wire::TextOf(city->PlaceGeoid));
    // One entry per call, not per city: three picks added at once give addedMany a single vector
    // of three GEOIDs and leave addedCities untouched.
    addedMany.push_back(geoids);
    return Answer();
  }
  base::Task<base::wire::NullableText> ExcludeCityAsync(std::optional<ServiceAreaCity> city,
                                                        base::CancellationToken) override {
    excludedCities.push_back(base::wire::TextOf(city->PlaceGeoid));
    return Answer();
  }
  base::Task<base::wire::NullableText> RemoveAsync(base::wire::NullableText ruleId,
                                                   base::CancellationToken) override {
    removed.push_back(base::wire::TextOf(ruleId));
    return Answer();
  }
  base::Task<base::wire::RecordList<ServiceAreaCity>> FindAsync(base::wire::List<base::wire::NullableText>,
                                                                base::CancellationToken) override {
    ++finds;
    // The ids asked for are ignored; the answer is the whole of byId.
    return base::FromResult(ListOf(byId));
  }
  base::Task<base::wire::RecordList<ServiceAreaCity>> SearchAsync(base::wire::NullableText text, std::int32_t,
                                                                  base::CancellationToken) override {
    searches.push_back(base::wire::TextOf(text));
    // Unlike in ListAsync, the failure comes before the hold: one set while holdSearches is true
    // fails the next search and leaves nothing in heldSearches.
    if (auto failure = std::exchange(searchFailure, nullptr))
      return base::FromException<base::wire::RecordList<ServiceAreaCity>>(failure);
    if (holdSearches) return heldSearches.emplace_back().GetTask();
    return base::FromResult(ListOf(found));
  }
  base::Task<base::wire::RecordList<ServiceAreaCity>> InBoxAsync(double, double, double, double,
                                                                 std::int32_t limit,
                                                                 base::CancellationToken) override {
    ++boxes;
    // Only the limit is kept. The four box bounds are dropped, and inBox comes back neither
    // filtered by them nor cut to the limit.
    lastBoxLimit = limit;
    return base::FromResult(ListOf(inBox));
  }
  base::Task<base::wire::RecordList<ServiceAreaMarket>> MarketsAsync(base::wire::NullableText text,
                                                                     std::int32_t,
                                                                     base::CancellationToken) override {
    // Market lookups share this vector with SearchAsync, so its size covers both kinds of call.
    // They are neither held nor failed.
    searches.push_back(base::wire::TextOf(text));
    return base::FromResult(ListOf(markets));
  }
  base::Task<base::wire::List<base::wire::NullableText>> StatesAsync(base::CancellationToken) override {
    ++stateReads;
    auto list = std::make_shared<std::vector<base::wire::NullableText>>();
    for (const auto& state : states) list->push_back(state);
    return base::FromResult(base::wire::List<base::wire::NullableText>(list));
  }
  base::Task<base::wire::RecordList<ServiceAreaCounty>> CountiesAsync(base::wire::NullableText,
                                                                      base::CancellationToken) override {
    // The answer does not depend on the argument, so a test that needs other counties has to
    // change the field between calls.
    return base::FromResult(ListOf(counties));
  }
};

}  // namespace haulvane_area_test
