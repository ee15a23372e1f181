#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/Task.h"
#include "markup/frames/IMainViewRecords.h"
#include "modules/haulvane/contracts/bookings/BookingRow.h"
#include "modules/haulvane/screens/commercial/LatestLoad.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/scene/ICollapseAware.h"

namespace markup {
class MainView;
}
namespace tirsane {
class Dialog;
class FrameDispatcher;
}  // namespace tirsane

namespace modules::haulvane {

class BulkDelete;
class IBookingCommands;
class IBookingQueries;

// The bookings of the install: how many of each booking's container lines carry a number, what it is
// worth and what is not yet invoiced; the editor requests and deleting one or the ticked bookings.
class BookingsPage : public tirsane::Grid, public tirsane::ICollapseAware {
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

  void SetDispatcher(std::shared_ptr<tirsane::FrameDispatcher> dispatcher) {
    dispatcher_ = std::move(dispatcher);
  }
  void SetCollapseWidth(float width) override;

  const std::shared_ptr<markup::MainView>& View() const { return view_; }
  const std::optional<std::string>& Problem() const { return problem_; }
  std::optional<BookingRow> Selected() const;

  base::Task<> RequeryAsync(base::CancellationToken cancellation = {});
  void Show(const base::wire::RecordList<BookingRow>& rows);
  void RequestEditor(std::optional<Booking> booking, std::optional<std::string> tab);
  std::shared_ptr<tirsane::Dialog> ConfirmDelete(const std::optional<BookingRow>& row);
  base::Task<> DeleteAsync(const std::optional<BookingRow>& row, std::shared_ptr<tirsane::Dialog> dialog,
                           base::CancellationToken cancellation = {});
  void ShowNotice();
  // Gives the grid column with that key a comparison of the rows' values in their natural order.
  template <class Value>
  void SortBy(std::string_view key, std::function<Value(const BookingRow&)> value);
  // The reference's ASCII digits read as one unsigned 64-bit number; -1 without digits or beyond 64 bits.
  static std::int64_t RefNumber(const base::wire::NullableText& reference);

  base::Event<base::Task<>> Working;
  base::Event<std::optional<Booking>, std::optional<std::string>> EditorRequested;

  void Layout() override;

 private:
  void OnAction(const std::string& name);
  void SortColumn(std::string_view key, std::function<int(const BookingRow&, const BookingRow&)> compare);
  base::Task<> Deleting(BookingRow row, std::shared_ptr<tirsane::Dialog> dialog,
                        base::CancellationToken cancellation);

  std::shared_ptr<IBookingQueries> queries_;
  std::shared_ptr<IBookingCommands> commands_;
  std::shared_ptr<tirsane::FrameDispatcher> dispatcher_;
  std::shared_ptr<markup::MainView> view_;
  std::shared_ptr<BulkDelete> bulk_;
  std::optional<std::string> problem_;
  LatestLoad loads_;
  std::vector<base::EventSubscription> subscriptions_;
};

template <class Value>
void BookingsPage::SortBy(std::string_view key, std::function<Value(const BookingRow&)> value) {
  SortColumn(key, [value = std::move(value)](const BookingRow& a, const BookingRow& b) {
    const Value left = value(a);
    const Value right = value(b);
    if (left < right) return -1;
    if (right < left) return 1;
    return 0;
  });
}

}  // namespace modules::haulvane
