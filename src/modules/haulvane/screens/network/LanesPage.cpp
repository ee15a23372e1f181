/*
 * Turns lane rows into the texts of a list page and passes listing and deleting on to the query
 * and command ports. LaneRecords does the wording: cells, search, header figures, the row summary,
 * status and the refusal of an action, all computed from the row it is handed with no state of its
 * own. A lane counts as priced when its row has more than zero active rates, and the status, the
 * unpriced figure and the refusal share that test.
 */
#include "modules/haulvane/screens/network/LanesPage.h"

#include <utility>

#include "base/NumberFormat.h"
#include "base/Text.h"
#include "markup/contracts/MainViewSection.h"
#include "modules/haulvane/contracts/ports/ILaneCommands.h"
#include "modules/haulvane/contracts/ports/ILaneQueries.h"

namespace modules::haulvane {

namespace {

constexpr const char* kLaneDash = "\u2014";

std::string LaneText(const base::wire::NullableText& text) {
  return base::wire::TextOf(text);
}

}  // namespace

// A row without its lane is read as a default lane, so its cells come out blank or as a dash. A
// key not handled here ends in NotAKey, so a new column in the view needs a branch.
std::optional<std::string> LanesPage::LaneRecords::CellOf(const LaneRow& row, std::string_view key) const {
  const Lane lane = row.Lane.value_or(Lane{});
  const bool zone = lane.DestinationKind == LaneDestinationKind::Zone;
  if (key == "id") return LaneText(lane.Code);
  if (key == "name") return LaneText(lane.Name).empty() ? std::string(kLaneDash) : LaneText(lane.Name);
  if (key == "miles") return lane.Miles ? base::Format(*lane.Miles) : std::string(kLaneDash);
  if (key == "locode") return LaneText(lane.PortLocode);
  if (key == "originTerminalId") return LaneText(row.OriginName());
  if (key == "destRef") return LaneText(row.DestinationName());
  if (key == "svcCell") return lane.ServiceType();
  if (key == "destKind") return std::string(zone ? "A rate zone" : "A coded facility");
  if (key == "destIsCell") return std::string(zone ? "Rate zone" : "Coded facility");
  if (key == "rateCell") return base::Format(row.ActiveRates);
  NotAKey(key);
}

// Searches the code, the name and both end names, ignoring case; the port code and the miles are
// not searched. A blank query matches every row.
bool LanesPage::LaneRecords::MatchesRow(const LaneRow& row, std::string_view query) const {
  const std::string text = base::Trim(query);
  if (text.empty()) return true;
  const Lane lane = row.Lane.value_or(Lane{});
  for (const std::string& field : {LaneText(lane.Code), LaneText(lane.Name), LaneText(row.OriginName()),
                                   LaneText(row.DestinationName())})
    if (base::Contains(field, text, base::StringComparison::OrdinalIgnoreCase)) return true;
  return false;
}

// Each comparison adds 0 or 1 to the count: rows with 0, 2 and 0 active rates give 2 unpriced. A
// row without a lane is left out of terminalToTerminal but still counted by its rates. Other keys
// show a dash.
std::optional<std::string> LanesPage::LaneRecords::Derived(std::string_view key, const Rows& rows) const {
  if (key != "terminalToTerminal" && key != "unpriced") return std::string(kLaneDash);
  std::int64_t count = 0;
  for (const Row& item : rows) {
    const LaneRow& row = Of(item);
    if (key == "unpriced")
      count += row.ActiveRates <= 0;
    else
      count += row.Lane && row.Lane->DestinationKind == LaneDestinationKind::Facility;
  }
  return ListPage::Count(count);
}

std::optional<std::string> LanesPage::LaneRecords::Pair(const Row& item,
                                                        const markup::MainViewPair& pair) const {
  const LaneRow& row = Of(item);
  // The blade shows the port's composed label where the cell shows the bare code; without a port
  // the base's pair stands.
  if (pair.Key == "locode" && row.Port) return row.Port->ComposedLabel();
  return IMainViewRecords::Pair(item, pair);
}

// With 120 miles and 3 rates this reads "A to B, 120 miles. Priced by 3 tariffs."; without miles
// the middle part drops out.
std::string LanesPage::LaneRecords::SummaryOf(const LaneRow& row) const {
  std::string summary = LaneText(row.OriginName()) + " to " + LaneText(row.DestinationName());
  if (row.Lane && row.Lane->Miles) summary += ", " + base::Format(*row.Lane->Miles) + " miles";
  return summary + ". Priced by " + base::Format(row.ActiveRates) + " tariffs.";
}

std::string LanesPage::LaneRecords::StatusOf(const LaneRow& row) const {
  if (row.ActiveRates <= 0) return "Unpriced";
  return base::Format(row.ActiveRates) + " active rates";
}

std::optional<std::string> LanesPage::LaneRecords::Refusal(const Row& item,
                                                           const markup::MainViewAction& action) const {
  // Other actions are left unrefused. For this one the order matters: a priced lane gets
  // RatesElsewhere, an unpriced one the first rule of the view contract, and NoTariff when the
  // contract has none.
  if (action.Name != "action-1") return std::nullopt;
  if (Of(item).ActiveRates > 0) return std::string(RatesElsewhere);
  if (!action.Refusals.empty()) return action.Refusals.front().Rule;
  return std::string(NoTariff);
}

// The two null checks run for the base before the pointers are moved into the members.
LanesPage::LanesPage(std::shared_ptr<ILaneQueries> queries, std::shared_ptr<ILaneCommands> commands)
    : ListPageOf(HaulvaneList::Words("lanes.view.json", "lane", "lanes", std::nullopt),
                 std::make_shared<LaneRecords>(), queries != nullptr, commands != nullptr),
      queries_(std::move(queries)),
      commands_(std::move(commands)) {}

LanesPage::~LanesPage() = default;

base::Task<base::wire::RecordList<LaneRow>> LanesPage::ListAsync(base::CancellationToken cancellation) {
  return queries_->ListAsync(cancellation);
}

base::Task<std::optional<std::string>> LanesPage::DeleteOneAsync(const LaneRow& row,
                                                                 base::CancellationToken cancellation) {
  // A row without its lane sends a null code. A failed delete surfaces as an exception from the
  // await, so reaching the end returns no text.
  auto deleting =
      commands_->DeleteAsync(row.Lane ? row.Lane->Code : base::wire::NullableText(), cancellation);
  co_await std::move(deleting);
  co_return std::nullopt;
}

std::string LanesPage::TitleOf(const LaneRow& row) const {
  return row.Lane ? LaneText(row.Lane->Code) : std::string();
}

}  // namespace modules::haulvane
