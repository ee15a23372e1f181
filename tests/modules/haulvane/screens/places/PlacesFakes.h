/*
 * Stands in for both the query and the command interface with one object whose public fields are
 * script and record at once. Tests fill in rows, failures and hold flags beforehand and afterwards
 * read what was asked, saved or added. Catalogue asks and adds are recorded before their answer is
 * chosen, so they can be seen while the answer is still held. The small builders at the end make
 * the records that such answers carry.
 */
#pragma once

// Fake place ports of the ports list, the port editor and the port catalogue. Answers come at once unless
// a test holds them.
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
#include "modules/haulvane/contracts/places/LocodePage.h"
#include "modules/haulvane/contracts/places/PlaceCataloguePage.h"
#include "modules/haulvane/contracts/places/PlaceSaved.h"
#include "modules/haulvane/contracts/ports/IPlaceCommands.h"
#include "modules/haulvane/contracts/ports/IPlaceQueries.h"
#include "modules/haulvane/screens/network/NetworkFakes.h"

namespace haulvane_places_test {

using namespace modules::haulvane;
using haulvane_network_test::ListOf;
using haulvane_network_test::RunOn;
using haulvane_network_test::SavePage;
using haulvane_network_test::Unreachable;

// One catalogue request as the dialog sent it.
struct CatalogueAsk {
  // CatalogueAsync fills this struct by position, so the order of the fields must match its
  // braces.
  std::optional<std::string> Text;
  std::optional<std::string> Country;
  LocodeKind Kind = LocodeKind::All;
  std::int32_t Skip = 0;
  std::int32_t Take = 0;
  std::optional<std::string> FirstCountry;
};

// Writes are recorded and change nothing else: a saved or added place does not appear in places or
// page unless the test puts it there.
struct FakePlaces : IPlaceQueries, IPlaceCommands {
  std::vector<modules::haulvane::Place> places;
  std::vector<IsoCountry> countries;
  // Stays in force for each call until the test clears it, as homeFailure does; listFailure is
  // used up by one call.
  std::exception_ptr countryFailure;
  std::optional<std::string> home;
  std::exception_ptr homeFailure;
  std::int64_t referenceSize = 0;
  std::exception_ptr listFailure;
  // Given for each ask that is not held, whatever its filters, Skip or Take.
  PlaceCataloguePage page;
  std::vector<CatalogueAsk> asks;
  bool holdCatalogue = false;
  // One source for each held ask, oldest first. A deque keeps references to its elements valid
  // when another is appended, which a vector would not promise. The test finishes a source by
  // index.
  std::deque<base::TaskCompletionSource<std::optional<PlaceCataloguePage>>> heldPages;
  std::vector<modules::haulvane::Place> saved;
  // When set, the answer carries this refusal in place of the saved place.
  std::optional<std::string> saveRefusal;
  // One inner list for each call, so the outer size counts the sends and the inner size the picks
  // in one send.
  std::vector<std::vector<LocodeEntry>> added;
  bool holdAdd = false;
  std::deque<base::TaskCompletionSource<base::wire::RecordList<modules::haulvane::Place>>> heldAdds;

  base::Task<base::wire::RecordList<modules::haulvane::Place>> ListAsync(base::CancellationToken) override {
    // The exchange takes the failure and clears it, so the first call fails and the next one lists
    // places. A test can thus follow an error with a recovery on the same fake.
    if (auto failure = std::exchange(listFailure, nullptr))
      return base::FromException<base::wire::RecordList<modules::haulvane::Place>>(failure);
    return base::FromResult(ListOf(places));
  }
  base::Task<base::wire::RecordList<IsoCountry>> CountryChoicesAsync(base::CancellationToken) override {
    if (countryFailure) return base::FromException<base::wire::RecordList<IsoCountry>>(countryFailure);
    return base::FromResult(ListOf(countries));
  }
  base::Task<std::optional<LocodePage>> ListReferenceAsync(std::optional<LocodeQuery>, std::int32_t,
                                                           std::int32_t, base::CancellationToken) override {
    // Query and paging are ignored, and Total is the one thing set; no rows are filled in.
    LocodePage whole;
    whole.Total = referenceSize;
    return base::FromResult(std::optional<LocodePage>(whole));
  }
  base::Task<std::optional<PlaceCataloguePage>> CatalogueAsync(
      base::wire::NullableText text, base::wire::NullableText country, LocodeKind kind, std::int32_t skip,
      std::int32_t take, base::wire::NullableText firstCountry, base::CancellationToken) override {
    asks.push_back({text, country, kind, skip, take, firstCountry});
    if (holdCatalogue) return heldPages.emplace_back().GetTask();
    return base::FromResult(std::optional<PlaceCataloguePage>(page));
  }
  base::Task<base::wire::NullableText> HomeCountryAsync(base::CancellationToken) override {
    if (homeFailure) return base::FromException<base::wire::NullableText>(homeFailure);
    return base::FromResult(base::wire::NullableText(home));
  }
  base::Task<std::optional<PlaceSaved>> SaveAsync(std::optional<modules::haulvane::Place> place,
                                                  base::CancellationToken) override {
    // The place must have a value, as it is dereferenced unchecked. It is recorded even when the
    // save is then refused, so a test can read what was sent.
    saved.push_back(*place);
    PlaceSaved answer;
    if (saveRefusal)
      answer.Refusal = saveRefusal;
    else
      answer.Place = place;
    return base::FromResult(std::optional<PlaceSaved>(answer));
  }
  base::Task<base::wire::RecordList<modules::haulvane::Place>> AddFromCatalogueAsync(
      base::wire::RecordList<LocodeEntry> picks, base::CancellationToken) override {
    std::vector<LocodeEntry> sent;
    // A null list is recorded as a send without picks, and empty elements are left out, so the
    // recorded size counts real entries.
    if (picks)
      for (const auto& pick : *picks)
        if (pick) sent.push_back(*pick);
    added.push_back(sent);
    if (holdAdd) return heldAdds.emplace_back().GetTask();
    return base::FromResult(ListOf<modules::haulvane::Place>({}));
  }
};

// Counts as a port unless told otherwise, and stores the code untouched, so tests can pass untidy
// codes such as " deham".
inline LocodeEntry EntryOf(std::string locode, std::string name, std::string country,
                           LocodeFunctions functions = LocodeFunctions::Port) {
  LocodeEntry entry;
  entry.Locode = std::move(locode);
  entry.Name = std::move(name);
  entry.Country = std::move(country);
  entry.Functions = functions;
  return entry;
}

inline CatalogueRow RowOf(LocodeEntry entry, bool inList = false) {
  CatalogueRow row;
  row.Entry = std::move(entry);
  row.InList = inList;
  return row;
}

inline IsoCountry CountryOf(std::string code, std::string name) {
  IsoCountry country;
  country.Code = std::move(code);
  country.Name = std::move(name);
  return country;
}

}  // namespace haulvane_places_test
