#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "markup/frames/IMainViewRecords.h"
#include "modules/haulvane/contracts/bookings/BookingRow.h"
#include "modules/haulvane/screens/commercial/CommercialListPage.h"

namespace modules::haulvane {

class IBookingCommands;
class IBookingQueries;

// The bookings of the install: how many of each booking's container lines carry a number, what it is
// worth and what is not yet invoiced; the editor requests and deleting one or the ticked bookings.
class BookingsPage : public CommercialListPage<BookingRow, Booking, IBookingQueries, IBookingCommands> {
 public:
  // What the bookings list's view asks of one BookingRow.
  class BookingRecords final : public markup::IMainViewRecords {
   public:
    std::optional<std::string> Cell(const Row& row, std::string_view key) const override;
    bool Matches(const Row& row, std::string_view query) const override;
    std::optional<std::string> Derived(std::string_view key, const Rows& rows) const override;
    std::optional<std::string> Pair(const Row& row, const markup::MainViewPair& pair) const override;
    std::optional<std::string> Summary(const Row& row) const override;
    std::optional<std::string> Status(const Row& row) const override;
    std::optional<std::string> Refusal(const Row& row, const markup::MainViewAction& action) const override;
    bool CanBulk(const Row& row, std::string_view action) const override;

    // The cell of a BookingRow; ViewKeyException for a key the bookings list does not answer.
    static std::string CellOf(const BookingRow& row, std::string_view key);
    static std::string Money(const base::Decimal& value);
    static std::string InvoiceWhenLabel(InvoiceWhen when);
    // The trading name, else the name; "not in Accounting" for an id Accounting does not know, else "—".
    static std::string Org(const std::optional<OrganizationSummary>& organization,
                           const base::wire::NullableText& id);
  };

  BookingsPage(std::shared_ptr<IBookingQueries> queries, std::shared_ptr<IBookingCommands> commands);
  ~BookingsPage() override;

  // Gives the grid column with that key a comparison of the rows' values in their natural order.
  template <class Value>
  void SortBy(std::string_view key, std::function<Value(const BookingRow&)> value);
  // The reference's ASCII digits read as one unsigned 64-bit number; -1 without digits or beyond 64 bits.
  static std::int64_t RefNumber(const base::wire::NullableText& reference);

 protected:
  base::wire::NullableText ReferenceOf(const BookingRow& row) const override;
  std::optional<Booking> RecordOf(const BookingRow& row) const override { return row.Booking; }
  void OnAction(const std::string& action, const Row& selected) override;

 private:
  void SortColumn(std::string_view key, std::function<int(const BookingRow&, const BookingRow&)> compare);
};

template <class Value>
void BookingsPage::SortBy(std::string_view key, std::function<Value(const BookingRow&)> value) {
  CheckDrawThread();
  SortColumn(key, [value = std::move(value)](const BookingRow& a, const BookingRow& b) {
    const Value left = value(a);
    const Value right = value(b);
    if (left < right) return -1;
    if (right < left) return 1;
    return 0;
  });
}

}  // namespace modules::haulvane
