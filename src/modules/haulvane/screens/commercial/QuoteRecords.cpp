
/*
 * Answers what the quotes list's view asks about its rows: cell texts, search, totals, the detail
 * pairs and whether an action may run. The view names what it wants by key, label or action name,
 * and CellOf holds the texts that the cells, the search, the summary and the lane pair share.
 * Refusal is where the rules for deleting and booking are decided, and its answer depends on
 * canBook_, fixed when the source is built.
 */
#include "base/EnumText.h"
#include "base/Exceptions.h"
#include "base/Text.h"
#include "markup/contracts/MainViewAction.h"
#include "markup/contracts/MainViewSection.h"
#include "markup/frames/BulkDelete.h"
#include "modules/haulvane/screens/commercial/CommercialText.h"
#include "modules/haulvane/screens/commercial/QuotesPage.h"
#include "modules/haulvane/screens/commercial/ViewKeyException.h"
#include "modules/haulvane/screens/frame/ListRow.h"

namespace modules::haulvane {

namespace {

using QuoteSource = QuotesPage::QuoteRecords;

// The readers here reach the row's quote through this function, so none of them tests the optional
// itself.
const Quote& QuoteIn(const QuoteRow& row) {
  return ListRow::OrEmpty(row.Quote);
}

std::string QuoteKindWord(QuoteKind kind) {
  return kind == QuoteKind::PriceSheet ? "Price sheet" : "Quote";
}

std::string QuoteBookingRef(const Quote& quote) {
  return base::wire::TextOf(quote.BookingRef).empty() ? std::string("a booking") : *quote.BookingRef;
}

}  // namespace

std::string QuoteSource::Money(const base::Decimal& value) {
  return CommercialText::Money(value);
}

// The plain key and its "Cell" twin share one answer, as "kind" and "kindCell" do. A key added to
// the view file needs a branch here, or the list throws when it asks for it.
std::string QuoteSource::CellOf(const QuoteRow& row, std::string_view key) {
  const Quote& quote = QuoteIn(row);
  if (key == "ref") return base::wire::TextOf(quote.Ref);
  if (key == "kind" || key == "kindCell") return QuoteKindWord(quote.Kind);
  if (key == "valid") return CommercialText::Date(quote.ValidUntil);
  if (key == "status" || key == "statusCell") {
    // An accepted quote beyond its date reads "Accepted · past valid" here, while Status gives the
    // bare word.
    const std::string word = base::EnumToString(quote.Status);
    return row.PastValid ? word + " \u00B7 past valid" : word;
  }
  // Zero means no number of containers was given, so a dash stands in place of "0".
  if (key == "ctrCell")
    return quote.ContainersExpected == 0 ? std::string(CommercialText::Dash)
                                         : std::to_string(quote.ContainersExpected);
  if (key == "customer" || key == "customerId")
    return CommercialText::Org(row.Customer, quote.CustomerOrganizationId);
  if (key == "laneCell") return CommercialText::LaneName(quote.LaneCode, row.Lane, "ad hoc");
  if (key == "changedAt") return CommercialText::Stamp(quote.ChangedAt);
  if (key == "valueCell") return Money(row.Value);
  throw ViewKeyException(std::string(key), "quotes.view.json");
}

std::optional<std::string> QuoteSource::Cell(const Row& row, std::string_view key) const {
  if (row.IsNull()) throw base::ArgumentNullException("r");
  return CellOf(ListRow::Of<QuoteRow>(row), key);
}

// A blank query matches each row. The customer is searched by the same text the list displays, so
// what a person sees in that column can be found.
bool QuoteSource::Matches(const Row& row, std::string_view query) const {
  const std::string text = base::Trim(query);
  if (text.empty()) return true;
  const QuoteRow& quote = ListRow::Of<QuoteRow>(row);
  return CommercialText::Has(QuoteIn(quote).Ref, text) ||
         CommercialText::Has(QuoteIn(quote).CustomerRef, text) ||
         CommercialText::Has(CellOf(quote, "customer"), text);
}

// Totals over the rows handed in, not over the whole store. Rows expecting 2, 0 and 5 containers
// give 7 for "containersQuoted". Unlike CellOf, an unknown key here gives a dash and does not
// throw.
std::optional<std::string> QuoteSource::Derived(std::string_view key, const Rows& rows) const {
  std::int64_t count = 0;
  if (key == "priceSheets" || key == "quotes") {
    const QuoteKind kind = key == "quotes" ? QuoteKind::Quote : QuoteKind::PriceSheet;
    for (const Row& row : rows)
      if (QuoteIn(ListRow::Of<QuoteRow>(row)).Kind == kind) ++count;
    return CommercialText::Count(count);
  }
  if (key == "containersQuoted") {
    for (const Row& row : rows) count += QuoteIn(ListRow::Of<QuoteRow>(row)).ContainersExpected;
    return CommercialText::Count(count);
  }
  return CommercialText::Dash;
}

std::optional<std::string> QuoteSource::Pair(const Row& row, const markup::MainViewPair& pair) const {
  // A key takes precedence over the label, and then follows CellOf's rules, including the
  // exception for an unknown key.
  if (pair.Key) return Cell(row, *pair.Key);
  const QuoteRow& quote = ListRow::Of<QuoteRow>(row);
  if (pair.Label == "Lane") return CellOf(quote, "laneCell");
  if (pair.Label == "Charge items") return std::to_string(quote.ChargeCount);
  if (pair.Label == "Value") return Money(quote.Value);
  if (pair.Label == "Not yet invoiced")
    return Money(quote.NotYetInvoiced) + CommercialText::Dot + std::to_string(quote.PendingCount) + " items";
  // A label with no branch above shows the literal text from the view, if it has one.
  return pair.Literal;
}

std::optional<std::string> QuoteSource::Summary(const Row& row) const {
  const QuoteRow& quote = ListRow::Of<QuoteRow>(row);
  return QuoteKindWord(QuoteIn(quote).Kind) + " for " + CellOf(quote, "customer") + ". Lane " +
         CellOf(quote, "laneCell") + ".";
}

std::optional<std::string> QuoteSource::Status(const Row& row) const {
  return base::EnumToString(QuoteIn(ListRow::Of<QuoteRow>(row)).Status);
}

std::optional<std::string> QuoteSource::ActionLabel(const Row& row,
                                                    const markup::MainViewAction& action) const {
  if (action.Name == "action-1")
    return QuoteIn(ListRow::Of<QuoteRow>(row)).Kind == QuoteKind::PriceSheet ? "Convert to a quote"
                                                                             : "Create booking";
  return action.Label;
}

// Nullopt means the action is allowed; a text is the reason it is not. For "action-1" the order
// decides which reason a person reads: the states that end a quote come first, then the kind, then
// the host, and last the missing acceptance.
std::optional<std::string> QuoteSource::Refusal(const Row& row, const markup::MainViewAction& action) const {
  const Quote& quote = QuoteIn(ListRow::Of<QuoteRow>(row));
  if (action.Name == "delete") {
    if (quote.Status != QuoteStatus::Converted) return std::nullopt;
    return "Already booked as " + QuoteBookingRef(quote) + ". A booked quote cannot be deleted.";
  }
  if (action.Name != "action-1") return std::nullopt;
  if (quote.Status == QuoteStatus::Expired) {
    // The view may carry no rule for this status. The checks then go on, and an expired quote
    // still ends in one of the refusals below, since it is not Accepted.
    if (auto rule = CommercialText::RuleFor(action, "Expired"))
      return CommercialText::ReplaceAll(
          *rule, "{valid}", quote.ValidUntil ? quote.ValidUntil->ToString("d MMM yyyy") : "its valid date");
  }
  if (quote.Status == QuoteStatus::Converted) {
    if (auto rule = CommercialText::RuleFor(action, "Converted"))
      return CommercialText::ReplaceAll(*rule, "{booking.ref}", QuoteBookingRef(quote));
  }
  if (quote.Kind == QuoteKind::PriceSheet) return "Converting a price sheet to a quote is not built yet.";
  if (!canBook_) return "Bookings are not stored in this host, so a quote cannot be booked.";
  if (quote.Status == QuoteStatus::Accepted) return std::nullopt;
  // The rule listed under "Accepted" is the sentence for a quote that is not accepted yet; the
  // fixed text below is used when the view has none.
  if (auto rule = CommercialText::RuleFor(action, "Accepted")) return rule;
  return "Only an accepted quote can be booked.";
}

bool QuoteSource::CanBulk(const Row& row, std::string_view action) const {
  return markup::BulkDelete::Allows(*this, row, action);
}

}  // namespace modules::haulvane
