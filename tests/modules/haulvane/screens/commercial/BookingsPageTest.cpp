/*
 * Tests the bookings page: the wording of cells and summaries, the reasons an action is refused,
 * sorting by value, deleting, and failed loads. Text and refusal rules are checked on a
 * BookingRecords without a page, using rows from ABooking. The page tests fill FakeBookings, run
 * RequeryAsync first, and drive the tasks that a dialog button starts through the dispatcher. The
 * count of list calls tells whether a delete caused a reload.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "markup/contracts/MainViewContract.h"
#include "markup/frames/MainView.h"
#include "markup/frames/MainViewFrame.h"
#include "modules/haulvane/screens/commercial/BookingsPage.h"
#include "modules/haulvane/screens/commercial/CommercialFakes.h"
#include "modules/haulvane/screens/commercial/CommercialPageShots.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/scene/UiScene.h"

namespace haulvane_commercial_test {
namespace {

using BookingSource = BookingsPage::BookingRecords;

// Lines is the number of containers and numbered is how many of them have a number; the default 3
// of 3 has nothing missing. The rows share customer, vessel and reference, so a test changes only
// what it is about.
BookingRow ABooking(std::string ref, std::int32_t lines = 3, std::int32_t numbered = 3) {
  BookingRow row;
  row.Booking = Booking{};
  row.Booking->Ref = std::move(ref);
  row.Booking->CustomerRef = "PO-4411";
  row.Booking->CustomerOrganizationId = "ORG-1";
  row.Booking->SteamshipLineOrganizationId = "ORG-L1";
  row.Booking->Vessel = "NORTHERN STAR";
  row.Booking->Mbl = "MAEU123456789";
  row.Booking->LaneCode = "LGB-ONT";
  row.Booking->Eta = base::DateOnly(2025, 3, 7);
  row.Customer = OrganizationSummary{};
  row.Customer->Name = "Acme Imports";
  row.SteamshipLine = OrganizationSummary{};
  row.SteamshipLine->Name = "Line One";
  row.ContainerLines = lines;
  row.Numbered = numbered;
  row.Value = base::Decimal::Parse("2400.00");
  row.NotYetInvoiced = base::Decimal::Parse("1250.00");
  row.PendingCount = 3;
  return row;
}

// Returns a copy of the action, which a test may edit without changing the page's contract.
// ADD_FAILURE is used because the ASSERT macros need a function that returns void; the caller then
// goes on with an empty action.
markup::MainViewAction BookingAction(const BookingsPage& page, const std::string& name) {
  for (const auto& action : page.View()->Contract().Blade().Actions)
    if (action.Name == name) return action;
  ADD_FAILURE() << "no action " << name;
  return {};
}

class BookingsPageTest : public ::testing::Test {
 protected:
  std::shared_ptr<BookingsPage> Page() {
    auto page = std::make_shared<BookingsPage>(bookings, bookings);
    page->SetDispatcher(dispatcher);
    subscriptions.push_back(
        page->Working.SubscribeScoped([this](const base::Task<>& t) { tasks.push_back(t); }));
    // Records which booking the editor was asked for; the second argument is ignored. A new
    // booking would show up as an empty optional.
    subscriptions.push_back(page->EditorRequested.SubscribeScoped(
        [this](const std::optional<Booking>& b, const std::optional<std::string>&) {
          editors.push_back(b);
        }));
    return page;
  }
  std::exception_ptr Run(const base::Task<>& task) { return RunOn(*dispatcher, task); }
  // Reads VisibleItems, which follows the sort, and dereferences Ref, so each row needs a
  // reference.
  std::vector<std::string> SortedRefs(BookingsPage& page, const std::string& key) {
    page.View()->List()->ApplySort(key, tirsane::SortDirection::Ascending, false, true);
    std::vector<std::string> refs;
    for (const auto& item : page.View()->List()->VisibleItems())
      refs.push_back(*item.As<BookingRow>()->Booking->Ref);
    return refs;
  }

  std::shared_ptr<tirsane::FrameDispatcher> dispatcher = std::make_shared<tirsane::FrameDispatcher>();
  std::shared_ptr<FakeBookings> bookings = std::make_shared<FakeBookings>();
  std::vector<base::Task<>> tasks;
  std::vector<std::optional<Booking>> editors;
  std::vector<base::EventSubscription> subscriptions;
};

// Pairs a booking without containers with one that lacks its lane, customer and shipping line, to
// fix the words used for each gap.
TEST_F(BookingsPageTest, ABookingWithoutLinesReadsZero) {
  BookingSource records;
  BookingRow empty = ABooking("BK-1", 0, 0);
  // The cell shows a dash for no lines at all, while the detail pair spells out "0 of 0".
  EXPECT_EQ(BookingSource::CellOf(empty, "ctrCell"), "\u2014");
  EXPECT_EQ(records.Pair(tirsane::Item(empty), {.Label = "Numbers advised"}), "0 of 0");
  EXPECT_EQ(records.Summary(tirsane::Item(empty)),
            "0 containers for Acme Imports on NORTHERN STAR, Line One.");
  BookingRow spot = ABooking("BK-2", 5, 2);
  spot.Booking->LaneCode.reset();
  spot.Customer.reset();
  spot.SteamshipLine.reset();
  // The customer id stays while its summary is gone, which reads "not in Accounting". The line
  // loses its id too, so it reads as a dash and drops out of the summary sentence.
  spot.Booking->SteamshipLineOrganizationId = "";
  EXPECT_EQ(BookingSource::CellOf(spot, "laneCell"), "ad hoc, spot");
  EXPECT_EQ(BookingSource::CellOf(spot, "customer"), "not in Accounting");
  EXPECT_EQ(BookingSource::CellOf(spot, "ssl"), "\u2014");
  EXPECT_EQ(BookingSource::CellOf(spot, "ctrCell"), "2 of 5");
  EXPECT_EQ(BookingSource::CellOf(spot, "eta"), "7 Mar 2025");
  EXPECT_EQ(records.Summary(tirsane::Item(spot)), "5 containers for not in Accounting on NORTHERN STAR.");
  EXPECT_EQ(records.Pair(tirsane::Item(spot), {.Label = "Not yet invoiced"}), "1,250.00 \u00B7 3 items");
  EXPECT_EQ(records.Pair(tirsane::Item(spot), {.Label = "From quote"}), "raised directly");
  // The search text is trimmed and compared without case, and it finds the vessel NORTHERN STAR.
  EXPECT_TRUE(records.Matches(tirsane::Item(spot), "  star "));
  EXPECT_THROW(BookingSource::CellOf(spot, "wo"), base::ArgumentOutOfRangeException);
}

// The number in the sentence is lines less numbered: 5 - 3 = 2. At 5 of 5 there is no refusal.
TEST_F(BookingsPageTest, RefusalsCountTheLinesWithoutANumber) {
  auto page = Page();
  BookingSource records;
  const markup::MainViewAction raise = BookingAction(*page, "action-1");
  EXPECT_EQ(records.Refusal(tirsane::Item(ABooking("BK-1", 5, 3)), raise),
            "2 lines are still without a number");
  EXPECT_EQ(records.Refusal(tirsane::Item(ABooking("BK-1", 5, 5)), raise), std::nullopt);
  // This row breaks two rules, being cancelled and short of two numbers. The cancelled reason must
  // be the one reported.
  BookingRow cancelled = ABooking("BK-2", 5, 3);
  cancelled.Booking->Status = BookingStatus::Cancelled;
  EXPECT_EQ(records.Refusal(tirsane::Item(cancelled), raise), "A cancelled booking raises no orders.");
  // A contract without a "Cancelled" refusal falls through to the missing numbers.
  markup::MainViewAction plain = raise;
  // Relies on the "Cancelled" refusal being the first in the contract; if the contract is
  // reordered, this erases a different one.
  plain.Refusals.erase(plain.Refusals.begin());
  EXPECT_EQ(records.Refusal(tirsane::Item(cancelled), plain), "2 lines are still without a number");

  BookingRow ordered = ABooking("BK-3");
  ordered.OpenOrders = 1;
  EXPECT_EQ(records.Refusal(tirsane::Item(ordered), BookingAction(*page, "delete")),
            "Its orders are open. A booking with orders cannot be deleted.");
  // The bulk check follows the same rule as the single delete: an open order blocks it.
  EXPECT_FALSE(records.CanBulk(tirsane::Item(ordered), "delete"));
  EXPECT_TRUE(records.CanBulk(tirsane::Item(ABooking("BK-4")), "delete"));
}

// "ABC" twice and "abc" once make 2 distinct references; ignoring case would give 1 and counting
// rows would give 3. Row d is not flagged as sharing, so its reference is left out.
TEST_F(BookingsPageTest, SharedReferencesCountWithCase) {
  BookingSource records;
  BookingRow a = ABooking("BK-1"), b = ABooking("BK-2"), c = ABooking("BK-3"), d = ABooking("BK-4");
  a.Booking->CustomerRef = "ABC";
  b.Booking->CustomerRef = "abc";
  c.Booking->CustomerRef = "ABC";
  for (BookingRow* row : {&a, &b, &c}) row->SharesCustRef = true;
  const BookingSource::Rows rows = {tirsane::Item(a), tirsane::Item(b), tirsane::Item(c), tirsane::Item(d)};
  EXPECT_EQ(records.Derived("sharedRefs", rows), "2");
  // Four bookings with the default three lines each.
  EXPECT_EQ(records.Derived("bookingContainers", rows), "12");
  EXPECT_EQ(records.Derived("late", rows), "\u2014");
}

// Checks the number taken from a reference first, then the order it gives in the list.
TEST_F(BookingsPageTest, ColumnsSortByValueNotByText) {
  // The digits are joined across the dash, 2024 and 0117. A reference without digits, a missing
  // one, or one too large for 64 bits gives -1.
  EXPECT_EQ(BookingsPage::RefNumber("BK-2024-0117"), 20240117);
  EXPECT_EQ(BookingsPage::RefNumber("BK7"), 7);
  EXPECT_EQ(BookingsPage::RefNumber("BOOK"), -1);
  EXPECT_EQ(BookingsPage::RefNumber(std::nullopt), -1);
  EXPECT_EQ(BookingsPage::RefNumber("BK-99999999999999999999"), -1);
  bookings->list.Set(
      {ABooking("BK-10", 3, 3), ABooking("BK-9", 5, 2), ABooking("SPOT", 3, 2), ABooking("BK-8", 3, 2)});
  auto page = Page();
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  // Sorted as text, BK-10 would come before BK-8. SPOT has no digits, so its -1 puts it first.
  EXPECT_EQ(SortedRefs(*page, "ref"), (std::vector<std::string>{"SPOT", "BK-8", "BK-9", "BK-10"}));
  // 2 of 3 twice keep the install's order; 2 of 5 after them; 3 of 3 last.
  EXPECT_EQ(SortedRefs(*page, "ctrCell"), (std::vector<std::string>{"SPOT", "BK-8", "BK-9", "BK-10"}));
  // Descending gives 3 of 3, 2 of 5, then the two rows with 2 of 3. SPOT stays ahead of BK-8 as it
  // was loaded, so equal rows are not reversed.
  page->View()->List()->ApplySort("ctrCell", tirsane::SortDirection::Descending, false, true);
  EXPECT_EQ(page->View()->List()->VisibleItems()[2].As<BookingRow>()->Booking->Ref, "SPOT");
}

// Deletes twice, first refused and then accepted. The dialog closes both times, but only the
// accepted delete loads the list again.
TEST_F(BookingsPageTest, DeletesCloseTheDialogAndReloadOnlyWhenAccepted) {
  bookings->list.Set({ABooking("BK-1"), ABooking("BK-2")});
  auto page = Page();
  tirsane::UiScene scene;
  CommercialPageShots::Attach(scene, page);
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  // A text in the reply is the refusal; resetting it further down makes the next delete succeed.
  bookings->deletes.value = "Its charges are invoiced.";
  auto dialog = page->ConfirmDelete(ABooking("BK-1"));
  EXPECT_EQ(scene.Dialogs().size(), 1u);
  // The second button is the one that confirms. Its task arrives through Working, and at() throws
  // if the click started none.
  dialog->Buttons()[1]->Clicked.Invoke();
  ASSERT_EQ(Run(tasks.at(0)), nullptr);
  EXPECT_TRUE(scene.Dialogs().empty());
  EXPECT_EQ(page->View()->Frame()->RuleNote()->Text(), "Its charges are invoiced.");
  EXPECT_EQ(bookings->list.calls, 1);
  bookings->deletes.value.reset();
  page->ConfirmDelete(ABooking("BK-2"))->Buttons()[1]->Clicked.Invoke();
  ASSERT_EQ(Run(tasks.at(1)), nullptr);
  EXPECT_TRUE(scene.Dialogs().empty());
  EXPECT_EQ(bookings->list.calls, 2);
  // Both ids are recorded, so the refused delete was also sent to the port.
  EXPECT_EQ(bookings->deletes.deleted, (std::vector<std::string>{"BK-1", "BK-2"}));
}

// Without a command port the delete ends without an error and without a reload, so the call count
// stays at the one from RequeryAsync.
TEST_F(BookingsPageTest, WithoutACommandPortADeleteFinishesAtOnce) {
  bookings->list.Set({ABooking("BK-1")});
  auto page = std::make_shared<BookingsPage>(bookings, nullptr);
  ASSERT_EQ(RunOn(*dispatcher, page->RequeryAsync()), nullptr);
  ASSERT_EQ(RunOn(*dispatcher, page->DeleteAsync(ABooking("BK-1"), nullptr)), nullptr);
  EXPECT_TRUE(bookings->deletes.deleted.empty());
  EXPECT_EQ(bookings->list.calls, 1);
}

// Accounting not being composed is handled by the page: the task succeeds and the reason appears
// in the list and in a notice.
TEST_F(BookingsPageTest, ALoadProblemHoldsTheEditorBack) {
  bookings->list.failure = NotComposed();
  auto page = Page();
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  EXPECT_EQ(page->View()->List()->EmptyMessage(),
            "Accounting is not composed in this host, so bookings cannot show their customers.");
  EXPECT_EQ(NoticeReading(*page->View()->Frame()).title, "Accounting not composed");
  EXPECT_FALSE(page->View()->Frame()->PrimaryButton()->IsEnabled());
  // The request is made directly, past the disabled button, and still must not reach the
  // EditorRequested subscribers.
  page->RequestEditor(std::nullopt, std::nullopt);
  EXPECT_TRUE(editors.empty());
  // A missing permission is not turned into a message but leaves through the task, and the primary
  // button stays off.
  bookings->list.failure = NotPermitted();
  EXPECT_NE(Run(page->RequeryAsync()), nullptr);
  EXPECT_FALSE(page->View()->Frame()->PrimaryButton()->IsEnabled());
}

// Saves a picture of ten varied bookings; the only check is that the load succeeds.
TEST_F(BookingsPageTest, DrawsTheBookings) {
  std::vector<BookingRow> rows;
  const char* vessels[] = {"NORTHERN STAR", "MSC AURORA", "EVER GIVEN", "", "CMA CGM RIO"};
  for (int i = 0; i < 10; ++i) {
    // The minimum keeps the numbered containers from exceeding the lines: at i = 4 there are 2
    // lines, so 4 is cut to 2.
    BookingRow row = ABooking("BK-2026-0" + std::to_string(310 + i), 2 + i % 4, std::min(i % 5, 2 + i % 4));
    // The fourth name is empty on purpose of variety: rows 3 and 8 are drawn without a vessel.
    row.Booking->Vessel = vessels[i % 5];
    row.Value = base::Decimal::Parse(std::to_string(1800 + i * 410) + ".00");
    if (i % 3 == 0) row.Booking->Status = BookingStatus::Confirmed;
    rows.push_back(row);
  }
  bookings->list.Set(rows);
  auto page = Page();
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  page->View()->List()->SetSelectedItem(page->View()->List()->Items()[1]);
  CommercialPageShots::Save(page, "haulvane-bookings.png");
}

}  // namespace
}  // namespace haulvane_commercial_test
