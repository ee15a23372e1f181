/*
 * Answers what the bookings list's view asks of a booking: cells, search, counts over the list,
 * detail pairs, summary, and why an action is refused. It keeps no state and knows no page; each
 * answer comes from the rows and the view's pair or action passed in. CellOf is the common source
 * of text, so the search, the summary and the "Lane" pair use the same wording as the grid.
 * Refusal takes the wording for "action-1" from the rules the view gives that action.
 */
#include <set>

#include "base/EnumText.h"
#include "base/Exceptions.h"
#include "base/Text.h"
#include "markup/contracts/MainViewAction.h"
#include "markup/contracts/MainViewSection.h"
#include "markup/frames/BulkDelete.h"
#include "modules/haulvane/contracts/bookings/BookingRules.h"
#include "modules/haulvane/screens/commercial/BookingsPage.h"
#include "modules/haulvane/screens/commercial/CommercialText.h"
#include "modules/haulvane/screens/commercial/ViewKeyException.h"
#include "modules/haulvane/screens/frame/ListRow.h"

namespace modules::haulvane {

namespace {

using BookingSource = BookingsPage::BookingRecords;

// Gives a Booking even for a row without one, so callers read fields unchecked and Refusal can
// pass its address on as a pointer that is not null.
const Booking& BookingIn(const BookingRow& row) {
  return ListRow::OrEmpty(row.Booking);
}

// Three numbered lines out of five read "3 of 5". The "ctrCell" cell replaces "0 of 0" with a
// dash; the "Numbers advised" pair does not.
std::string BookingNumbers(const BookingRow& row) {
  return std::to_string(row.Numbered) + " of " + std::to_string(row.ContainerLines);
}

}  // namespace

std::string BookingSource::Money(const base::Decimal& value) {
  return CommercialText::Money(value);
}

// The last label is also the fallback: an InvoiceWhen value added later would read "On each order
// completed" until it gets its own line here.
std::string BookingSource::InvoiceWhenLabel(InvoiceWhen when) {
  if (when == InvoiceWhen::UpFront) return "Up front";
  if (when == InvoiceWhen::WhenAllOrdersDelivered) return "When all orders delivered";
  return "On each order completed";
}

std::string BookingSource::Org(const std::optional<OrganizationSummary>& organization,
                               const base::wire::NullableText& id) {
  return CommercialText::Org(organization, id);
}

// Some keys are aliases of one value, "custRef" with "custRefCell" and "status" with "statusCell".
// An unknown key throws, and nothing in these records catches it.
std::string BookingSource::CellOf(const BookingRow& row, std::string_view key) {
  const Booking& booking = BookingIn(row);
  if (key == "ref") return base::wire::TextOf(booking.Ref);
  if (key == "custRef" || key == "custRefCell") return CommercialText::OrDash(booking.CustomerRef);
  if (key == "customer") return Org(row.Customer, booking.CustomerOrganizationId);
  if (key == "ssl") return Org(row.SteamshipLine, booking.SteamshipLineOrganizationId);
  if (key == "laneCell") return CommercialText::LaneName(booking.LaneCode, row.Lane, "ad hoc, spot");
  if (key == "vessel") return CommercialText::OrDash(booking.Vessel);
  if (key == "mbl") return CommercialText::OrDash(booking.Mbl);
  if (key == "eta") return CommercialText::Date(booking.Eta);
  if (key == "ctrCell")
    return row.ContainerLines == 0 ? std::string(CommercialText::Dash) : BookingNumbers(row);
  if (key == "valueCell") return Money(row.Value);
  if (key == "invoiceWhen") return InvoiceWhenLabel(booking.InvoiceWhen);
  if (key == "status" || key == "statusCell") return base::EnumToString(booking.Status);
  if (key == "changedAt") return CommercialText::Stamp(booking.ChangedAt);
  throw ViewKeyException(std::string(key), "bookings.view.json");
}

std::optional<std::string> BookingSource::Cell(const Row& row, std::string_view key) const {
  if (row.IsNull()) throw base::ArgumentNullException("r");
  return CellOf(ListRow::Of<BookingRow>(row), key);
}

// The customer is matched by the text its cell shows, because the booking itself holds just an
// organization id that nobody would type. A blank query keeps every row.
bool BookingSource::Matches(const Row& row, std::string_view query) const {
  const std::string text = base::Trim(query);
  if (text.empty()) return true;
  const BookingRow& booking = ListRow::Of<BookingRow>(row);
  const Booking& record = BookingIn(booking);
  return CommercialText::Has(record.Ref, text) || CommercialText::Has(record.CustomerRef, text) ||
         CommercialText::Has(record.Mbl, text) || CommercialText::Has(record.Vessel, text) ||
         CommercialText::Has(CellOf(booking, "customer"), text);
}

// Both totals cover the rows handed in, so they follow whatever set the caller chooses. Any other
// token gives a dash.
std::optional<std::string> BookingSource::Derived(std::string_view key, const Rows& rows) const {
  if (key == "bookingContainers") {
    std::int64_t lines = 0;
    for (const Row& row : rows) lines += ListRow::Of<BookingRow>(row).ContainerLines;
    return CommercialText::Count(lines);
  }
  if (key == "sharedRefs") {
    // Ordinal with case: ABC and abc are two references.
    std::set<std::string> shared;
    for (const Row& row : rows) {
      const BookingRow& booking = ListRow::Of<BookingRow>(row);
      // The set keeps a reference once however many bookings carry it: three flagged bookings with
      // "PO-1" and two with "PO-2" count 2, not 5.
      if (booking.SharesCustRef) shared.insert(base::wire::TextOf(BookingIn(booking).CustomerRef));
    }
    return CommercialText::Count(static_cast<std::int64_t>(shared.size()));
  }
  return CommercialText::Dash;
}

// A key wins over the label, the reverse of the billing list's order, and an unknown key throws
// here. A label not listed falls through to the pair's literal.
std::optional<std::string> BookingSource::Pair(const Row& row, const markup::MainViewPair& pair) const {
  if (pair.Key) return Cell(row, *pair.Key);
  if (pair.Label.empty()) return pair.Literal;
  const BookingRow& booking = ListRow::Of<BookingRow>(row);
  const Booking& record = BookingIn(booking);
  if (pair.Label == "Lane") return CellOf(booking, "laneCell");
  if (pair.Label == "Value") return Money(booking.Value);
  if (pair.Label == "Containers") return std::to_string(booking.ContainerLines);
  if (pair.Label == "From quote")
    return record.FromQuoteRef ? *record.FromQuoteRef : std::string("raised directly");
  if (pair.Label == "Charge items") return std::to_string(booking.ChargeCount);
  if (pair.Label == "Numbers advised") return BookingNumbers(booking);
  if (pair.Label == "Not yet invoiced")
    return Money(booking.NotYetInvoiced) + CommercialText::Dot + std::to_string(booking.PendingCount) +
           " items";
  if (pair.Label == "Customer reference")
    return base::wire::TextOf(record.CustomerRef).empty() ? std::string("none \u2014 spot work")
                                                          : *record.CustomerRef;
  return pair.Literal;
}

// The vessel and the steamship line are added when filled, and the full stop comes last so it
// closes the sentence with or without them.
std::optional<std::string> BookingSource::Summary(const Row& row) const {
  const BookingRow& booking = ListRow::Of<BookingRow>(row);
  const Booking& record = BookingIn(booking);
  std::string summary =
      std::to_string(booking.ContainerLines) + " containers for " + CellOf(booking, "customer");
  if (!base::wire::TextOf(record.Vessel).empty()) summary += " on " + *record.Vessel;
  // Tests the id, not the looked-up organization: a line whose organization was not found is still
  // mentioned, in the words Org has for that case.
  if (!base::wire::TextOf(record.SteamshipLineOrganizationId).empty())
    summary += ", " + CellOf(booking, "ssl");
  return summary + ".";
}

std::optional<std::string> BookingSource::Status(const Row& row) const {
  return base::EnumToString(BookingIn(ListRow::Of<BookingRow>(row)).Status);
}

// No value means that nothing here holds the action back. "delete" is judged by BookingRules from
// the booking, whether anything is invoiced and its open orders; "action-1" is judged below; other
// actions are not refused.
std::optional<std::string> BookingSource::Refusal(const Row& row,
                                                  const markup::MainViewAction& action) const {
  const BookingRow& booking = ListRow::Of<BookingRow>(row);
  const Booking& record = BookingIn(booking);
  if (action.Name == "delete")
    return BookingRules::DeleteRefusal(&record, booking.InvoicedCount > 0, booking.OpenOrders);
  if (action.Name != "action-1") return std::nullopt;
  // Checked before the numbers, so a cancelled booking with unnumbered lines gets the "Cancelled"
  // rule. If the action has no such rule, the check on numbers still applies.
  if (record.Status == BookingStatus::Cancelled)
    if (auto rule = CommercialText::RuleFor(action, "Cancelled")) return rule;
  // Five lines with three numbered leave 2, which replaces {missing} in the rule's text. A booking
  // without lines gives 0 and is not refused.
  const std::int32_t missing = booking.ContainerLines - booking.Numbered;
  if (missing <= 0) return std::nullopt;
  const auto rule = CommercialText::RuleFor(action, "without a number");
  // The refusal exists only through the view's rule: if that rule is removed or its "without a
  // number" wording changes, unnumbered lines no longer hold the action back.
  if (!rule) return std::nullopt;
  return CommercialText::ReplaceAll(*rule, "{missing}", std::to_string(missing));
}

// The shared bulk delete rule decides, and is given these records along with the row and the
// action.
bool BookingSource::CanBulk(const Row& row, std::string_view action) const {
  return markup::BulkDelete::Allows(*this, row, action);
}

}  // namespace modules::haulvane
