/*
 * Lists the equipment units and runs the actions on them. UnitRecords keeps no state: it answers
 * the view's questions about cells, search, totals and refusals from the rows it is given. The
 * page fetches those rows through the query port and deletes or off-hires through the command
 * port. An off-hire goes from OnAction through Working to OffHireAsync, which ends in a rule note
 * or in a fresh query of the list.
 */
#include "modules/haulvane/screens/editors/EquipmentPage.h"

#include <utility>

#include "base/Exceptions.h"
#include "base/NumberFormat.h"
#include "base/Text.h"
#include "markup/contracts/MainViewAction.h"
#include "markup/contracts/MainViewSection.h"
#include "markup/frames/BulkDelete.h"
#include "markup/frames/MainView.h"
#include "markup/frames/MainViewFrame.h"
#include "modules/haulvane/contracts/containers/Container.h"
#include "modules/haulvane/contracts/equipment/EquipmentSaved.h"
#include "modules/haulvane/contracts/ports/IEquipmentCommands.h"
#include "modules/haulvane/contracts/ports/IEquipmentQueries.h"
#include "modules/haulvane/screens/commercial/ViewKeyException.h"
#include "modules/haulvane/screens/frame/ListRow.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::haulvane {

namespace {

using UnitSource = EquipmentPage::UnitRecords;

// Cells, search and totals read the unit through here, so a row without one is handled in a single
// place. The result is a reference, so the row must outlive it.
const EquipmentUnit& UnitIn(const EquipmentRow& row) {
  return ListRow::OrEmpty(row.Unit);
}

// Ordinal, ignoring letter case.
bool EquipmentHas(std::string_view text, std::string_view part) {
  return base::ToUpperInvariant(text).find(base::ToUpperInvariant(part)) != std::string::npos;
}

}  // namespace

std::string UnitSource::Money(const base::Decimal& value) {
  return base::Format(value, "N2");
}

// The keys are those of the view document; one not handled here throws, so a mismatch shows up at
// once. An absent day count or place becomes a dash, which keeps "no count" apart from a count of
// 0, while number, kind and pool have no dash of their own.
std::string UnitSource::CellOf(const EquipmentRow& row, std::string_view key) {
  const EquipmentUnit& unit = UnitIn(row);
  if (key == "num") return base::wire::TextOf(unit.Num);
  if (key == "kind") return base::wire::TextOf(unit.Kind);
  if (key == "pool") return base::wire::TextOf(unit.Pool);
  if (key == "rate") return Money(unit.Rate);
  if (key == "since") return EquipmentUnit::Short(unit.OnHireSince);
  if (key == "insp") return EquipmentUnit::Short(unit.LastInspection);
  if (key == "days") return row.Days ? std::to_string(*row.Days) : std::string("\u2014");
  if (key == "where") {
    const std::string& where = base::wire::TextOf(unit.LastKnown);
    return where.empty() ? std::string("\u2014") : where;
  }
  if (key == "status" || key == "statusCell") return EquipmentUnit::Label(unit.Status);
  throw ViewKeyException(std::string(key), "equipment.view.json");
}

std::optional<std::string> UnitSource::Cell(const Row& row, std::string_view key) const {
  if (row.IsNull()) throw base::ArgumentNullException("r");
  return CellOf(ListRow::Of<EquipmentRow>(row), key);
}

bool UnitSource::Matches(const Row& row, std::string_view query) const {
  const std::string text = base::Trim(query);
  // A blank query keeps the row and returns before its unit is read.
  if (text.empty()) return true;
  const EquipmentUnit& unit = UnitIn(ListRow::Of<EquipmentRow>(row));
  // Only the unit number is compared with the normalised query; pool and place are searched for
  // the trimmed text as typed.
  return EquipmentHas(base::wire::TextOf(unit.Num), Container::Normalise(text)) ||
         EquipmentHas(base::wire::TextOf(unit.Pool), text) ||
         EquipmentHas(base::wire::TextOf(unit.LastKnown), text);
}

// Works out the totals from the rows passed in, so they cover just those rows. A key it does not
// know gives a dash, where CellOf would throw.
std::optional<std::string> UnitSource::Derived(std::string_view key, const Rows& rows) const {
  if (key == "offHireDue") {
    std::int64_t due = 0;
    for (const Row& row : rows)
      if (UnitIn(ListRow::Of<EquipmentRow>(row)).Status == EquipmentStatus::OffHireDue) ++due;
    return base::Format(due, "N0");
  }
  if (key == "onHirePerDay") {
    base::Decimal perDay;
    for (const Row& row : rows) {
      const EquipmentUnit& unit = UnitIn(ListRow::Of<EquipmentRow>(row));
      // Only units on hire count: rates of 10.00 and 15.50 on hire beside 20.00 not on hire add up
      // to 25.50.
      if (unit.OnHire()) perDay += unit.Rate;
    }
    return Money(perDay);
  }
  return "\u2014";
}

// Built from CellOf, so the sentence uses the same texts as the columns, including the dash for a
// unit with no known place.
std::optional<std::string> UnitSource::Summary(const Row& row) const {
  const EquipmentRow& unit = ListRow::Of<EquipmentRow>(row);
  return CellOf(unit, "kind") + " from the " + CellOf(unit, "pool") + " pool, last seen at " +
         CellOf(unit, "where") + ".";
}

std::optional<std::string> UnitSource::Status(const Row& row) const {
  return EquipmentUnit::Label(UnitIn(ListRow::Of<EquipmentRow>(row)).Status);
}

// Answers one section, picked by its label; others get no rows. Each container fills the first of
// three cells and the rest are dashes. A missing list or a null entry adds nothing.
std::vector<std::vector<std::string>> UnitSource::SectionRows(const Row& row,
                                                              const markup::MainViewSection& section) const {
  std::vector<std::vector<std::string>> rows;
  if (section.Label != "Under container") return rows;
  const EquipmentRow& unit = ListRow::Of<EquipmentRow>(row);
  if (unit.UnderContainers)
    for (const auto& container : *unit.UnderContainers)
      if (container) rows.push_back({base::wire::TextOf(container->Num), "\u2014", "\u2014"});
  return rows;
}

// No value means the action may go ahead. For "action-1" the unit must be due for off-hire;
// otherwise the first refusal rule in the contract is the reason, and NotDue stands in when that
// is missing or empty. An idle unit with no rule in the contract gets "Mark off-hire due first."
std::optional<std::string> UnitSource::Refusal(const Row& row, const markup::MainViewAction& action) const {
  if (action.Name != "action-1") return std::nullopt;
  if (UnitIn(ListRow::Of<EquipmentRow>(row)).Status == EquipmentStatus::OffHireDue) return std::nullopt;
  if (!action.Refusals.empty() && !action.Refusals.front().Rule.empty()) return action.Refusals.front().Rule;
  return std::string(EquipmentPage::NotDue);
}

bool UnitSource::CanBulk(const Row& row, std::string_view action) const {
  return markup::BulkDelete::Allows(*this, row, action);
}

namespace {

ListPage::Words EquipmentWords() {
  ListPage::Words words = HaulvaneList::Words("equipment.view.json", "unit", "units", "No unit yet.");
  words.NotConnected = EquipmentPage::NoStore;
  return words;
}

}  // namespace

// The base receives the null checks as flags before the pointers are moved into the members; in
// the other order both flags would read false.
EquipmentPage::EquipmentPage(std::shared_ptr<IEquipmentQueries> queries,
                             std::shared_ptr<IEquipmentCommands> commands)
    : ListPageOf(EquipmentWords(), std::make_shared<UnitRecords>(), queries != nullptr, commands != nullptr),
      queries_(std::move(queries)),
      commands_(std::move(commands)) {}

EquipmentPage::~EquipmentPage() = default;

base::Task<base::wire::RecordList<EquipmentRow>> EquipmentPage::ListAsync(
    base::CancellationToken cancellation) {
  return queries_->ListAsync(cancellation);
}

// Answers with no refusal whenever the port call completes, so a delete that fails reaches the
// caller only as an exception.
base::Task<std::optional<std::string>> EquipmentPage::DeleteOneAsync(const EquipmentRow& row,
                                                                     base::CancellationToken cancellation) {
  auto deleting = commands_->DeleteAsync(UnitIn(row).Num, cancellation);
  co_await std::move(deleting);
  co_return std::nullopt;
}

std::string EquipmentPage::TitleOf(const EquipmentRow& row) const {
  return base::wire::TextOf(UnitIn(row).Num);
}

// A null row asks for an editor on a new unit, sent as an empty optional.
void EquipmentPage::RequestEditor(const Row* row) {
  if (row == nullptr)
    EditorRequested.Invoke(std::nullopt);
  else
    EditorRequested.Invoke(Of(*row).Unit);
}

void EquipmentPage::OnAction(const std::string& action, const Row& selected) {
  if (action == "action-1" && Working.HasSubscribers()) Working.Invoke(OffHireAsync(Of(selected)));
}

// The row is taken by value because the coroutine may still be running after the caller's
// selection is gone.
base::Task<> EquipmentPage::OffHireAsync(EquipmentRow row, base::CancellationToken cancellation) {
  CheckDrawThread();
  if (!commands_) co_return;
  auto offHiring = commands_->OffHireAsync(UnitIn(row).Num, cancellation);
  const std::optional<EquipmentSaved> saved = co_await std::move(offHiring);
  // The port may resume on another thread, and both the note and the reload below work on the
  // page.
  co_await tirsane::FrameSwitchAwaitable(Ui());
  if (saved && saved->Refusal) {
    View()->Frame()->ShowRuleNote(saved->Refusal);
    co_return;
  }
  // Queried again so that the rows and the totals derived from them follow the off-hire; a refusal
  // returns above without a reload.
  auto reloading = RequeryAsync(cancellation);
  co_await std::move(reloading);
}

// A plain function, not a coroutine, so the thread check runs in the caller at once and not when
// the task is awaited.
base::Task<> EquipmentPage::DeleteAsync(EquipmentRow row, base::CancellationToken cancellation) {
  CheckDrawThread();
  return DeleteRowAsync(Row(std::move(row)), nullptr, std::move(cancellation));
}

}  // namespace modules::haulvane
