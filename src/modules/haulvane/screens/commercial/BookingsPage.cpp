/*
 * Sets up the bookings list and gives three of its columns a sort by value instead of by shown
 * text. SortBy, a template in the header, turns a value getter into a three-way comparison, and
 * SortColumn hangs that on the grid column with the key. The base constructor must have run first,
 * since the columns are found through the view.
 */
#include "modules/haulvane/screens/commercial/BookingsPage.h"

#include <charconv>
#include <utility>

#include "modules/haulvane/contracts/ports/IBookingCommands.h"
#include "modules/haulvane/contracts/ports/IBookingQueries.h"
#include "tirsane/data/DataGrid.h"

namespace modules::haulvane {

BookingsPage::BookingsPage(std::shared_ptr<IBookingQueries> queries,
                           std::shared_ptr<IBookingCommands> commands)
    : CommercialListPage(HaulvaneList::Words("bookings.view.json", "booking", "bookings"),
                         "Accounting is not composed in this host, so bookings cannot show their customers.",
                         std::make_shared<BookingRecords>(), std::move(queries), std::move(commands)) {
  // As text "B-10" sorts before "B-9"; as numbers 9 comes before 10.
  SortBy<std::int64_t>(
      "ref", [](const BookingRow& row) { return RefNumber(row.Booking ? row.Booking->Ref : std::nullopt); });
  // Pairs compare by numbered lines first and by all lines on a tie, not by share: "1 of 9" sorts
  // before "2 of 2", and that before "2 of 3".
  SortBy<std::pair<std::int32_t, std::int32_t>>(
      "ctrCell", [](const BookingRow& row) { return std::make_pair(row.Numbered, row.ContainerLines); });
  SortBy<base::Decimal>("valueCell", [](const BookingRow& row) { return row.Value; });
  ShowRows({});
}

BookingsPage::~BookingsPage() = default;

base::wire::NullableText BookingsPage::ReferenceOf(const BookingRow& row) const {
  return row.Booking ? row.Booking->Ref : std::nullopt;
}

// Of dereferences the row unchecked, so selected must hold a BookingRow. No tab is named in the
// request, and other actions do nothing here.
void BookingsPage::OnAction(const std::string& action, const Row& selected) {
  // The first action of its own opens the booking too; its refusals hold it back for a cancelled
  // booking and one whose lines are not all numbered.
  if (action == "action-1") RequestEditor(Of(selected).Booking, std::nullopt);
}

// A key that matches no column changes nothing and reports nothing, so a column renamed in the
// view silently loses its value sort.
void BookingsPage::SortColumn(std::string_view key,
                              std::function<int(const BookingRow&, const BookingRow&)> compare) {
  for (const auto& column : View()->List()->Columns()) {
    if (column->Id != key) continue;
    // Moving compare inside the loop is sound because the function returns straight after the
    // first match.
    column->Comparer = [compare = std::move(compare)](const tirsane::Item& a, const tirsane::Item& b) {
      const BookingRow* left = a.As<BookingRow>();
      const BookingRow* right = b.As<BookingRow>();
      if (left == nullptr || right == nullptr) return 0;
      return compare(*left, *right);
    };
    return;
  }
}

// Digits are joined across separators, so "BK-24-015" gives 24015. References without digits give
// -1 and sort before all numbers when ascending.
std::int64_t BookingsPage::RefNumber(const base::wire::NullableText& reference) {
  std::string digits;
  for (const char c : base::wire::TextOf(reference))
    if (c >= '0' && c <= '9') digits.push_back(c);
  if (digits.empty()) return -1;
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size()) return -1;
  // Sorted as a signed 64-bit value: a number beyond it sorts with the references without digits.
  if (value > static_cast<std::uint64_t>(INT64_MAX)) return -1;
  return static_cast<std::int64_t>(value);
}

}  // namespace modules::haulvane
