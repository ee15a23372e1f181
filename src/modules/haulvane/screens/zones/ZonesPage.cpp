/*
 * Lists the rate zones, turns each row into cells, a summary, detail rows and refusals, and loads
 * or deletes through the ports. The page and its records object share one Shown: the page writes
 * the listing into it, and the records read the figures from it, while cells are worked out from
 * the row they are handed. A load or a Show replaces that listing on the frame thread before the
 * rows reach the list. A row may lack its zone; the code then falls back to a default Zone, an
 * empty title or a null id.
 */
#include "modules/haulvane/screens/zones/ZonesPage.h"

#include <exception>
#include <utility>

#include "application/relay/RelayException.h"
#include "base/Text.h"
#include "markup/contracts/MainViewAction.h"
#include "markup/contracts/MainViewSection.h"
#include "modules/haulvane/contracts/ports/IZoneCommands.h"
#include "modules/haulvane/contracts/ports/IZoneQueries.h"
#include "modules/haulvane/contracts/zones/ZoneRules.h"
#include "modules/haulvane/screens/blocks/RecordDates.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::haulvane {

namespace {

constexpr const char* kZoneDash = "\u2014";

std::string ZoneText(const base::wire::NullableText& text) {
  return base::wire::TextOf(text);
}

// An absent code list counts as 0.
std::size_t ZoneCodeCount(const ZoneRow& row) {
  return row.Codes ? row.Codes->size() : 0;
}

}  // namespace

std::string ZonesPage::KindLabel(ZoneKind kind) {
  if (kind == ZoneKind::Override) return "override";
  if (kind == ZoneKind::Fallback) return "fallback";
  return "zone";
}

std::string ZonesPage::ZoneRecords::Count(std::int64_t value) {
  return ListPage::Count(value);
}

std::optional<std::string> ZonesPage::ZoneRecords::CellOf(const ZoneRow& row, std::string_view key) const {
  const Zone zone = row.Zone.value_or(Zone{});
  if (key == "id") return ZoneText(zone.Id);
  if (key == "name") return ZoneText(zone.Name);
  if (key == "kind") return KindLabel(zone.Kind);
  if (key == "basis") return ZoneText(zone.Basis).empty() ? std::string(kZoneDash) : ZoneText(zone.Basis);
  // The fallback shows ∅ in place of a number, whatever its code list holds.
  if (key == "n" || key == "codes")
    return zone.IsFallback() ? std::string("∅") : Count(static_cast<std::int64_t>(ZoneCodeCount(row)));
  if (key == "lanes") return Count(row.Lanes);
  if (key == "spans") return std::string(zone.IsFallback() ? "everything unzoned" : kZoneDash);
  if (key == "since" || key == "created") return RecordDates::Of(zone.Created);
  if (key == "linked") return zone.LinkedPlaceId ? *zone.LinkedPlaceId : std::string(kZoneDash);
  // Reached only for a key that no branch above handles, so a new column in the view needs its own
  // branch here.
  NotAKey(key);
}

bool ZonesPage::ZoneRecords::MatchesRow(const ZoneRow& row, std::string_view query) const {
  const std::string text = base::Trim(query);
  // A blank query keeps every row.
  if (text.empty()) return true;
  const Zone zone = row.Zone.value_or(Zone{});
  for (const std::string& field : {ZoneText(zone.Id), ZoneText(zone.Name)})
    if (base::Contains(field, text, base::StringComparison::OrdinalIgnoreCase)) return true;
  // Codes match from their start only: "902" finds 90210, while "210" finds that row only if its
  // id or name contains 210.
  if (row.Codes)
    for (const auto& membership : *row.Codes)
      if (membership &&
          base::StartsWith(ZoneText(membership->PostalCode), text, base::StringComparison::OrdinalIgnoreCase))
        return true;
  return false;
}

// The figures come from the whole shown listing and ignore the rows passed in, so narrowing the
// rows does not change them. Other keys yield a dash.
std::optional<std::string> ZonesPage::ZoneRecords::Derived(std::string_view key, const Rows&) const {
  const ZoneListing& listing = shown_->Listing;
  if (key == "heldCodes") return Count(listing.HeldCodes);
  if (key == "overlapping")
    return Count(listing.OverlappingCodes ? static_cast<std::int64_t>(listing.OverlappingCodes->size()) : 0);
  return std::string(kZoneDash);
}

std::optional<std::string> ZonesPage::ZoneRecords::Pair(const Row& item,
                                                        const markup::MainViewPair& pair) const {
  const ZoneRow& row = Of(item);
  // A pair with a key reads the same as the column of that key. The label is consulted only for
  // pairs without one, so renaming such a label in the view changes the outcome here.
  if (pair.Key) return CellOf(row, *pair.Key);
  if (pair.Label == "Kind") return KindLabel(row.Zone.value_or(Zone{}).Kind);
  if (pair.Label == "Spans" || pair.Label == "Counties") return std::string(kZoneDash);
  return IMainViewRecords::Pair(item, pair);
}

std::string ZonesPage::ZoneRecords::SummaryOf(const ZoneRow& row) const {
  const Zone zone = row.Zone.value_or(Zone{});
  if (zone.IsFallback()) return FallbackSummary;
  std::string summary = Count(static_cast<std::int64_t>(ZoneCodeCount(row))) + " postal codes. " +
                        Count(row.Lanes) + " lanes name it.";
  const std::string basis = ZoneText(zone.Basis);
  if (!basis.empty()) summary += " " + basis + ".";
  return summary;
}

std::string ZonesPage::ZoneRecords::StatusOf(const ZoneRow& row) const {
  return KindLabel(row.Zone.value_or(Zone{}).Kind);
}

std::vector<std::vector<std::string>> ZonesPage::ZoneRecords::SectionRows(
    const Row& item, const markup::MainViewSection& section) const {
  const ZoneRow& row = Of(item);
  std::vector<std::vector<std::string>> rows;
  // The label is matched by its exact-case beginning, so more text may follow "Postal codes";
  // other sections get no rows.
  if (!base::StartsWith(section.Label, "Postal codes", base::StringComparison::Ordinal) || !row.Codes)
    return rows;
  for (const auto& membership : *row.Codes)
    if (membership)
      rows.push_back({ZoneText(membership->PostalCode), kZoneDash, RecordDates::Of(membership->ValidFrom)});
  return rows;
}

std::optional<std::string> ZonesPage::ZoneRecords::Refusal(const Row& item,
                                                           const markup::MainViewAction& action) const {
  const ZoneRow& row = Of(item);
  if (action.Name == "delete") {
    const Zone zone = row.Zone.value_or(Zone{});
    // The rule works from the lane count of the listed row, without asking the install again.
    return ZoneRules::DeleteRefusal(&zone, row.Lanes);
  }
  if (action.Name == "action-1") return std::string(RatesElsewhere);
  return std::nullopt;
}

ZonesPage::ZonesPage(std::shared_ptr<IZoneQueries> queries, std::shared_ptr<IZoneCommands> commands)
    : ZonesPage(std::move(queries), std::move(commands), std::make_shared<Shown>()) {}

// The base is built before the members, so the null tests on the ports run before the ports are
// moved from, and the records get their copy of `shown` before it moves into shown_. The public
// constructor delegates here because the records and the page need the same Shown.
ZonesPage::ZonesPage(std::shared_ptr<IZoneQueries> queries, std::shared_ptr<IZoneCommands> commands,
                     std::shared_ptr<Shown> shown)
    : ListPageOf(HaulvaneList::Words("zones.view.json", "zone", "zones", std::nullopt),
                 std::make_shared<ZoneRecords>(shown), queries != nullptr, commands != nullptr),
      queries_(std::move(queries)),
      commands_(std::move(commands)),
      shown_(std::move(shown)) {}

ZonesPage::~ZonesPage() = default;

void ZonesPage::Show(const ZoneListing* listing) {
  CheckDrawThread();
  if (!listing) throw base::ArgumentNullException("listing");
  // Stored before ShowRows, so the figures already belong to the new rows.
  shown_->Listing = *listing;
  ShowRows(Items(listing->Rows));
}

base::Task<base::wire::RecordList<ZoneRow>> ZonesPage::ListAsync(base::CancellationToken cancellation) {
  std::optional<ZoneListing> listing;
  std::exception_ptr unreachable;
  try {
    auto listing_task = queries_->ListAsync(cancellation);
    listing = co_await std::move(listing_task);
  } catch (const application::RelayUnreachableException&) {
    // co_await is not allowed in a catch handler, so the exception is kept and rethrown after the
    // thread switch. Other exceptions leave at once, and the earlier listing stays.
    unreachable = std::current_exception();
  }
  // The figures read the listing on the frame thread, so it is replaced there; an unreachable install
  // leaves an empty one (its figures 0) and the frame shows the fault's sentence.
  co_await tirsane::FrameSwitchAwaitable(Ui());
  shown_->Listing = listing.value_or(ZoneListing{});
  if (unreachable) std::rethrow_exception(unreachable);
  co_return shown_->Listing.Rows;
}

base::Task<std::optional<std::string>> ZonesPage::DeleteOneAsync(const ZoneRow& row,
                                                                 base::CancellationToken cancellation) {
  // The install's refusal when it keeps the row.
  return commands_->DeleteAsync(row.Zone ? row.Zone->Id : base::wire::NullableText(), cancellation);
}

std::string ZonesPage::TitleOf(const ZoneRow& row) const {
  return row.Zone ? ZoneText(row.Zone->Name) : std::string();
}

}  // namespace modules::haulvane
