/*
 * Checks how order rows turn into cell text, summaries, refusals and search hits, and how the page
 * reacts to loads, actions and deletes. The text tests build rows by hand and call the record
 * source directly. The page tests put rows or a failure into the fake orders port, run a requery
 * on the test's dispatcher and then drive the frame or a dialog. Work begun by a click is reported
 * through the page's Working event, so the fixture collects those tasks and a test runs them
 * before it looks at the outcome.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "markup/contracts/MainViewContract.h"
#include "markup/frames/MainView.h"
#include "markup/frames/MainViewFrame.h"
#include "modules/haulvane/screens/commercial/CommercialFakes.h"
#include "modules/haulvane/screens/commercial/CommercialPageShots.h"
#include "modules/haulvane/screens/commercial/OrdersPage.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/scene/UiScene.h"

namespace haulvane_commercial_test {
namespace {

using OrderSource = OrdersPage::OrderRecords;

// A driver of nullopt stands for a trip nobody has been put on. The cells and the driverless-trip
// count below depend on that difference.
Trip ATrip(std::string ref, std::int32_t seq, TripType type, std::optional<std::string> driver,
           TripStatus status = TripStatus::Pending) {
  Trip trip;
  trip.Ref = std::move(ref);
  trip.Seq = seq;
  trip.Type = type;
  trip.DriverId = std::move(driver);
  trip.Status = status;
  return trip;
}

// Gives a plain order with one container, no trips and a value of 980.00, so a test changes just
// the part it is about.
OrderRow AnOrder(std::string ref) {
  OrderRow row;
  row.Order = Order{};
  row.Order->Ref = std::move(ref);
  row.Order->BookingRef = "BK-2026-0310";
  row.Order->CustomerOrganizationId = "ORG-1";
  row.Order->LaneCode = "LGB-ONT";
  row.Order->ContainerLineId = "L-1";
  row.Customer = OrganizationSummary{};
  row.Customer->Name = "Acme Imports";
  row.Lane = Lane{};
  row.Lane->Code = "LGB-ONT";
  // The lane's name is left empty, so text that mentions the lane can show no more than its code,
  // LGB-ONT.
  row.Lane->Name = "";
  row.ContainerNumbers = std::make_shared<const std::vector<base::wire::NullableText>>(
      std::vector<base::wire::NullableText>{"MSCU1234565"});
  row.Status = ContainerStatus::Available;
  row.Value = base::Decimal::Parse("980.00");
  return row;
}

class OrdersPageTest : public ::testing::Test {
 protected:
  // The one fake fills both constructor arguments, so its counters and canned answers cover
  // loading as well as deleting. Both handlers write into the fixture, and their subscriptions are
  // kept there so that they outlast this call.
  std::shared_ptr<OrdersPage> Page() {
    auto page = std::make_shared<OrdersPage>(orders, orders);
    page->SetDispatcher(dispatcher);
    subscriptions.push_back(
        page->Working.SubscribeScoped([this](const base::Task<>& t) { tasks.push_back(t); }));
    subscriptions.push_back(page->EditorRequested.SubscribeScoped(
        [this](const std::optional<Order>& o, const std::optional<std::string>& tab) {
          // An absent order or tab is stored as an empty string, which lets a test compare plain
          // pairs: an edit of WO-1 without a tab becomes WO-1 and "".
          editors.emplace_back(o ? o->Ref.value_or("") : "", tab.value_or(""));
        }));
    return page;
  }
  std::exception_ptr Run(const base::Task<>& task) { return RunOn(*dispatcher, task); }

  std::shared_ptr<tirsane::FrameDispatcher> dispatcher = std::make_shared<tirsane::FrameDispatcher>();
  std::shared_ptr<FakeOrders> orders = std::make_shared<FakeOrders>();
  // Tasks announced by the page, in the order they began. A test has to run them itself to see
  // their effect.
  std::vector<base::Task<>> tasks;
  std::vector<std::pair<std::string, std::string>> editors;
  // Declared last and therefore destroyed first, so the handlers are released before the vectors
  // they write to.
  std::vector<base::EventSubscription> subscriptions;
};

// Follows one order with two containers and two trips through the cells, summary, sections and
// totals, then strips a second order down to see the fallback words.
TEST_F(OrdersPageTest, ATwinOrderAndATripWithoutADriver) {
  OrderSource records;
  OrderRow twin = AnOrder("WO-1");
  twin.Order->SecondContainerLineId = "L-2";
  twin.ContainerNumbers = std::make_shared<const std::vector<base::wire::NullableText>>(
      std::vector<base::wire::NullableText>{"MSCU1234565", "MSCU7654321"});
  twin.CurrentTrip = ATrip("T-1", 1, TripType::PullFromTerminal, std::nullopt);
  // Driver stays unset here, which the Trips section words as "no driver", while the order's own
  // driver cell says "unassigned".
  TripRow pending;
  pending.Trip = twin.CurrentTrip;
  pending.From = "Pier 400";
  pending.To = "Acme DC";
  TripRow done;
  // This trip has no From or To, so its section line keeps the separators with nothing around
  // them.
  done.Trip = ATrip("T-0", 0, TripType::RailHaulvane, "DRV-9", TripStatus::Completed);
  done.Driver = "Sam Ortiz";
  twin.TripRows = ListOf<TripRow>({done, pending});
  twin.TripCount = 2;
  // The cell shows the first number and a count of the others: two containers give the first one
  // and +1.
  EXPECT_EQ(OrderSource::CellOf(twin, "ctrCell"), "MSCU1234565 +1");
  EXPECT_EQ(OrderSource::CellOf(twin, "driverCell"), "unassigned");
  EXPECT_EQ(OrderSource::CellOf(twin, "tripCell"), "Pull from terminal");
  EXPECT_EQ(records.Summary(tirsane::Item(twin)),
            "Two containers on a twin chassis for Acme Imports on LGB-ONT. 2 trips, Pull from terminal.");
  const auto trips = records.SectionRows(tirsane::Item(twin), {.Label = "Trips"});
  ASSERT_EQ(trips.size(), 2u);
  EXPECT_EQ(trips[0],
            (std::vector<std::string>{"0. Rail haulvane \u00B7  \u2192 ", "Completed", "Sam Ortiz"}));
  EXPECT_EQ(trips[1], (std::vector<std::string>{"1. Pull from terminal \u00B7 Pier 400 \u2192 Acme DC",
                                                "Pending", "no driver"}));
  EXPECT_EQ(records.SectionRows(tirsane::Item(twin), {.Label = "Containers"})[1],
            (std::vector<std::string>{"MSCU7654321", "\u2014", "2"}));
  // WO-2 has no current trip at all, so it does not count as a trip without a driver and the
  // result is 1. Both rows carry the default value, and 980.00 + 980.00 gives 1,960.00.
  const OrderSource::Rows rows = {tirsane::Item(twin), tirsane::Item(AnOrder("WO-2"))};
  EXPECT_EQ(records.Derived("tripsWithoutDriver", rows), "1");
  EXPECT_EQ(records.Derived("chargesTotal", rows), "1,960.00");

  OrderRow assigned = AnOrder("WO-3");
  assigned.CurrentTrip = ATrip("T-5", 1, TripType::DeliverToConsignee, "DRV-1");
  EXPECT_EQ(OrderSource::CellOf(assigned, "driverCell"), "DRV-1");
  assigned.Status.reset();
  assigned.Customer.reset();
  // The lane record itself stays on the row. Clearing just the order's lane code is enough to make
  // the lane read as ad hoc.
  assigned.Order->LaneCode.reset();
  EXPECT_EQ(OrderSource::CellOf(assigned, "status"), "No container record");
  EXPECT_EQ(OrderSource::CellOf(assigned, "customer"), "not in Accounting");
  EXPECT_EQ(records.Pair(tirsane::Item(assigned), {.Label = "Lane"}), "ad hoc, spot");
  assigned.NotYetInvoiced = base::Decimal::Parse("1234.5");
  assigned.PendingCount = 3;
  EXPECT_EQ(records.Pair(tirsane::Item(assigned), {.Label = "Not yet invoiced"}), "1,234.50 \u00B7 3 items");
  // The search text is trimmed and compared without regard to case, so "  mscu12 " finds
  // MSCU1234565 by its beginning.
  EXPECT_TRUE(records.Matches(tirsane::Item(AnOrder("WO-4")), "  mscu12 "));
  EXPECT_THROW(OrderSource::CellOf(assigned, "ref"), base::ArgumentOutOfRangeException);
}

// A trip count above zero is enough to block deletion, even with no current trip on the row. The
// single delete explains itself in words, while the bulk check only answers yes or no.
TEST_F(OrdersPageTest, AnOrderWithTripsCannotBeDeletedOrTicked) {
  auto page = Page();
  OrderSource records;
  OrderRow tripped = AnOrder("WO-1");
  tripped.TripCount = 1;
  markup::MainViewAction remove;
  // Takes the delete action from the page's own contract, so the refusal is asked about the action
  // as the page defines it.
  for (const auto& action : page->View()->Contract().Blade().Actions)
    if (action.Name == "delete") remove = action;
  EXPECT_EQ(records.Refusal(tirsane::Item(tripped), remove),
            "An order cannot be removed once it has trips or charges.");
  EXPECT_FALSE(records.CanBulk(tirsane::Item(tripped), "delete"));
  EXPECT_TRUE(records.CanBulk(tirsane::Item(AnOrder("WO-2")), "delete"));
}

// A load that fails as unreachable ends normally and leaves its text in the list and the notice,
// and the editor request still goes through. The quotes page differs here: it holds its editor
// back after such a load.
TEST_F(OrdersPageTest, EditorsOpenOnTheOrderOrItsTripsWhateverTheLastLoadSaid) {
  orders->list.Set({AnOrder("WO-1")});
  auto page = Page();
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  page->View()->List()->SetSelectedItem(page->View()->List()->Items()[0]);
  page->View()->Frame()->ActionInvoked.Invoke("edit");
  page->View()->Frame()->ActionInvoked.Invoke("action-1");
  EXPECT_EQ(editors, (std::vector<std::pair<std::string, std::string>>{{"WO-1", ""}, {"WO-1", "Trips"}}));

  orders->list.failure = Unreachable("Gone.");
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  EXPECT_EQ(page->View()->List()->EmptyMessage(), "Gone.");
  EXPECT_EQ(NoticeReading(*page->View()->Frame()).text, "Gone.");
  page->RequestEditor(Order{}, std::nullopt);
  EXPECT_EQ(editors.size(), 3u);
  // This failure is not turned into a message. It escapes from the task, and the problem text from
  // the load before it stays in place.
  orders->list.failure = NotPermitted();
  EXPECT_NE(Run(page->RequeryAsync()), nullptr);
  EXPECT_EQ(page->Problem(), "Gone.");
}

TEST_F(OrdersPageTest, ARefusedDeleteClosesTheDialogWithoutReloading) {
  orders->list.Set({AnOrder("WO-1")});
  auto page = Page();
  tirsane::UiScene scene;
  CommercialPageShots::Attach(scene, page);
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  // Text returned by the delete port means it refused, and that text is what the user gets to
  // read.
  orders->deletes.value = "The order is on today's board.";
  // The second button confirms the deletion. Its click only starts the work, so the announced task
  // has to run before the dialog is gone.
  page->ConfirmDelete(AnOrder("WO-1"))->Buttons()[1]->Clicked.Invoke();
  ASSERT_EQ(Run(tasks.at(0)), nullptr);
  EXPECT_TRUE(scene.Dialogs().empty());
  EXPECT_EQ(page->View()->Frame()->RuleNote()->Text(), "The order is on today's board.");
  // The one call is the load at the start. Nothing was deleted, so the list is not read again.
  EXPECT_EQ(orders->list.calls, 1);
}

TEST_F(OrdersPageTest, DrawsTheOrders) {
  std::vector<OrderRow> rows;
  const char* customers[] = {"Acme Imports", "Harbor Mills", "Pacific Grain", "Sierra Foods"};
  // The remainders vary the rows: 0, 3 and 6 are twins, odd rows have a driver, and values climb
  // from 640.00 to 2145.00. Row 0, selected for the picture, is therefore a twin without a driver.
  for (int i = 0; i < 8; ++i) {
    OrderRow row = AnOrder("WO-2026-0" + std::to_string(501 + i));
    row.Customer->Name = customers[i % 4];
    if (i % 3 == 0) row.Order->SecondContainerLineId = "L-2";
    row.CurrentTrip = ATrip("T-" + std::to_string(i), 1, static_cast<TripType>(i % 3),
                            i % 2 ? std::optional<std::string>("Sam Ortiz") : std::nullopt);
    row.TripCount = 1 + i % 3;
    row.Status = static_cast<ContainerStatus>(1 + i % 5);
    row.Value = base::Decimal::Parse(std::to_string(640 + i * 215) + ".00");
    rows.push_back(row);
  }
  orders->list.Set(rows);
  auto page = Page();
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  page->View()->List()->SetSelectedItem(page->View()->List()->Items()[0]);
  CommercialPageShots::Save(page, "haulvane-orders.png");
}

}  // namespace
}  // namespace haulvane_commercial_test
