/*
 * Turns yard rows into the texts a list page shows, and loads and deletes yards through two ports.
 * YardRecords formats cells, totals, summaries and block lines from the row it is handed and keeps
 * no data; YardsPage owns the ports and raises OpenRequested with a yard's id. Whether a yard may
 * be deleted is decided by YardRules::DeleteRefusal, which both classes ask, so their answers
 * agree for the same row. A row may lack its yard, and the code then uses a default Yard or an
 * empty id.
 */
#include "modules/haulvane/screens/network/YardsPage.h"

#include <utility>

#include "base/DateTimeFormat.h"
#include "base/Text.h"
#include "markup/contracts/MainViewSection.h"
#include "modules/haulvane/contracts/ports/IYardCommands.h"
#include "modules/haulvane/contracts/ports/IYardQueries.h"
#include "modules/haulvane/contracts/yards/YardRules.h"
#include "modules/haulvane/contracts/yards/Yards.h"

namespace modules::haulvane {

namespace {

constexpr const char* kYardDash = "\u2014";

std::string YardLetter(YardBlock block) {
  return base::EnumToString(block);
}

// Searches the occupancy entries for the block and takes the first match. A block with no entry,
// or a row without any occupancy, counts as 0.
std::int32_t YardOccupiedIn(const YardRow& row, YardBlock block) {
  if (row.OccupiedBy)
    for (const auto& [key, count] : *row.OccupiedBy)
      if (key == block) return count;
  return 0;
}

}  // namespace

std::string YardsPage::YardRecords::N(std::int64_t value) {
  return ListPage::Count(value);
}

std::optional<std::string> YardsPage::YardRecords::CellOf(const YardRow& row, std::string_view key) const {
  // The default Yard stands in for a missing one, so the branches can read its fields without a
  // test.
  const Yard yard = row.Yard.value_or(Yard{});
  if (key == "id") return base::wire::TextOf(yard.Id);
  if (key == "name" || key == "recordName") return base::wire::TextOf(yard.Name);
  if (key == "place") return base::wire::TextOf(yard.PlaceLocode);
  if (key == "blocks") {
    std::vector<std::string> letters;
    if (yard.Blocks)
      for (const auto& block : *yard.Blocks)
        if (block) letters.push_back(YardLetter(block->Block));
    return letters.empty() ? std::string(kYardDash) : base::Join(" \u00b7 ", letters);
  }
  if (key == "positions") return N(yard.Positions());
  if (key == "occupied") return N(row.Occupied());
  if (key == "changedAt") {
    if (!yard.ChangedAt) return std::string(kYardDash);
    // Read once and formatted twice, so the date and the time come from the same local value.
    const base::DateTime local = yard.ChangedAt->LocalDateTime();
    return base::FormatDateTime(local, "d MMM yyyy") + " \u00b7 " + base::FormatDateTime(local, "HH:mm");
  }
  // The function returns nothing after this, so NotAKey must not come back.
  NotAKey(key);
}

// Searches the id, the name, the place's code and the row's own place text, ignoring case. A blank
// query matches every row.
bool YardsPage::YardRecords::MatchesRow(const YardRow& row, std::string_view query) const {
  const std::string text = base::Trim(query);
  if (text.empty()) return true;
  // Must stay a named local: the loop below keeps pointers to texts inside it.
  const Yard yard = row.Yard.value_or(Yard{});
  for (const std::string* field : {&base::wire::TextOf(yard.Id), &base::wire::TextOf(yard.Name),
                                   &base::wire::TextOf(yard.PlaceLocode), &base::wire::TextOf(row.Place)})
    if (base::Contains(*field, text, base::StringComparison::OrdinalIgnoreCase)) return true;
  return false;
}

// Adds positions or occupied places over the rows given, in 64 bits. Yards with 40 and 60
// positions, 12 and 0 of them occupied, give 100 for "positions" and 12 for "occupied". Another
// key gives a dash.
std::optional<std::string> YardsPage::YardRecords::Derived(std::string_view key, const Rows& rows) const {
  if (key != "positions" && key != "occupied") return std::string(kYardDash);
  std::int64_t sum = 0;
  for (const Row& item : rows) {
    const YardRow& row = Of(item);
    sum += key == "positions" ? row.Positions() : row.Occupied();
  }
  return N(sum);
}

std::string YardsPage::YardRecords::SummaryOf(const YardRow& row) const {
  const Yard yard = row.Yard.value_or(Yard{});
  const std::size_t blocks = yard.Blocks ? yard.Blocks->size() : 0;
  // The place text comes from the row, while the "place" cell shows the yard's PlaceLocode.
  return base::wire::TextOf(yard.Name) + " at " + base::wire::TextOf(row.Place) + ". " + N(yard.Positions()) +
         " positions in " + std::to_string(blocks) + " blocks, " + N(row.Occupied()) + " occupied.";
}

// The status is a figure and not a state name: 12 occupied of 40 positions reads "12 of 40".
std::string YardsPage::YardRecords::StatusOf(const YardRow& row) const {
  return N(row.Occupied()) + " of " + N(row.Positions());
}

std::vector<std::vector<std::string>> YardsPage::YardRecords::SectionRows(
    const Row& item, const markup::MainViewSection& section) const {
  const YardRow& row = Of(item);
  std::vector<std::vector<std::string>> rows;
  // Only sections whose label starts with "Blocks", in that exact case, get rows, so a label such
  // as "Blocks and positions" works too. A row without a yard or block list gives an empty
  // section.
  if (!base::StartsWith(section.Label, "Blocks", base::StringComparison::Ordinal) || !row.Yard ||
      !row.Yard->Blocks)
    return rows;
  for (const auto& block : *row.Yard->Blocks) {
    if (!block) continue;
    // One line per block: its letter, its label and its occupancy, such as "3 of 20", where a
    // block missing from the occupancy list shows 0.
    rows.push_back({YardLetter(block->Block), Yards::Label(block->Block),
                    N(YardOccupiedIn(row, block->Block)) + " of " + N(block->Positions)});
  }
  return rows;
}

std::optional<std::string> YardsPage::YardRecords::Refusal(const Row& row,
                                                           const markup::MainViewAction& action) const {
  if (action.Name != "delete") return std::nullopt;
  // Passes the address of the row's own record rather than a copy, so the rule sees the same data
  // that is on display.
  return YardRules::DeleteRefusal(&Of(row));
}

// The base is initialised before the members, so both null tests see the ports before they are
// moved away.
YardsPage::YardsPage(std::shared_ptr<IYardQueries> queries, std::shared_ptr<IYardCommands> commands)
    : ListPageOf(HaulvaneList::Words("yard.view.json", "yard", "yards", std::nullopt),
                 std::make_shared<YardRecords>(), queries != nullptr, commands != nullptr),
      queries_(std::move(queries)),
      commands_(std::move(commands)) {}

YardsPage::~YardsPage() = default;

base::Task<base::wire::RecordList<YardRow>> YardsPage::ListAsync(base::CancellationToken cancellation) {
  return queries_->ListAsync(cancellation);
}

base::Task<std::optional<std::string>> YardsPage::DeleteOneAsync(const YardRow& row,
                                                                 base::CancellationToken cancellation) {
  // The install's refusal when it keeps the row.
  return commands_->DeleteAsync(row.Yard ? row.Yard->Id : base::wire::NullableText(), cancellation);
}

std::string YardsPage::TitleOf(const YardRow& row) const {
  const Yard yard = row.Yard.value_or(Yard{});
  return base::wire::TextOf(yard.Id) + " \u00b7 " + base::wire::TextOf(yard.Name);
}

// Unlike Refusal, this is not tied to a named action: it answers for the row alone, by the same
// rule.
std::optional<std::string> YardsPage::DeleteGuard(const Row& row) const {
  return YardRules::DeleteRefusal(&Of(row));
}

void YardsPage::OnAction(const std::string& action, const Row& selected) {
  // Without a subscriber the action ends here, before the row is read.
  if (action != "action-1" || !OpenRequested.HasSubscribers()) return;
  const YardRow& row = Of(selected);
  OpenRequested.Invoke(row.Yard ? base::wire::TextOf(row.Yard->Id) : std::string());
}

}  // namespace modules::haulvane
