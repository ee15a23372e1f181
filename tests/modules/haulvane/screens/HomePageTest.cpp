/*
 * Checks the haulage home page: its summary line, exception cards, trip rows, container alert,
 * unbilled bars and footer. Some tests hand a snapshot straight to Show, which fills the controls
 * without a query. Others give the page an operations port and a frame dispatcher and run
 * RequeryAsync, which is the path that can meet an unreachable install. The clock is fixed, so the
 * date in the summary is known. Throughout, a figure that is missing is kept apart from a figure
 * that is zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "application/relay/RelayException.h"
#include "base/Decimal.h"
#include "modules/haulvane/contracts/ports/IOperationsQueries.h"
#include "modules/haulvane/contracts/relay/OperationsReadRelayClients.h"
#include "modules/haulvane/screens/HaulvaneScreenFakes.h"
#include "modules/haulvane/screens/today/HaulvaneHomePage.h"
#include "modules/haulvane/services/HaulvaneStatusLine.h"
#include "modules/haulvane/support/HaulvaneInstall.h"
#include "support/RelayOverFakeInstall.h"
#include "support/editions/FixedClock.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Ellipse.h"
#include "tirsane/controls/InfoBar.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/ProgressBar.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/theme/Theme.h"

namespace haulvane_screens_test {
namespace {

using modules::haulvane::BoardTrip;
using modules::haulvane::HaulvaneHomePage;
using modules::haulvane::OperationsSnapshot;

// Operations port answering from memory. A test changes the two public fields between queries to
// move the same page from an answer to a failure.
class FakeOperations final : public modules::haulvane::IOperationsQueries {
 public:
  std::optional<OperationsSnapshot> snapshot;
  bool unreachable = false;
  // The co_return makes this a coroutine, so the exception travels in the task and reaches the
  // page where it awaits the answer.
  base::Task<std::optional<OperationsSnapshot>> SnapshotAsync(base::CancellationToken) override {
    if (unreachable)
      throw application::RelayUnreachableException(application::RelayFault{
          .Code = "unreachable", .Message = "The install at ops.example did not answer."});
    co_return snapshot;
  }
};

// Noon UTC, a Friday, as the summary line's "Fri 14 Mar 2025" expects.
std::shared_ptr<base::TimeProvider> March14() {
  return std::make_shared<test_support::FixedClock>(std::chrono::sys_days(std::chrono::year(2025) / 3 / 14) +
                                                    std::chrono::hours(12));
}

// A snapshot with nothing but its date. Figures a test leaves alone stay unset, which the page
// treats as missing and not as zero.
OperationsSnapshot Day() {
  OperationsSnapshot snapshot;
  snapshot.Today = base::DateOnly(2025, 3, 14);
  return snapshot;
}

TEST(HomePageTest, StartsOnTheClocksDateWithEveryFigureMissing) {
  // Without a port there is no answer to wait for, so the page names the missing stores from the
  // start.
  HaulvaneHomePage page(nullptr, March14());
  EXPECT_EQ(page.Summary()->Text(),
            "Fri 14 Mar 2025 \u00b7 \u2014 orders on the board \u00b7 \u2014 current trips without a driver");
  const auto& trips = page.Cards().at("Trips without a driver");
  EXPECT_EQ(trips.Count->Text(), "\u2014");
  EXPECT_EQ(trips.Caption->Text(), "");
  EXPECT_EQ(trips.Note->Text(), "No trip store is composed, so there is no board to count.");
  EXPECT_EQ(page.Cards().at("Chassis off-hire due").Note->Text(),
            "No equipment store is composed, so no chassis is counted.");
  EXPECT_EQ(page.TripMessage()->Text(), "No trip store is composed, so there is no board to count.");
  EXPECT_FALSE(page.Alert()->IsOpen());
  EXPECT_EQ(page.Unbilled().at("On orders").Amount->Text(), "\u2014");
  EXPECT_EQ(page.Footer()->Text(), "");
  // An absent snapshot is refused as an argument, unlike a snapshot whose figures are absent.
  EXPECT_THROW(page.Show(std::nullopt), base::ArgumentNullException);
}

TEST(HomePageTest, SummaryCardsAndTripRows) {
  HaulvaneHomePage page(nullptr, March14());
  OperationsSnapshot snapshot = Day();
  snapshot.OrdersOnBoard = 1234;
  // Deliberately different from the seven trips listed below: the card and the summary take this
  // figure and do not count the list.
  snapshot.TripsWithoutDriver = 3;
  // An explicit zero shows "0" with a muted dot, where an unset figure would show a dash.
  snapshot.UnratedChargeLines = 0;
  std::vector<BoardTrip> seven;
  for (int i = 0; i < 7; ++i)
    seven.push_back({.OrderRef = "O-" + std::to_string(i),
                     .Route = std::string("Gate \u2192 Dock"),
                     .Leg = std::string("Pull from terminal"),
                     .Container = std::string("MSKU1234567"),
                     .Window = std::string("07:00\u201309:00")});
  snapshot.NeedingDriver = ListOf(seven);
  page.Show(snapshot);
  // Comparing the end leaves the date to the test above and checks the grouping of thousands, 1234
  // becoming "1,234".
  EXPECT_TRUE(
      page.Summary()->Text().ends_with("1,234 orders on the board \u00b7 3 current trips without a driver"));
  const auto& trips = page.Cards().at("Trips without a driver");
  EXPECT_EQ(trips.Count->Text(), "3");
  EXPECT_EQ(trips.Caption->Text(), "current trips");
  EXPECT_EQ(trips.Dot->Fill(), tirsane::Theme::Current()->Colors.StatusWarnText);
  const auto& unrated = page.Cards().at("Unrated charge lines");
  EXPECT_EQ(unrated.Count->Text(), "0");
  EXPECT_EQ(unrated.Dot->Fill(), tirsane::Theme::Current()->Colors.TextMuted);
  EXPECT_EQ(page.Trips()[4].Order->Text(), "O-4");
  EXPECT_EQ(page.Trips()[4].Route->Text(), "Gate \u2192 Dock");
  // The leg and the container number share one line, joined by a middle dot.
  EXPECT_EQ(page.Trips()[4].Leg->Text(), "Pull from terminal \u00b7 MSKU1234567");
  EXPECT_EQ(page.Trips()[4].Window->Text(), "07:00\u201309:00");
  EXPECT_EQ(page.TripMessage()->Text(), "");

  // A list that is present but empty means that nobody is waiting for a driver, which reads
  // differently from having no board. The same page is shown again, so the rows filled before must
  // also be blanked.
  snapshot.NeedingDriver = ListOf(std::vector<BoardTrip>{});
  page.Show(snapshot);
  EXPECT_EQ(page.TripMessage()->Text(), "Every current trip has a driver.");
  EXPECT_EQ(page.Trips()[0].Order->Text(), "");
}

// The title counts late containers and the message counts held ones, and either count above zero
// opens the alert. With 0 late and 2 held it opens, the title says "0 containers are" and the
// message "2 are"; a count of 1 takes the singular in both.
TEST(HomePageTest, TheAlertOpensForLateOrHeldContainers) {
  const struct {
    std::optional<std::int32_t> late, held;
    bool open;
    const char* title;
    const char* message;
  } cases[] = {
      {1, 0, true, "1 container is at or past their last free day",
       "Per diem is raised against the line once free time runs out."},
      {0, 2, true, "0 containers are at or past their last free day",
       "2 are on a customs hold and cannot be appointed until the hold clears."},
      {3, 1, true, "3 containers are at or past their last free day",
       "1 is on a customs hold and cannot be appointed until the hold clears."},
      {std::nullopt, std::nullopt, false, "0 containers are at or past their last free day",
       "Per diem is raised against the line once free time runs out."},
  };
  for (const auto& c : cases) {
    // A new page for each case keeps an alert opened by one case from carrying over into the next.
    HaulvaneHomePage page(nullptr, March14());
    OperationsSnapshot snapshot = Day();
    snapshot.AtOrPastLastFreeDay = c.late;
    snapshot.Held = c.held;
    page.Show(snapshot);
    EXPECT_EQ(page.Alert()->IsOpen(), c.open) << c.title;
    EXPECT_EQ(page.Alert()->Title(), c.title);
    EXPECT_EQ(page.Alert()->Message(), c.message);
    // The alert's row takes 56 while it is open and collapses to 0 otherwise, so a closed alert
    // leaves no gap above the content.
    EXPECT_EQ(page.ContentGrid()->Rows()[0].Value, c.open ? 56 : 0) << c.title;
  }
}

// Each bar is a percentage of the largest amount: with 50 and 200 the bars stand at 25 and 100.
// The amount that was never set shows a dash and an empty bar.
TEST(HomePageTest, BarsScaleByTheLargestAmount) {
  HaulvaneHomePage page(nullptr, March14());
  OperationsSnapshot snapshot = Day();
  snapshot.UnbilledOnQuotes = base::Decimal::Parse("50");
  snapshot.UnbilledOnOrders = base::Decimal::Parse("200");
  page.Show(snapshot);
  EXPECT_EQ(page.Unbilled().at("On quotes").Bar->Value(), 25);
  EXPECT_EQ(page.Unbilled().at("On quotes").Amount->Text(), "50.00");
  EXPECT_EQ(page.Unbilled().at("On bookings").Bar->Value(), 0);
  EXPECT_EQ(page.Unbilled().at("On bookings").Amount->Text(), "\u2014");
  EXPECT_EQ(page.Unbilled().at("On orders").Bar->Value(), 100);
  // A negative amount keeps its sign in the text, but its bar stops at 0.
  snapshot.UnbilledOnBookings = base::Decimal::Parse("-1250.5");
  page.Show(snapshot);
  EXPECT_EQ(page.Unbilled().at("On bookings").Amount->Text(), "-1,250.50");
  EXPECT_EQ(page.Unbilled().at("On bookings").Bar->Value(), 0);
  // With no positive amount there is no useful largest value to divide by, and the bar must still
  // come out at 0.
  OperationsSnapshot negativeOnly = Day();
  negativeOnly.UnbilledOnQuotes = base::Decimal::Parse("-5");
  page.Show(negativeOnly);
  EXPECT_EQ(page.Unbilled().at("On quotes").Bar->Value(), 0);
}

// Two columns begin exactly at 468. Zero, negative and NaN widths must fall back to one column and
// huge or infinite ones must stop at four, since converting such a float to int unchecked is
// undefined behaviour.
TEST(HomePageTest, ExceptionGridGeometry) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    float width;
    int columns;
    int rows;
  } cases[] = {{720, 3, 2}, {227, 1, 4},  {960, 4, 1}, {467, 1, 4}, {468, 2, 2},
               {0, 1, 4},   {-500, 1, 4}, {nan, 1, 4}, {inf, 4, 1}, {1e30f, 4, 1}};
  for (const auto& c : cases) {
    const int columns = HaulvaneHomePage::ExceptionColumns(c.width);
    EXPECT_EQ(columns, c.columns) << c.width;
    // Rounds up the division of four cards over the columns: three columns give (4 + 2) / 3 = 2
    // rows, four give 7 / 4 = 1.
    EXPECT_EQ((4 + columns - 1) / columns, c.rows) << c.width;
  }
  // 118 is the least height. One line comes to 11.5 * 1.45 + 84, about 100.7, and is raised to
  // 118, while three lines come to about 134 and are kept.
  EXPECT_EQ(HaulvaneHomePage::ContentHeight(1), 118);
  EXPECT_EQ(HaulvaneHomePage::ContentHeight(0), 118);
  EXPECT_NEAR(HaulvaneHomePage::ContentHeight(3), 3 * 11.5 * 1.45 + 28 + 16 + 24 + 16, 1e-3);
  EXPECT_EQ(HaulvaneHomePage::UnbilledHeight(), 130);
}

TEST(HomePageTest, LaidOutTheCardsFollowTheGridWidthAndTheButtonsNavigate) {
  auto page = std::make_shared<HaulvaneHomePage>(nullptr, March14());
  std::vector<std::string> asked;
  auto subscription =
      page->NavigateRequested.SubscribeScoped([&](const std::string& to) { asked.push_back(to); });
  // One page goes through shrinking widths, so rows and columns left from a wider layout would
  // show up as wrong counts.
  for (float width : {1280.0f, 700.0f, 380.0f}) {
    tirsane::UiScene scene;
    RenderOn(scene, page, width, 820);
    // The column count follows the width the grid received in layout, not the window's width, so
    // it is read after rendering.
    const float gridWidth = page->ExceptionGrid()->Bounds().Width();
    const int columns = HaulvaneHomePage::ExceptionColumns(gridWidth);
    EXPECT_EQ(static_cast<int>(page->ExceptionGrid()->Columns().size()), columns) << width;
    EXPECT_EQ(static_cast<int>(page->ExceptionGrid()->Rows().size()), (4 + columns - 1) / columns) << width;
    float rows = 0;
    for (const auto& row : page->ExceptionGrid()->Rows()) {
      EXPECT_GE(row.Value, 118) << width;
      rows += row.Value;
    }
    // The outer row has to hold the whole card grid: its rows plus a gap of 12 between neighbours.
    // Two rows of 118 need 118 + 118 + 12 = 248.
    EXPECT_NEAR(page->ContentGrid()->Rows()[2].Value,
                rows + 12 * static_cast<float>(page->ExceptionGrid()->Rows().size() - 1), 0.5f)
        << width;
  }
  // The buttons do not navigate themselves; they raise the name of a destination for a listener to
  // act on.
  page->OpenDispatch()->Clicked.Invoke();
  page->GenerateInvoice()->Clicked.Invoke();
  EXPECT_EQ(asked, (std::vector<std::string>{"Dispatch", "Billing"}));
}

TEST(HomePageTest, AnUnreachableInstallOnlyChangesTheFooter) {
  auto operations = std::make_shared<FakeOperations>();
  OperationsSnapshot snapshot = Day();
  snapshot.OrdersOnBoard = 12;
  operations->snapshot = snapshot;
  HaulvaneHomePage page(operations, March14());
  auto dispatcher = std::make_shared<tirsane::FrameDispatcher>();
  page.SetDispatcher(dispatcher);
  // RunOn returns the exception the task ended with, and null means there was none.
  ASSERT_EQ(RunOn(*dispatcher, page.RequeryAsync()), nullptr);
  EXPECT_NE(page.Summary()->Text().find("12 orders on the board"), std::string::npos);
  operations->unreachable = true;
  // Still null: RequeryAsync handles the unreachable install itself and reports it in the footer.
  ASSERT_EQ(RunOn(*dispatcher, page.RequeryAsync()), nullptr);
  EXPECT_EQ(page.Footer()->Text(), "The install at ops.example did not answer.");
  // The figures of the last good answer stay on show after the failure.
  EXPECT_NE(page.Summary()->Text().find("12 orders on the board"), std::string::npos);
}

// A page that could not reach the install does not know which stores exist, so it must not claim
// that one is missing. It may say so when it has no port at all, or when an answer arrived without
// the counts.
TEST(HomePageTest, TheMissingStoresAreNamedOnlyWhenThereIsNoPortOrItAnswered) {
  const std::string noTrips = "No trip store is composed, so there is no board to count.";
  const struct {
    const char* name;
    bool port;
    bool unreachable;
    bool stated;
    const char* footer;
  } cases[] = {
      {"no operations port", false, false, true, ""},
      {"unreachable install", true, true, false, "The install at ops.example did not answer."},
      {"an answer without counts", true, false, true, ""},
  };
  for (const auto& c : cases) {
    auto operations = std::make_shared<FakeOperations>();
    operations->snapshot = Day();
    operations->unreachable = c.unreachable;
    // The fake is built in each case but withheld here when the case has no port.
    HaulvaneHomePage page(c.port ? operations : nullptr, March14());
    auto dispatcher = std::make_shared<tirsane::FrameDispatcher>();
    page.SetDispatcher(dispatcher);
    ASSERT_EQ(RunOn(*dispatcher, page.RequeryAsync()), nullptr) << c.name;
    EXPECT_EQ(page.Cards().at("Trips without a driver").Note->Text(), c.stated ? noTrips : "") << c.name;
    EXPECT_EQ(page.Cards().at("Unrated charge lines").Note->Text(),
              c.stated ? "No charge store is composed." : "")
        << c.name;
    EXPECT_EQ(page.TripMessage()->Text(), c.stated ? noTrips : "") << c.name;
    EXPECT_EQ(page.Footer()->Text(), c.footer) << c.name;
  }
}

TEST(HomePageTest, ReadsTheDayFromTheScriptedInstallAndDrawsIt) {
  test_support::ScriptedInstall install;
  haulvane_test::ScriptHaulvane(install);
  auto relay = test_support::RelayOverFakeInstall::RelayTo(install);
  auto page = std::make_shared<HaulvaneHomePage>(
      std::make_shared<modules::haulvane::OperationsQueriesRelayClient>(relay), March14());
  // The footer's duty figures come through this separate status client, while the cards and the
  // summary come from the operations client above.
  page->SetStatusLine(std::make_shared<modules::haulvane::HaulvaneStatusLine>(
      std::make_shared<modules::haulvane::OperationsStatusRelayClient>(relay),
      std::make_shared<modules::haulvane::YardSelection>(), nullptr));
  auto dispatcher = std::make_shared<tirsane::FrameDispatcher>();
  page->SetDispatcher(dispatcher);
  // Comparing the message with an empty string, and not the pointer with null, prints the reason
  // when the load fails.
  ASSERT_EQ(MessageOf(RunOn(*dispatcher, page->RequeryAsync())), "");
  EXPECT_EQ(page->Summary()->Text(),
            "Fri 14 Mar 2025 \u00b7 11 orders on the board \u00b7 3 current trips without a driver");
  EXPECT_NE(page->Footer()->Text().find("6 drivers on duty"), std::string::npos) << page->Footer()->Text();
  EXPECT_TRUE(page->Alert()->IsOpen());
  EXPECT_EQ(page->Trips()[0].Order->Text(), "O-2025-0412");
  tirsane::UiScene scene;
  RenderOn(scene, page, 1280, 820, "haulvane-today.png");
}

}  // namespace
}  // namespace haulvane_screens_test
