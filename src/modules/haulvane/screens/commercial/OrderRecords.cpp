
/*
 * Answers the orders list's view from one OrderRow at a time: cells, search, totals, detail pairs,
 * section tables and refusals. Cell and keyed pairs go through CellOf, and the search and the
 * summary take the customer from it too, so these places agree on the text. The methods keep no
 * state of their own and read the row afresh on each call. Keys and labels are matched by exact
 * text, so a name changed in the view must be changed here as well.
 */
#include "base/EnumText.h"
#include "base/Exceptions.h"
#include "base/Text.h"
#include "markup/contracts/MainViewAction.h"
#include "markup/contracts/MainViewSection.h"
#include "markup/frames/BulkDelete.h"
#include "modules/haulvane/contracts/trips/Trips.h"
#include "modules/haulvane/screens/commercial/CommercialText.h"
#include "modules/haulvane/screens/commercial/OrdersPage.h"
#include "modules/haulvane/screens/commercial/ViewKeyException.h"
#include "modules/haulvane/screens/frame/ListRow.h"

namespace modules::haulvane {

namespace {

using OrderSource = OrdersPage::OrderRecords;

// Lets the readers below use the order's fields without a check when the row has no order.
const Order& OrderIn(const OrderRow& row) {
  return ListRow::OrEmpty(row.Order);
}

std::string OrderStatusLabel(const OrderRow& row) {
  return row.Status ? Order::Label(*row.Status) : std::string("No container record");
}

std::string OrderLane(const OrderRow& row) {
  return CommercialText::LaneName(OrderIn(row).LaneCode, row.Lane, "ad hoc, spot");
}

bool OrderNeedsDriver(const OrderRow& row) {
  return row.CurrentTrip && row.CurrentTrip->NeedsDriver();
}

// The trip row's driver name, else the trip's driver id; none when neither is set.
std::optional<std::string> OrderDriverOf(const OrderRow& row, const Trip& trip) {
  // Only the first trip row with the trip's Ref counts: if it names no driver the search stops
  // there and the id is tried, even if a later row has the same Ref.
  for (const auto& tripRow : *row.TripList()) {
    if (!tripRow || !tripRow->Trip || tripRow->Trip->Ref != trip.Ref) continue;
    if (!base::wire::TextOf(tripRow->Driver).empty()) return tripRow->Driver;
    break;
  }
  if (!base::wire::TextOf(trip.DriverId).empty()) return trip.DriverId;
  return std::nullopt;
}

}  // namespace

std::string OrderSource::CellOf(const OrderRow& row, std::string_view key) {
  const Order& order = OrderIn(row);
  if (key == "wo") return base::wire::TextOf(order.Ref);
  if (key == "status" || key == "statusCell") return OrderStatusLabel(row);
  if (key == "ctrCell") {
    const auto numbers = row.Numbers();
    if (numbers->empty() || base::wire::TextOf(numbers->front()).empty()) return CommercialText::Dash;
    // The first number stands for the order, and a twin adds " +1" to it. The mark follows IsTwin,
    // not the length of the list, so a twin with just one number recorded still shows it.
    return *numbers->front() + (order.IsTwin() ? " +1" : "");
  }
  if (key == "customer" || key == "customerId")
    return CommercialText::Org(row.Customer, order.CustomerOrganizationId);
  if (key == "tripCell")
    return row.CurrentTrip ? Trips::Label(row.CurrentTrip->Type) : std::string(CommercialText::Dash);
  if (key == "valueCell") return CommercialText::Money(row.Value);
  if (key == "driverCell") {
    if (!row.CurrentTrip) return CommercialText::Dash;
    // Asked before the driver lookup, so a trip that needs a driver reads "unassigned" even if its
    // trip row carries a name. The dash is left for a row without a current trip or a trip whose
    // driver has neither name nor id.
    if (row.CurrentTrip->NeedsDriver()) return "unassigned";
    return OrderDriverOf(row, *row.CurrentTrip).value_or(std::string(CommercialText::Dash));
  }
  // A new column in the view needs its own branch above, or its first cell ends here.
  throw ViewKeyException(std::string(key), "orders.view.json");
}

std::optional<std::string> OrderSource::Cell(const Row& row, std::string_view key) const {
  if (row.IsNull()) throw base::ArgumentNullException("r");
  return CellOf(ListRow::Of<OrderRow>(row), key);
}

bool OrderSource::Matches(const Row& row, std::string_view query) const {
  const std::string text = base::Trim(query);
  // A blank query, or one of spaces alone, keeps every row.
  if (text.empty()) return true;
  const OrderRow& order = ListRow::Of<OrderRow>(row);
  if (CommercialText::Has(OrderIn(order).Ref, text) || CommercialText::Has(OrderIn(order).BookingRef, text))
    return true;
  for (const auto& number : *order.Numbers())
    if (CommercialText::Has(number, text)) return true;
  // Searches the text the customer column shows, so a row is found by what the user can read in
  // it.
  return CommercialText::Has(CellOf(order, "customer"), text);
}

std::optional<std::string> OrderSource::Derived(std::string_view key, const Rows& rows) const {
  if (key == "tripsWithoutDriver") {
    std::int64_t count = 0;
    // Looks at the current trip alone: an order whose later trip lacks a driver adds nothing, and
    // no order adds more than one.
    for (const Row& row : rows)
      if (OrderNeedsDriver(ListRow::Of<OrderRow>(row))) ++count;
    return CommercialText::Count(count);
  }
  if (key == "chargesTotal") {
    base::Decimal total;
    // Sums the Decimal values and formats once at the end, so the total is not built from already
    // formatted amounts.
    for (const Row& row : rows) total = total + ListRow::Of<OrderRow>(row).Value;
    return CommercialText::Money(total);
  }
  // Unlike CellOf, an unknown key is answered with a dash and does not throw.
  return CommercialText::Dash;
}

std::optional<std::string> OrderSource::Pair(const Row& row, const markup::MainViewPair& pair) const {
  // A key takes precedence over the label. Without one the label picks the value, and a label not
  // listed below falls back to the literal given in the view.
  if (pair.Key) return Cell(row, *pair.Key);
  const OrderRow& order = ListRow::Of<OrderRow>(row);
  if (pair.Label == "From booking") return base::wire::TextOf(OrderIn(order).BookingRef);
  if (pair.Label == "Lane") return OrderLane(order);
  if (pair.Label == "Last changed") return CommercialText::Stamp(OrderIn(order).ChangedAt);
  if (pair.Label == "Charge items") return std::to_string(order.ChargeCount);
  if (pair.Label == "Value") return CommercialText::Money(order.Value);
  if (pair.Label == "Not yet invoiced")
    return CommercialText::Money(order.NotYetInvoiced) + CommercialText::Dot +
           std::to_string(order.PendingCount) + " items";
  return pair.Literal;
}

std::optional<std::string> OrderSource::Summary(const Row& row) const {
  const OrderRow& order = ListRow::Of<OrderRow>(row);
  const std::string containers =
      OrderIn(order).IsTwin() ? "Two containers on a twin chassis" : "One container";
  const std::string trip =
      order.CurrentTrip ? Trips::Label(order.CurrentTrip->Type) : std::string("none active");
  // With one container, three trips and no current one, the text ends "3 trips, none active."
  return containers + " for " + CellOf(order, "customer") + " on " + OrderLane(order) + ". " +
         std::to_string(order.TripCount) + " trips, " + trip + ".";
}

std::optional<std::string> OrderSource::Status(const Row& row) const {
  return OrderStatusLabel(ListRow::Of<OrderRow>(row));
}

std::vector<std::vector<std::string>> OrderSource::SectionRows(const Row& row,
                                                               const markup::MainViewSection& section) const {
  const OrderRow& order = ListRow::Of<OrderRow>(row);
  std::vector<std::vector<std::string>> rows;
  if (section.Label == "Containers") {
    int position = 0;
    // Raised before use, so the first container is numbered 1.
    for (const auto& number : *order.Numbers())
      rows.push_back({base::wire::TextOf(number), CommercialText::Dash, std::to_string(++position)});
  } else if (section.Label == "Trips") {
    for (const auto& tripRow : *order.TripList()) {
      if (!tripRow) continue;
      // A trip row without a trip still gets its line, filled from this one empty trip. It is
      // static so that the reference below stays valid.
      static const Trip noTrip;
      const Trip& trip = tripRow->Trip ? *tripRow->Trip : noTrip;
      std::string driver;
      // The order of these tests matters: the need for a driver beats a name, a name beats an id,
      // and the dash comes last.
      if (trip.NeedsDriver())
        driver = "no driver";
      else if (!base::wire::TextOf(tripRow->Driver).empty())
        driver = *tripRow->Driver;
      else if (!base::wire::TextOf(trip.DriverId).empty())
        driver = *trip.DriverId;
      else
        driver = CommercialText::Dash;
      rows.push_back(
          {std::to_string(trip.Seq) + ". " + Trips::Label(trip.Type) + CommercialText::Dot + tripRow->Route(),
           base::EnumToString(trip.Status), driver});
    }
  }
  return rows;
}

std::optional<std::string> OrderSource::Refusal(const Row& row, const markup::MainViewAction& action) const {
  const OrderRow& order = ListRow::Of<OrderRow>(row);
  if (action.Name == "delete") {
    // Either count alone blocks the delete: no trips and one charge is refused, none of both is
    // allowed.
    if (order.TripCount > 0 || order.ChargeCount > 0)
      return "An order cannot be removed once it has trips or charges.";
    return std::nullopt;
  }
  // An order without a status compares unequal to Held, so it is not refused here.
  if (action.Name == "action-1" && order.Status == ContainerStatus::Held) {
    // The wording belongs to the view: the first refusal listed for the action is shown, and with
    // an empty list the action stays open.
    if (action.Refusals.empty()) return std::nullopt;
    return action.Refusals.front().Rule;
  }
  return std::nullopt;
}

bool OrderSource::CanBulk(const Row& row, std::string_view action) const {
  return markup::BulkDelete::Allows(*this, row, action);
}

}  // namespace modules::haulvane
