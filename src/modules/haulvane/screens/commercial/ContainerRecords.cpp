
/*
 * Answers what the containers view asks about a row, from cells and search to totals, section rows
 * and refusals. Each row is read as a ContainerRow, which joins the container with its line,
 * customer, terminal, orders and days to the last free day. CellOf supplies the text for Cell, for
 * keyed pairs and for parts of the search and the summary. Nothing is stored between calls, so
 * each answer depends only on the arguments.
 */
#include "base/Exceptions.h"
#include "base/Text.h"
#include "markup/contracts/MainViewAction.h"
#include "markup/contracts/MainViewSection.h"
#include "markup/frames/BulkDelete.h"
#include "modules/haulvane/contracts/containers/ContainerRules.h"
#include "modules/haulvane/contracts/orders/Order.h"
#include "modules/haulvane/screens/commercial/CommercialText.h"
#include "modules/haulvane/screens/commercial/ContainersPage.h"
#include "modules/haulvane/screens/commercial/ViewKeyException.h"
#include "modules/haulvane/screens/frame/ListRow.h"

namespace modules::haulvane {

namespace {

using ContainerSource = ContainersPage::ContainerRecords;

const Container& ContainerIn(const ContainerRow& row) {
  return ListRow::OrEmpty(row.Container);
}

// Day and month only, without the year that CommercialText::Date writes.
std::string LastFreeDayText(const Container& container) {
  return container.LastFreeDay ? container.LastFreeDay->ToString("d MMM") : std::string(CommercialText::Dash);
}

}  // namespace

std::string ContainerSource::Org(const std::optional<OrganizationSummary>& organization,
                                 const base::wire::NullableText& id) {
  return CommercialText::Org(organization, id);
}

std::string ContainerSource::CellOf(const ContainerRow& row, std::string_view key) {
  const Container& container = ContainerIn(row);
  // Number and size are returned as they are, so a missing one gives an empty cell and not a dash.
  if (key == "num") return base::wire::TextOf(container.Num);
  if (key == "size") return base::wire::TextOf(container.Size);
  if (key == "mbl") return CommercialText::OrDash(container.Mbl);
  if (key == "ssl") return Org(row.Line, container.SteamshipLineOrganizationId);
  // Two view keys share one answer, as "status" and "statusCell" do below.
  if (key == "customer" || key == "consigneeId") return Org(row.Customer, container.CustomerOrganizationId);
  if (key == "terminal") {
    // The terminal's name is preferred; its id stands in when the row has no terminal or the name
    // is empty.
    if (row.Terminal && !base::wire::TextOf(row.Terminal->Name).empty()) return *row.Terminal->Name;
    return CommercialText::OrDash(container.TerminalId);
  }
  if (key == "lfd") return LastFreeDayText(container);
  // The suffix appears only at exactly 0 days: 4 March reads "4 Mar · today" at 0, and just "4
  // Mar" at 2, at -1 or when the days are unknown.
  if (key == "lfdCell")
    return LastFreeDayText(container) + (row.LfdDays && *row.LfdDays == 0 ? " \u00B7 today" : "");
  if (key == "chassis") return CommercialText::OrDash(container.Chassis);
  if (key == "status" || key == "statusCell") return Order::Label(container.Status);
  throw ViewKeyException(std::string(key), "containers.view.json");
}

std::optional<std::string> ContainerSource::Cell(const Row& row, std::string_view key) const {
  // The null row is rejected before ListRow::Of has to read it.
  if (row.IsNull()) throw base::ArgumentNullException("r");
  return CellOf(ListRow::Of<ContainerRow>(row), key);
}

bool ContainerSource::Matches(const Row& row, std::string_view query) const {
  const std::string text = base::Trim(query);
  // Tested before the number is normalised; a blank query matches every container.
  if (text.empty()) return true;
  const ContainerRow& container = ListRow::Of<ContainerRow>(row);
  // Numbers are keyed without blanks and in capitals, so "abcu 123" finds ABCU1234567.
  return CommercialText::Has(ContainerIn(container).Num, Container::Normalise(text)) ||
         CommercialText::Has(ContainerIn(container).Mbl, text) ||
         CommercialText::Has(CellOf(container, "customer"), text);
}

std::optional<std::string> ContainerSource::Derived(std::string_view key, const Rows& rows) const {
  if (key == "atOrPastLfd") {
    std::int64_t count = 0;
    for (const Row& row : rows) {
      const ContainerRow& container = ListRow::Of<ContainerRow>(row);
      // The last free day itself counts here: rows with 3, 0, -2 and unknown days give 2.
      if (container.LfdDays && *container.LfdDays <= 0) ++count;
    }
    return CommercialText::Count(count);
  }
  if (key == "exposure") {
    base::Decimal exposure;
    for (const Row& row : rows) {
      const ContainerRow& container = ListRow::Of<ContainerRow>(row);
      // Stricter than the count above: a container on its last free day adds nothing. Each overdue
      // one adds its daily rate once, whatever the number of days, so -2 days at 100 and -5 days
      // at 150 give 250.00.
      if (container.LfdDays && *container.LfdDays < 0) exposure += ContainerIn(container).PerDiem;
    }
    return CommercialText::Money(exposure);
  }
  // A total this list does not know reads as the dash.
  return CommercialText::Dash;
}

std::optional<std::string> ContainerSource::Pair(const Row& row, const markup::MainViewPair& pair) const {
  // Keyed pairs go through Cell and so throw for an unknown key, while an unknown label falls
  // through to the view's literal.
  if (pair.Key) return Cell(row, *pair.Key);
  const Container& container = ContainerIn(ListRow::Of<ContainerRow>(row));
  // A rate of 150 reads "150.00 / day".
  if (pair.Label == "Per diem") return CommercialText::Money(container.PerDiem) + " / day";
  if (pair.Label == "Genset") return CommercialText::OrDash(container.Genset);
  if (pair.Label == "Last changed") return CommercialText::Stamp(container.ChangedAt);
  return pair.Literal;
}

std::optional<std::string> ContainerSource::Summary(const Row& row) const {
  const ContainerRow& container = ListRow::Of<ContainerRow>(row);
  std::string summary = base::wire::TextOf(ContainerIn(container).Size);
  // Size 40HC, line Blue Line, bill MB1 and customer North Yard give "40HC Blue Line equipment on
  // MB1, consigned to North Yard." Missing parts appear as CellOf words them, for instance as a
  // dash.
  summary += " " + CellOf(container, "ssl") + " equipment on " + CellOf(container, "mbl") +
             ", consigned to " + CellOf(container, "customer") + ".";
  return summary;
}

std::optional<std::string> ContainerSource::Status(const Row& row) const {
  return Order::Label(ContainerIn(ListRow::Of<ContainerRow>(row)).Status);
}

std::vector<std::vector<std::string>> ContainerSource::SectionRows(
    const Row& row, const markup::MainViewSection& section) const {
  std::vector<std::vector<std::string>> rows;
  if (section.Label != "Orders") return rows;
  const ContainerRow& container = ListRow::Of<ContainerRow>(row);
  if (!container.Orders) return rows;
  // Taken from the container once, so each order row below shows the same status.
  const std::string status = Order::Label(ContainerIn(container).Status);
  for (const auto& order : *container.Orders) {
    // The list may hold null entries, which give no row.
    if (!order) continue;
    std::string reference = base::wire::TextOf(order->Ref);
    // Order O-12 with lane code L7 reads "O-12 · L7"; without a lane code it is the reference
    // alone.
    if (order->LaneCode) reference += CommercialText::Dot + *order->LaneCode;
    rows.push_back({reference, status, CommercialText::Dash});
  }
  return rows;
}

std::optional<std::string> ContainerSource::Refusal(const Row& row,
                                                    const markup::MainViewAction& action) const {
  const ContainerRow& container = ListRow::Of<ContainerRow>(row);
  if (action.Name == "action-1") {
    // Only a held container is refused this action. The wording comes from the view, from the
    // first refusal whose condition contains "Held".
    if (ContainerIn(container).Status != ContainerStatus::Held) return std::nullopt;
    return CommercialText::RuleFor(action, "Held");
  }
  if (action.Name == "delete") {
    // An absent order list is replaced by an empty one, so the delete rule is handed a list in
    // either case.
    const auto orders = container.Orders ? container.Orders : base::wire::EmptyList<std::optional<Order>>();
    // The decision and its wording come from ContainerRules, so this list adds no delete condition
    // of its own.
    return ContainerRules::DeleteRefusal(&ContainerIn(container), orders);
  }
  return std::nullopt;
}

bool ContainerSource::CanBulk(const Row& row, std::string_view action) const {
  // The shared helper receives this object and can put its questions to the same record source the
  // list uses.
  return markup::BulkDelete::Allows(*this, row, action);
}

}  // namespace modules::haulvane
