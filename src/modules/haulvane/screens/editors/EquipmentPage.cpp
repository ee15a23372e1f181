#include "modules/haulvane/screens/editors/EquipmentPage.h"

#include <typeinfo>
#include <utility>

#include "application/relay/RelayException.h"
#include "base/Exceptions.h"
#include "base/NumberFormat.h"
#include "base/Text.h"
#include "markup/contracts/CarriedContracts.h"
#include "markup/contracts/MainViewAction.h"
#include "markup/contracts/MainViewContract.h"
#include "markup/contracts/MainViewSection.h"
#include "markup/frames/BulkDelete.h"
#include "markup/frames/MainView.h"
#include "markup/frames/MainViewFrame.h"
#include "modules/haulvane/contracts/containers/Container.h"
#include "modules/haulvane/contracts/equipment/EquipmentSaved.h"
#include "modules/haulvane/contracts/ports/IEquipmentCommands.h"
#include "modules/haulvane/contracts/ports/IEquipmentQueries.h"
#include "modules/haulvane/screens/HaulvaneContracts.h"
#include "modules/haulvane/screens/commercial/ViewKeyException.h"
#include "tirsane/controls/Button.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::haulvane {

namespace {

using UnitSource = EquipmentPage::UnitRecords;

const EquipmentRow& EquipmentRowOf(const markup::IMainViewRecords::Row& row) {
  const EquipmentRow* unit = row.As<EquipmentRow>();
  if (unit == nullptr) throw std::bad_cast();
  return *unit;
}

const EquipmentUnit& UnitIn(const EquipmentRow& row) {
  static const EquipmentUnit none;
  return row.Unit ? *row.Unit : none;
}

// Ordinal, ignoring letter case.
bool EquipmentHas(std::string_view text, std::string_view part) {
  return base::ToUpperInvariant(text).find(base::ToUpperInvariant(part)) != std::string::npos;
}

}  // namespace

std::string UnitSource::Money(const base::Decimal& value) {
  return base::Format(value, "N2");
}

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
  return CellOf(EquipmentRowOf(row), key);
}

bool UnitSource::Matches(const Row& row, std::string_view query) const {
  const std::string text = base::Trim(query);
  if (text.empty()) return true;
  const EquipmentUnit& unit = UnitIn(EquipmentRowOf(row));
  return EquipmentHas(base::wire::TextOf(unit.Num), Container::Normalise(text)) ||
         EquipmentHas(base::wire::TextOf(unit.Pool), text) ||
         EquipmentHas(base::wire::TextOf(unit.LastKnown), text);
}

std::optional<std::string> UnitSource::Derived(std::string_view key, const Rows& rows) const {
  if (key == "offHireDue") {
    std::int64_t due = 0;
    for (const Row& row : rows)
      if (UnitIn(EquipmentRowOf(row)).Status == EquipmentStatus::OffHireDue) ++due;
    return base::Format(due, "N0");
  }
  if (key == "onHirePerDay") {
    base::Decimal perDay;
    for (const Row& row : rows) {
      const EquipmentUnit& unit = UnitIn(EquipmentRowOf(row));
      if (unit.OnHire()) perDay += unit.Rate;
    }
    return Money(perDay);
  }
  return "\u2014";
}

std::optional<std::string> UnitSource::Summary(const Row& row) const {
  const EquipmentRow& unit = EquipmentRowOf(row);
  return CellOf(unit, "kind") + " from the " + CellOf(unit, "pool") + " pool, last seen at " +
         CellOf(unit, "where") + ".";
}

std::optional<std::string> UnitSource::Status(const Row& row) const {
  return EquipmentUnit::Label(UnitIn(EquipmentRowOf(row)).Status);
}

std::vector<std::vector<std::string>> UnitSource::SectionRows(const Row& row,
                                                              const markup::MainViewSection& section) const {
  std::vector<std::vector<std::string>> rows;
  if (section.Label != "Under container") return rows;
  const EquipmentRow& unit = EquipmentRowOf(row);
  if (unit.UnderContainers)
    for (const auto& container : *unit.UnderContainers)
      if (container) rows.push_back({base::wire::TextOf(container->Num), "\u2014", "\u2014"});
  return rows;
}

std::optional<std::string> UnitSource::Refusal(const Row& row, const markup::MainViewAction& action) const {
  if (action.Name != "action-1") return std::nullopt;
  if (UnitIn(EquipmentRowOf(row)).Status == EquipmentStatus::OffHireDue) return std::nullopt;
  if (!action.Refusals.empty() && !action.Refusals.front().Rule.empty()) return action.Refusals.front().Rule;
  return std::string(EquipmentPage::NotDue);
}

bool UnitSource::CanBulk(const Row& row, std::string_view action) const {
  return markup::BulkDelete::Allows(*this, row, action);
}

EquipmentPage::EquipmentPage(std::shared_ptr<IEquipmentQueries> queries,
                             std::shared_ptr<IEquipmentCommands> commands)
    : queries_(std::move(queries)), commands_(std::move(commands)) {
  auto contract = std::make_shared<const markup::MainViewContract>(
      markup::MainViewContract::Parse(HaulvaneContracts::Carried().Read("equipment.view.json")));
  view_ = std::make_shared<markup::MainView>(std::move(contract), std::make_shared<UnitRecords>());
  bulk_ = std::make_shared<markup::BulkDelete>(
      view_,
      [this](const tirsane::Item& item, base::CancellationToken cancellation) {
        const EquipmentRow* row = item.As<EquipmentRow>();
        if (row == nullptr) throw std::bad_cast();
        return DeleteAsync(*row, std::move(cancellation));
      },
      [this](base::Task<> task) { Working.Invoke(std::move(task)); });
  subscriptions_.push_back(
      view_->Frame()->ActionInvoked.SubscribeScoped([this](const std::string& name) { OnAction(name); }));
  subscriptions_.push_back(view_->Frame()->PrimaryInvoked.SubscribeScoped([this] {
    if (queries_ && EditorRequested.HasSubscribers()) EditorRequested.Invoke(std::nullopt);
  }));
  SetColumnSpacing(0);
  SetRowSpacing(0);
  SetRows({tirsane::GridLength::Star(1)});
  SetColumns({tirsane::GridLength::Star(1)});
  Add(view_, 0, 0);
  Show(base::wire::EmptyList<std::optional<EquipmentRow>>());
}

EquipmentPage::~EquipmentPage() = default;

void EquipmentPage::SetCollapseWidth(float width) {
  view_->SetCollapseWidth(width);
}

std::optional<EquipmentRow> EquipmentPage::Selected() const {
  const EquipmentRow* row = view_->Selected().As<EquipmentRow>();
  if (row == nullptr) return std::nullopt;
  return *row;
}

base::Task<> EquipmentPage::RequeryAsync(base::CancellationToken cancellation) {
  base::wire::RecordList<EquipmentRow> rows = base::wire::EmptyList<std::optional<EquipmentRow>>();
  std::optional<std::string> problem;
  if (queries_) {
    try {
      auto listing = queries_->ListAsync(cancellation);
      auto listed = co_await std::move(listing);
      if (listed) rows = std::move(listed);
    } catch (const application::RelayUnreachableException& unreachable) {
      problem = unreachable.Fault().Message;
    }
  }
  co_await tirsane::FrameSwitchAwaitable(dispatcher_);
  problem_ = std::move(problem);
  Show(rows);
}

void EquipmentPage::Show(const base::wire::RecordList<EquipmentRow>& rows) {
  if (!rows) throw base::ArgumentNullException("rows");
  auto& grid = *view_->List();
  if (!queries_)
    grid.SetEmptyMessage(NoStore);
  else
    grid.SetEmptyMessage(problem_.value_or("No unit yet."));
  markup::MainView::Rows items;
  items.reserve(rows->size());
  for (const auto& row : *rows)
    if (row) items.emplace_back(*row);
  view_->Show(&items);
  if (auto primary = view_->Frame()->PrimaryButton()) primary->SetIsEnabled(queries_ != nullptr);
}

void EquipmentPage::OnAction(const std::string& name) {
  const std::optional<EquipmentRow> selected = Selected();
  if (!selected) return;
  if (name == "action-1") {
    if (Working.HasSubscribers()) Working.Invoke(OffHireAsync(*selected));
  } else if (name == "delete") {
    // One unit goes at once; only the ticked units' bulk delete asks first.
    if (Working.HasSubscribers()) Working.Invoke(DeleteAsync(*selected));
  } else if (name == "edit") {
    if (queries_ && EditorRequested.HasSubscribers()) EditorRequested.Invoke(selected->Unit);
  }
}

base::Task<> EquipmentPage::OffHireAsync(EquipmentRow row, base::CancellationToken cancellation) {
  if (!commands_) co_return;
  auto offHiring = commands_->OffHireAsync(UnitIn(row).Num, cancellation);
  const std::optional<EquipmentSaved> saved = co_await std::move(offHiring);
  co_await tirsane::FrameSwitchAwaitable(dispatcher_);
  if (saved && saved->Refusal) {
    view_->Frame()->ShowRuleNote(saved->Refusal);
    co_return;
  }
  auto reloading = RequeryAsync(cancellation);
  co_await std::move(reloading);
}

base::Task<> EquipmentPage::DeleteAsync(EquipmentRow row, base::CancellationToken cancellation) {
  // With the query port and no command port there is no store to delete from: nothing is sent.
  if (!queries_ || !commands_) co_return;
  auto deleting = commands_->DeleteAsync(UnitIn(row).Num, cancellation);
  co_await std::move(deleting);
  auto reloading = RequeryAsync(cancellation);
  co_await std::move(reloading);
}

void EquipmentPage::Layout() {
  Grid::Layout();
}

}  // namespace modules::haulvane
