/*
 * Drives a dispatch page against a fake board and fake commands, then checks its captions,
 * buttons, driver cards and info bar. Rows and duties come from small builders and reach the page
 * either straight through Show or through the fake board and RequeryAsync. A click on a take,
 * unassign or complete button only starts the work: the page hands a task to Working, the fixture
 * stores it, and the test runs it to its end with RunOn before looking at the result. The clock is
 * fixed, so the expected day does not depend on when the tests run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "modules/haulvane/contracts/dispatch/DispatchRules.h"
#include "modules/haulvane/screens/BoardFakes.h"
#include "modules/haulvane/screens/boards/DispatchPage.h"
#include "support/editions/FixedClock.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/InfoBar.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/SearchBox.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/ListView.h"
#include "tirsane/layout/Grid.h"

namespace haulvane_screens_test {
namespace {

using hv::DispatchPage;

// The order ref reuses what follows the first two characters of ref, so "T-101" belongs to
// "O-101". A ref shorter than two characters would make substr throw.
hv::Trip DispatchTrip(const std::string& ref, int seq, std::string driverId = {}, int startHour = 7,
                      hv::TripType type = hv::TripType::PullFromTerminal) {
  hv::Trip trip{.Ref = ref, .OrderRef = "O-" + ref.substr(2), .Seq = seq, .Type = type};
  trip.Date = base::DateOnly(2025, 3, 14);
  // A negative hour leaves Start and End empty, which gives a trip with no time. End is two hours
  // after Start, so an hour above 21 would run past the end of the day.
  if (startHour >= 0) {
    trip.Start = base::TimeOnly(startHour, 0);
    trip.End = base::TimeOnly(startHour + 2, 0);
  }
  trip.DriverId = driverId;
  return trip;
}

// Nearly all of the row follows from n, so a test can work out the texts it expects. For n = 1 the
// row is trip T-101 of O-101 with Seq 2 (1 + 1 % 3), a start at 7 (6 + 1 % 8) and container
// MSKU4410201.
hv::BoardRow DispatchRow(int n, std::string driverId = {},
                         std::optional<hv::ContainerStatus> status = hv::ContainerStatus::Available) {
  const std::string ref = "T-" + std::to_string(100 + n);
  hv::BoardRow row;
  row.Order = hv::Order{.Ref = "O-" + std::to_string(100 + n)};
  row.Current = hv::TripRow{.Trip = DispatchTrip(ref, 1 + n % 3, driverId, 6 + n % 8),
                            .From = std::string(n % 2 ? "Eurogate North" : "CTA Altenwerder"),
                            .To = std::string(n % 3 ? "Nordhafen DC" : "Weser Freight, Bremen")};
  row.TripCount = 3;
  row.Status = status;
  row.Numbers =
      base::wire::MakeList(std::vector<base::wire::NullableText>{"MSKU" + std::to_string(4410200 + n)});
  row.Customer = std::string(n % 2 ? "Nordhafen Logistik" : "Weser Freight AG");
  // The name is the same for every id passed in, so a test that needs another name on the board
  // must set it itself. Without an id the row has no name either.
  if (!driverId.empty()) row.DriverName = std::string("Ray Becker");
  return row;
}

hv::DutyRow DispatchDuty(const std::string& id, const std::string& name, int trips, int minutesLeft = 480) {
  hv::DutyRow duty;
  hv::DriverRow driver;
  driver.Driver = hv::HaulvaneDriver{
      .OrganizationId = id, .First = name, .Endorsements = std::string("Hazmat \u00b7 Tanker")};
  driver.Driver->TradingName = name;
  driver.Domicile = std::string("Hamburg");
  driver.MinutesLeft = minutesLeft;
  duty.Driver = driver;
  std::vector<hv::Trip> today;
  // Start hours fall while Seq rises: three trips start at 12, 10 and 8, so the list is not in
  // order of time. From the eighth trip on the hour is negative and DispatchTrip leaves the times
  // out.
  for (int i = 0; i < trips; ++i)
    today.push_back(DispatchTrip("T-9" + std::to_string(i), i + 1, id, 12 - 2 * i));
  duty.Today = ListOf(today);
  return duty;
}

// Nine in the morning of the day DispatchTrip stamps on its trips, so the built trips are today's
// trips for the page until a board reports another day.
std::shared_ptr<base::TimeProvider> DispatchClock() {
  return std::make_shared<test_support::FixedClock>(std::chrono::sys_days(std::chrono::year(2025) / 3 / 14) +
                                                    std::chrono::hours(9));
}

struct DispatchFixture {
  std::shared_ptr<FakeDispatchBoard> board = std::make_shared<FakeDispatchBoard>();
  std::shared_ptr<FakeDispatchCommands> commands = std::make_shared<FakeDispatchCommands>();
  std::shared_ptr<tirsane::FrameDispatcher> ui = std::make_shared<tirsane::FrameDispatcher>();
  std::shared_ptr<DispatchPage> page =
      std::make_shared<DispatchPage>(board, commands, nullptr, DispatchClock());
  std::vector<base::Task<>> work;
  // Must stay below page and work, since it subscribes on the one and writes to the other. Members
  // are destroyed in reverse order, so the subscription ends while both still exist. The handler
  // keeps this, so a fixture must not be copied or moved.
  base::EventSubscription working =
      page->Working.SubscribeScoped([this](base::Task<> task) { work.push_back(task); });

  DispatchFixture() { page->SetDispatcher(ui); }
  // Sets the selection and then raises ItemInvoked by hand. Both are needed to stand for a press:
  // ItemInvoked alone, on a row that is already picked, takes the pick away again.
  void Click(int index) {
    page->Orders()->SetSelectedIndex(index);
    page->Orders()->ItemInvoked.Invoke(index);
  }
  // Gives the text that replaces the driver cards when there are none. "(none)" means that the
  // grid is empty or that its first child is something other than a TextBlock.
  std::string DriversText() const {
    const auto& children = page->DriversGrid()->Children();
    auto* text = children.empty() ? nullptr : dynamic_cast<tirsane::TextBlock*>(children.front().get());
    return text ? text->Text() : "(none)";
  }
};

// The first checks run before any Show or requery, so they pin down the state a page has as soon
// as it is built with a board.
TEST(DispatchPageTest, AComposedBoardWithoutRowsSaysSo) {
  DispatchFixture f;
  EXPECT_EQ(f.page->OrderCaption()->Text(), "ORDERS ON THE BOARD  0");
  EXPECT_EQ(f.page->EmptyState()->Text(), "No order matches this filter.");
  EXPECT_EQ(f.page->Hint()->Text(), "Pick an order on the left first");
  EXPECT_EQ(f.DriversText(), "No active driver. Add one on Drivers.");
  EXPECT_FALSE(f.page->Complete()->IsEnabled());
  EXPECT_EQ(f.page->Chips()->Items()[5], "Rail haulvane");
  EXPECT_EQ(f.page->Search()->Placeholder(), "Search orders\u2026");
  EXPECT_EQ(f.page->Today(), base::DateOnly(2025, 3, 14));

  // A page with no board explains that the host lacks the stores, instead of blaming the filter.
  // Its requery must still end without an error.
  DispatchPage bare(nullptr, nullptr, nullptr, DispatchClock());
  EXPECT_EQ(bare.EmptyState()->Text(),
            "Dispatch needs orders, trips and drivers stored; this host composes none of them.");
  ASSERT_EQ(RunOn(*f.ui, bare.RequeryAsync()), nullptr);
}

TEST(DispatchPageTest, ClickingThePickedCardUnpicksIt) {
  DispatchFixture f;
  f.page->Show({DispatchRow(1, "D-1"), DispatchRow(2)}, {DispatchDuty("D-1", "Ray", 1)});
  f.Click(0);
  ASSERT_TRUE(f.page->Pick());
  // DispatchRow(1) has Seq 2, which is where "trip 2" comes from.
  EXPECT_EQ(f.page->Hint()->Text(), "Assigning trip 2 of O-101");
  EXPECT_TRUE(f.page->Unassign()->IsVisible());
  EXPECT_TRUE(f.page->Complete()->IsEnabled());
  ASSERT_EQ(f.page->Cards().size(), 1u);
  EXPECT_TRUE(f.page->Cards()[0].Take->IsEnabled());
  // The selected index has not changed since the click, so the second ItemInvoked on the same row
  // is what drops the pick and everything that hangs on it.
  f.page->Orders()->ItemInvoked.Invoke(0);
  EXPECT_FALSE(f.page->Pick());
  EXPECT_EQ(f.page->Hint()->Text(), "Pick an order on the left first");
  EXPECT_FALSE(f.page->Unassign()->IsVisible());
  EXPECT_FALSE(f.page->Complete()->IsEnabled());
  EXPECT_FALSE(f.page->Cards()[0].Take->IsEnabled());
  // The second row has no driver. It can be picked, but there is nobody to unassign, and a trip
  // without a driver cannot be completed.
  f.Click(1);
  EXPECT_FALSE(f.page->Unassign()->IsVisible());
  EXPECT_FALSE(f.page->Complete()->IsEnabled());
}

// The row has a driver, so the held container is what keeps Complete disabled here, in contrast to
// the same row with an available container.
TEST(DispatchPageTest, AHeldPickRefusesEveryDriverAndCannotComplete) {
  DispatchFixture f;
  const auto held = DispatchRow(1, "D-1", hv::ContainerStatus::Held);
  const std::vector<hv::DutyRow> duty = {DispatchDuty("D-1", "Ray", 0), DispatchDuty("D-2", "Ana", 2)};
  f.page->Show({held}, duty);
  f.Click(0);
  EXPECT_FALSE(f.page->Complete()->IsEnabled());
  // The expected text is taken from the rules rather than spelled out, so rewording it there does
  // not break this test. It is worked out for the first driver only, yet both cards must carry it:
  // the hold belongs to the order, not to the driver.
  const auto expected = hv::DispatchRules::Refusal(&held, &duty[0], f.page->Today());
  ASSERT_TRUE(expected);
  ASSERT_EQ(f.page->Cards().size(), 2u);
  for (const auto& card : f.page->Cards()) {
    EXPECT_EQ(card.Refusal, expected);
    EXPECT_FALSE(card.Take->IsEnabled());
  }
}

TEST(DispatchPageTest, DriverCardHeights) {
  const struct {
    bool refused;
    // The heights fit a base of 94 that covers up to one trip, 24 for each further trip and 36 for
    // a refusal. Three trips with a refusal give 94 + 2 * 24 + 36 = 178, and five without one give
    // 94 + 4 * 24 = 190.
    std::size_t trips;
    float height;
  } cases[] = {{true, 3, 178}, {false, 0, 94}, {false, 1, 94}, {true, 0, 130}, {false, 5, 190}};
  for (const auto& c : cases) EXPECT_EQ(DispatchPage::DriverCard::HeightOf(c.refused, c.trips), c.height);
  DispatchPage::DriverCard refused(DispatchDuty("D-1", "Ray", 3), std::string("Too few hours."), false);
  EXPECT_EQ(refused.Height, 178);
  DispatchPage::DriverCard idle(DispatchDuty("D-2", "Ana", 0), std::nullopt, true);
  EXPECT_EQ(idle.Height, 94);
  EXPECT_EQ(idle.Take->Text(), "Take the trip");
}

TEST(DispatchPageTest, ATakeFromAnotherDriverSaysSoAndClearsThePick) {
  DispatchFixture f;
  f.board->rows = {DispatchRow(1, "D-1"), DispatchRow(2)};
  f.board->duty = {DispatchDuty("D-1", "Ray", 1), DispatchDuty("D-2", "Ana", 0)};
  // One day later than the fixed clock, so the check after the requery shows that the board's day
  // replaces the clock's.
  f.board->today = base::DateOnly(2025, 3, 15);
  ASSERT_EQ(RunOn(*f.ui, f.page->RequeryAsync()), nullptr);
  EXPECT_EQ(f.page->Today(), base::DateOnly(2025, 3, 15));  // refusals are judged on the install's day now
  f.Click(0);
  f.commands->taken =
      hv::TripTaken{.Trip = DispatchTrip("T-101", 2, "D-2"), .PriorDriver = std::string("Ray")};
  // The second card is D-2 while the trip belongs to D-1, so this take moves a trip that already
  // has a driver.
  f.page->Cards()[1].Take->Clicked.Invoke();
  ASSERT_EQ(f.work.size(), 1u);
  ASSERT_EQ(RunOn(*f.ui, f.work[0]), nullptr);
  EXPECT_EQ(f.commands->takes, (std::vector<std::pair<std::string, std::string>>{{"T-101", "D-2"}}));
  EXPECT_EQ(f.page->Info()->Severity(), tirsane::InfoBarSeverity::Info);
  EXPECT_EQ(f.page->Info()->Message(), "Moves trip 2 from Ray.");
  EXPECT_TRUE(f.page->Info()->IsOpen());
  // The third row of the root grid makes room for the info bar: 52 while it is open and 12 once it
  // is closed, as the end of this test shows.
  EXPECT_EQ(f.page->Root()->Rows()[2].Value, 52);
  EXPECT_FALSE(f.page->Pick());

  // The successful take cleared the pick, so the order has to be picked again before the next one.
  f.Click(0);
  f.commands->taken = hv::TripTaken{.Refusal = std::string("Ana is off today.")};
  f.page->Cards()[1].Take->Clicked.Invoke();
  ASSERT_EQ(RunOn(*f.ui, f.work.back()), nullptr);
  EXPECT_EQ(f.page->Info()->Severity(), tirsane::InfoBarSeverity::Error);
  EXPECT_EQ(f.page->Info()->Message(), "Ana is off today.");
  // A refused take keeps the pick, so the user can choose another driver without finding the order
  // again. The unassign below relies on that.
  ASSERT_TRUE(f.page->Pick());
  EXPECT_EQ(f.page->Pick()->Trip()->Ref, "T-101");

  f.commands->taken = hv::TripTaken{.Trip = DispatchTrip("T-101", 2)};
  f.page->Unassign()->Clicked.Invoke();
  ASSERT_EQ(RunOn(*f.ui, f.work.back()), nullptr);
  // Unassigning goes through the same command as a take; the fake records "(none)" in place of a
  // driver id. With neither a prior driver nor a refusal in the answer there is nothing to report,
  // so the error from before is closed.
  EXPECT_EQ(f.commands->takes.back(), (std::pair<std::string, std::string>{"T-101", "(none)"}));
  EXPECT_FALSE(f.page->Info()->IsOpen());
  EXPECT_EQ(f.page->Root()->Rows()[2].Value, 12);
}

TEST(DispatchPageTest, CompleteNamesTheMovedContainers) {
  DispatchFixture f;
  f.board->rows = {DispatchRow(1, "D-1")};
  ASSERT_EQ(RunOn(*f.ui, f.page->RequeryAsync()), nullptr);
  // The sentence names the containers the command reports as moved, not those on the row:
  // DispatchRow(1) carries only the first of these two.
  const std::vector<hv::Container> moved = {
      {.Num = "MSKU4410201", .Status = hv::ContainerStatus::AtCustomer},
      {.Num = "MSKU4410202", .Status = hv::ContainerStatus::EmptyReady}};
  f.Click(0);
  f.commands->completed = hv::TripCompleted{.Moved = ListOf(moved)};
  f.page->Complete()->Clicked.Invoke();
  ASSERT_EQ(RunOn(*f.ui, f.work.back()), nullptr);
  EXPECT_EQ(f.page->Info()->Severity(), tirsane::InfoBarSeverity::Success);
  EXPECT_EQ(f.page->Info()->Message(),
            "T-101 is completed; MSKU4410201 is " + hv::Order::Label(hv::ContainerStatus::AtCustomer) +
                ", MSKU4410202 is " + hv::Order::Label(hv::ContainerStatus::EmptyReady) + ".");
  f.Click(0);
  f.commands->completed = hv::TripCompleted{};
  f.page->Complete()->Clicked.Invoke();
  ASSERT_EQ(RunOn(*f.ui, f.work.back()), nullptr);
  EXPECT_EQ(f.page->Info()->Message(), "T-101 is completed; .");
}

// Working has a listener here, so the empty list shows that without commands neither button hands
// out a task.
TEST(DispatchPageTest, WithoutAListenerOrCommandsNothingIsTaken) {
  auto board = std::make_shared<FakeDispatchBoard>();
  DispatchPage page(board, nullptr, nullptr, DispatchClock());
  std::vector<base::Task<>> work;
  auto working = page.Working.SubscribeScoped([&](base::Task<> task) { work.push_back(task); });
  page.Show({DispatchRow(1, "D-1")}, {DispatchDuty("D-2", "Ana", 0)});
  page.Orders()->SetSelectedIndex(0);
  page.Complete()->Clicked.Invoke();
  page.Cards()[0].Take->Clicked.Invoke();
  EXPECT_TRUE(work.empty());
}

TEST(DispatchPageTest, AFocusTripThatIsALaterTripResetsTheFilterAndWarns) {
  DispatchFixture f;
  f.page->Show({DispatchRow(1), DispatchRow(2)}, {});
  f.page->Chips()->SetSelectedIndex(1);
  f.page->Search()->SetText("O-10");
  // The focus trip is acted on by the next Show, not at once. That Show uses it up whether or not
  // the trip is found, so a later refresh does not repeat the warning.
  f.page->SetFocusTrip(std::string("T-999"));
  f.page->Show({DispatchRow(1), DispatchRow(2)}, {});
  EXPECT_FALSE(f.page->FocusTrip());
  // Chip and search text are cleared even though the trip is missing, so a leftover filter cannot
  // be the reason it is not seen.
  EXPECT_EQ(f.page->Chips()->SelectedIndex(), 0);
  EXPECT_EQ(f.page->Search()->Text(), "");
  EXPECT_FALSE(f.page->Pick());
  EXPECT_EQ(f.page->Info()->Severity(), tirsane::InfoBarSeverity::Warning);
  EXPECT_EQ(f.page->Info()->Message(),
            "That trip is not on the board: the board shows each open order's current trip, its first "
            "pending one.");

  f.page->SetFocusTrip(std::string("T-102"));
  f.page->Show({DispatchRow(1), DispatchRow(2)}, {});
  ASSERT_TRUE(f.page->Pick());
  EXPECT_EQ(f.page->Pick()->Trip()->Ref, "T-102");
}

TEST(DispatchPageTest, TheLaterStartedReadWinsWhenReadsFinishOutOfOrder) {
  DispatchFixture f;
  // The fake now keeps every board read open until the test sets its result, which lets the second
  // read finish before the first.
  f.board->holdBoards = true;
  auto first = f.page->RequeryAsync();
  auto second = f.page->RequeryAsync();
  ASSERT_EQ(f.board->held.size(), 2u);
  f.board->held[1].SetResult(ListOf(std::vector<hv::BoardRow>{DispatchRow(1), DispatchRow(2)}));
  ASSERT_EQ(RunOn(*f.ui, second), nullptr);
  // This older answer has one row. If it were applied, the caption would fall from 2 to 1 and the
  // page would show stale orders.
  f.board->held[0].SetResult(ListOf(std::vector<hv::BoardRow>{DispatchRow(7)}));
  ASSERT_EQ(RunOn(*f.ui, first), nullptr);
  EXPECT_EQ(f.page->OrderCaption()->Text(), "ORDERS ON THE BOARD  2");
}

TEST(DispatchPageTest, DrawsTwelveOrdersWithOnePickedAndARefusedDriver) {
  DispatchFixture f;
  std::vector<hv::BoardRow> rows;
  // Mixes the cases a board can hold: rows 0, 3, 6 and 9 have a driver, row 4 is held and row 7
  // has no container status.
  for (int i = 0; i < 12; ++i)
    rows.push_back(DispatchRow(i, i % 3 == 0 ? "D-1" : "",
                               i == 4   ? std::optional(hv::ContainerStatus::Held)
                               : i == 7 ? std::nullopt
                                        : std::optional(hv::ContainerStatus::Available)));
  std::vector<hv::DutyRow> duty = {
      DispatchDuty("D-1", "Ray Becker", 2), DispatchDuty("D-2", "Ana Lindqvist", 0),
      DispatchDuty("D-3", "Jonas Weber", 5, 60), DispatchDuty("D-4", "Mia Koch", 3),
      DispatchDuty("D-5", "Felix Richter", 1)};
  f.page->Show(rows, duty);
  f.Click(1);
  int refused = 0;
  for (const auto& card : f.page->Cards()) refused += card.Refusal ? 1 : 0;
  EXPECT_EQ(refused, 1);
  tirsane::UiScene scene;
  RenderOn(scene, f.page, 1500, 900, "haulvane-dispatch.png");
}

}  // namespace
}  // namespace haulvane_screens_test
