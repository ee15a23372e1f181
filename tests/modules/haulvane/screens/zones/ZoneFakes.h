/*
 * Builds zone test data and implements the zone and city ports in memory. A test sets public
 * fields, hands the fake to the code under test, and afterwards reads the counters and recorded
 * arguments from the same object. Answers come straight from those fields: saving or deleting does
 * not change the listing or the codes, so a test that needs new data after a save sets it itself.
 * With the hold flags set, a check or delete stays open until the test completes its entry in
 * HeldChecks or HeldDeletes.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Task.h"
#include "modules/haulvane/contracts/ports/ICityQueries.h"
#include "modules/haulvane/contracts/ports/IZoneCommands.h"
#include "modules/haulvane/contracts/ports/IZoneQueries.h"

namespace haulvane_zones_test {

using modules::haulvane::CodeHolders;
using modules::haulvane::Zone;
using modules::haulvane::ZoneKind;
using modules::haulvane::ZoneListing;
using modules::haulvane::ZoneMembership;
using modules::haulvane::ZoneRow;

// The fixed creation date, 2 March 2026, lies before the 1 April start of the memberships in
// ZoneRowOf and before the default Today of 14 May.
inline Zone ZoneOf(std::string id, std::string name, ZoneKind kind = ZoneKind::Zone, std::string basis = "") {
  Zone zone;
  zone.Id = std::move(id);
  zone.Name = std::move(name);
  zone.Kind = kind;
  zone.Basis = std::move(basis);
  zone.Created = base::DateOnly::FromYearMonthDay(std::chrono::year{2026} / 3 / 2);
  return zone;
}

inline ZoneRow ZoneRowOf(Zone zone, std::vector<std::string> codes, int lanes = 0) {
  ZoneRow row;
  auto list = std::make_shared<std::vector<std::optional<ZoneMembership>>>();
  for (auto& code : codes) {
    ZoneMembership membership;
    membership.ZoneId = zone.Id;
    membership.PostalCode = code;
    membership.ValidFrom = base::DateOnly::FromYearMonthDay(std::chrono::year{2026} / 4 / 1);
    list->push_back(membership);
  }
  // The zone is moved only after the loop, because each membership copies its id.
  row.Zone = std::move(zone);
  row.Codes = list;
  row.Lanes = lanes;
  return row;
}

// The zone ports as a test sets them: a listing, each zone's codes, the other holders of codes, the
// install's date; every call counted. Held checks and deletes wait for the test to answer them (then
// completing on the thread pool, as relay answers do).
class FakeZones : public modules::haulvane::IZoneQueries, public modules::haulvane::IZoneCommands {
 public:
  std::vector<ZoneRow> Rows;
  std::int32_t HeldCodes = 0;
  std::vector<std::string> Overlapping;
  std::map<std::string, std::vector<std::string>> CodesOn;
  // Code to the names of the other zones that hold it.
  std::map<std::string, std::vector<std::string>> Others;
  base::DateOnly Today = base::DateOnly::FromYearMonthDay(std::chrono::year{2026} / 5 / 14);
  // Empty means the delete succeeds; a text is handed back as the reason for refusing.
  std::optional<std::string> DeleteRefusal;
  std::optional<std::string> SaveRefusal;
  // Read during each call, so switching it affects later checks and leaves those already waiting
  // as they are.
  bool HoldChecks = false;
  bool HoldDeletes = false;

  int Lists = 0, Checks = 0, Deletes = 0;
  // One entry per check in call order, with a null code recorded as an empty string.
  std::vector<std::vector<std::string>> CheckedCodes;
  std::vector<std::optional<Zone>> Saved;
  std::vector<std::shared_ptr<base::TaskCompletionSource<>>> HeldChecks, HeldDeletes;

  base::Task<std::optional<ZoneListing>> ListAsync(base::CancellationToken) override {
    ++Lists;
    ZoneListing listing;
    listing.Rows = std::make_shared<std::vector<std::optional<ZoneRow>>>(Rows.begin(), Rows.end());
    listing.HeldCodes = HeldCodes;
    auto overlapping =
        std::make_shared<std::vector<base::wire::NullableText>>(Overlapping.begin(), Overlapping.end());
    listing.OverlappingCodes = overlapping;
    co_return listing;
  }
  base::Task<base::wire::List<base::wire::NullableText>> CodesOnAsync(base::wire::NullableText zoneId,
                                                                      base::DateOnly,
                                                                      base::CancellationToken) override {
    // Indexing the map adds an empty entry for an unknown zone, so the caller gets an empty list
    // and not null. The date is ignored: a zone has the same codes on every day.
    const auto& codes = CodesOn[zoneId.value_or("")];
    co_return std::make_shared<std::vector<base::wire::NullableText>>(codes.begin(), codes.end());
  }
  base::Task<base::wire::RecordList<CodeHolders>> OtherHoldersAsync(
      base::wire::NullableText, base::wire::List<base::wire::NullableText> codes, base::DateOnly,
      base::CancellationToken) override {
    ++Checks;
    std::vector<std::string> asked;
    auto answer = std::make_shared<std::vector<std::optional<CodeHolders>>>();
    // A null list counts as a check for no codes: it is still recorded and gets an empty answer.
    if (codes)
      for (const auto& code : *codes) {
        asked.push_back(code.value_or(""));
        auto found = Others.find(code.value_or(""));
        // A code without other holders is left out of the answer. Asked for 75201 and 75204 with
        // only 75201 in Others, the fake returns one entry.
        if (found == Others.end()) continue;
        CodeHolders held;
        held.Code = code;
        auto holders = std::make_shared<std::vector<std::optional<Zone>>>();
        for (const auto& name : found->second) holders->push_back(ZoneOf("z-" + name, name));
        held.Holders = holders;
        answer->push_back(held);
      }
    // Recorded before any waiting, so a test can see what a held check asked for. The answer is
    // complete by now too, and later changes to Others do not reach it.
    CheckedCodes.push_back(asked);
    if (HoldChecks) {
      auto gate = std::make_shared<base::TaskCompletionSource<>>();
      HeldChecks.push_back(gate);
      auto waiting = gate->GetTask();
      co_await waiting;
    }
    co_return answer;
  }
  base::Task<base::DateOnly> TodayAsync(base::CancellationToken) override { co_return Today; }

  base::Task<std::optional<modules::haulvane::ZoneSaved>> SaveEditAsync(
      std::optional<Zone> zone, bool, base::wire::List<base::wire::NullableText>, base::DateOnly,
      base::wire::NullableText, base::CancellationToken) override {
    // Recorded before the refusal is looked at, so refused saves appear here as well. Only the
    // zone is kept; the codes and the date passed with it are not.
    Saved.push_back(zone);
    modules::haulvane::ZoneSaved saved;
    // The result carries either the refusal or the zone, never both.
    if (SaveRefusal)
      saved.Refusal = SaveRefusal;
    else
      saved.Zone = zone;
    co_return saved;
  }
  base::Task<base::wire::NullableText> DeleteAsync(base::wire::NullableText,
                                                   base::CancellationToken) override {
    ++Deletes;
    if (HoldDeletes) {
      auto gate = std::make_shared<base::TaskCompletionSource<>>();
      HeldDeletes.push_back(gate);
      auto waiting = gate->GetTask();
      co_await waiting;
    }
    // Read after the wait, unlike the answer of a check, so a test can still choose the refusal
    // while the delete is held.
    co_return DeleteRefusal;
  }
};

class FakeCities : public modules::haulvane::ICityQueries {
 public:
  std::vector<modules::haulvane::ZonePickRow> Picks;
  std::vector<modules::haulvane::CityView> Cities;
  // Counts calls to PickRowsAsync only, which lets a test tell a reload of the picker from a
  // listing of the cities.
  int PickLoads = 0;

  base::Task<std::optional<modules::haulvane::CityListing>> ListAsync(base::CancellationToken) override {
    modules::haulvane::CityListing listing;
    listing.Rows = std::make_shared<std::vector<std::optional<modules::haulvane::CityView>>>(Cities.begin(),
                                                                                             Cities.end());
    co_return listing;
  }
  // State and date are ignored, so each load returns all the picks.
  base::Task<base::wire::RecordList<modules::haulvane::ZonePickRow>> PickRowsAsync(
      base::wire::NullableText, base::DateOnly, base::CancellationToken) override {
    ++PickLoads;
    co_return std::make_shared<std::vector<std::optional<modules::haulvane::ZonePickRow>>>(Picks.begin(),
                                                                                           Picks.end());
  }
};

// The county is Dallas whatever city is passed.
inline modules::haulvane::ZonePickRow PickOf(std::string state, std::string city, std::string code) {
  modules::haulvane::ZonePickRow row;
  row.State = std::move(state);
  row.City = std::move(city);
  row.Code = std::move(code);
  row.County = "Dallas";
  return row;
}

}  // namespace haulvane_zones_test
