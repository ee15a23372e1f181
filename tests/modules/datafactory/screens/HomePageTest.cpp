/*
 * Checks the landing page: its cards, attention bars, recent runs and upcoming triggers, filled by
 * RefreshAsync from a HomeService. Most tests script an install and resolve the service from the
 * fixture; the overlap test builds it from fakes to decide which read finishes first. Layout is
 * checked either by placing the page and calling Layout, or by drawing frames through a Stage
 * where the attention list needs them to settle. That list builds bars for a window of its rows,
 * so tests reach bars through the window and not by alert number.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "modules/datafactory/DataFactoryFakes.h"
#include "modules/datafactory/screens/HomePage.h"
#include "modules/datafactory/screens/ScreensFixture.h"
#include "modules/datafactory/services/AlertService.h"
#include "modules/datafactory/services/HomeService.h"
#include "modules/datafactory/services/MonitoringService.h"
#include "modules/datafactory/services/TriggerService.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/InfoBar.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/WindowedStack.h"
#include "tirsane/gfx/FrameWork.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/scene/UiScene.h"

namespace datafactory_screens_test {
namespace {

using namespace modules::datafactory;
using tirsane::gfx::Rect;

// The page as a scene draws it, at the walk's size.
struct Stage {
  // Both members are initialised before this body runs, so the scene is ready to take the page.
  // Nothing is laid out until Frames is called.
  explicit Stage(const std::shared_ptr<HomePage>& page) { scene.SetRoot(page); }
  void Frames(int count) {
    // Each frame advances time by 16 ms, about one sixtieth of a second.
    for (int i = 0; i < count; ++i) scene.Render(surface->Canvas(), 0.016f);
  }
  tirsane::UiScene scene;
  std::unique_ptr<tirsane::gfx::Surface> surface = tirsane::gfx::Surface::Create(1280, 820);
};

// The page is placed at 100, 50 and not at the origin, so a layout that forgot its own offset
// would fail. With a margin of 20, content starts at 120, 70 and is 1100 - 40 = 1060 wide.
class HomePageTest : public ::testing::Test, protected ScreensFixture {
 protected:
  std::shared_ptr<HomePage> Page() {
    auto page = std::make_shared<HomePage>(Provider()->GetRequiredService<HomeService>());
    tirsane::UiElement::Place(*page, Rect::FromXYWH(100, 50, 1100, 760));
    return page;
  }
  std::exception_ptr Refresh(HomePage& page) { return WaitFor(page.RefreshAsync(3, 5)); }
  // Counts the elements that sit directly on the page and are rebuilt by a refresh. Attention bars
  // are left out because they are children of the attention list.
  std::size_t ListElements(const HomePage& page) {
    return page.RunButtons().size() + page.UpcomingLines().size();
  }
  // The attention bars built, in order.
  static std::vector<std::shared_ptr<tirsane::InfoBar>> Bars(const HomePage& page) {
    std::vector<std::shared_ptr<tirsane::InfoBar>> bars;
    const auto& list = *page.Attention();
    // Walks the built window only, so the first entry returned is row WindowStart, which is alert
    // 0 just when the list is at its top.
    for (std::size_t i = list.WindowStart(); i < list.WindowEnd(); ++i)
      bars.push_back(std::dynamic_pointer_cast<tirsane::InfoBar>(list.RowOf(i)));
    return bars;
  }
  // `count` firing alerts, every third a warning.
  void ScriptAlerts(int count) {
    auto data = datafactory_test::DataFactoryData::Sample();
    const auto sample = data.Alerts.front();
    data.Alerts.clear();
    for (int n = 0; n < count; ++n) {
      auto alert = sample;
      alert.Id = "alert-" + std::to_string(n);
      alert.Title = "Alert " + std::to_string(n);
      // Rows 0, 3, 6 and so on are warnings, the two between them errors.
      alert.Severity = n % 3 ? AlertSeverity::Error : AlertSeverity::Warning;
      // Neither acknowledged nor cleared, so each copy counts as firing and appears under
      // attention.
      alert.Acknowledged = false;
      alert.Cleared = false;
      data.Alerts.push_back(std::move(alert));
    }
    datafactory_test::ScriptDataFactory(install, data);
  }
};

TEST_F(HomePageTest, ShowsTheSnapshotAndDrawsIt) {
  auto page = Page();
  ASSERT_EQ(Refresh(*page), nullptr);
  std::vector<std::string> cards;
  // The three texts are joined with a bar, so an empty note still shows, as in "Rows moved|1.3M|".
  for (const auto& card : page->Cards())
    cards.push_back(card.Label->Text() + "|" + card.Value->Text() + "|" + card.Note->Text());
  EXPECT_EQ(cards, (std::vector<std::string>{"Runs today|7|1 failed", "Rows moved|1.3M|",
                                             "Services|3/5|2 unreachable",
                                             "Next trigger|hourly-window|Every 1 hour"}));
  ASSERT_EQ(page->RunButtons().size(), 6u);
  EXPECT_EQ(page->RunButtons()[0]->Text(), "gate-events   Running   14 Mar 10:20");
  // This run has ended and so carries its duration; the running one above stops after its start
  // time.
  EXPECT_EQ(page->RunButtons()[2]->Text(), "yard-moves-hourly   Succeeded   14 Mar 10:00   0m 34s");
  ASSERT_EQ(page->UpcomingLines().size(), 3u);
  EXPECT_EQ(page->UpcomingLines()[0]->Text(), "hourly-window   14 Mar 11:00   Every 1 hour");

  std::vector<std::string> opened;
  int allRuns = 0;
  auto open = page->OpenRunRequested().SubscribeScoped([&](const std::string& id) { opened.push_back(id); });
  auto all = page->AllRunsRequested().SubscribeScoped([&] { ++allRuns; });
  // The second button must hand over the id of its own run, not its position or pipeline.
  page->RunButtons()[1]->Clicked.Invoke();
  page->AllRuns()->Clicked.Invoke();
  EXPECT_EQ(opened, std::vector<std::string>{"r-1406"});
  EXPECT_EQ(allRuns, 1);

  tirsane::UiScene scene;
  scene.SetRoot(page);
  // The number of card columns follows this width, which is set apart from the page's own bounds;
  // 1100 gives four in a row.
  page->SetCollapseWidth(1100);
  auto surface = tirsane::gfx::Surface::Create(1280, 820);
  scene.Render(surface->Canvas(), 0);
  surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/datafactory-home-page.png");
}

TEST_F(HomePageTest, AShortPageHidesWhatWouldPassItsBottom) {
  // What a 1024 x 700 window leaves the page between the module's rail, bars and status strip.
  auto page = Page();
  ASSERT_EQ(Refresh(*page), nullptr);
  const Rect box = Rect::FromXYWH(0, 0, 774, 560);
  tirsane::UiElement::Place(*page, box);
  page->Layout();
  // Runs and triggers are checked together, since both lists have to end above the page's bottom.
  std::vector<std::shared_ptr<tirsane::UiElement>> rows(page->RunButtons().begin(), page->RunButtons().end());
  rows.insert(rows.end(), page->UpcomingLines().begin(), page->UpcomingLines().end());
  int shown = 0;
  for (const auto& row : rows) {
    // A row without room stays in its list and gets empty bounds, so empty bounds mean hidden.
    if (row->Bounds().IsEmpty()) continue;
    ++shown;
    EXPECT_LE(row->Bounds().Bottom, box.Bottom) << row->Bounds().ToString();
  }
  // Some rows must show and some must be hidden; otherwise the loop above would pass without
  // having tested the cut.
  EXPECT_GT(shown, 0);
  EXPECT_LT(shown, static_cast<int>(rows.size())) << "the sample's rows all fit; the check shows nothing";
}

TEST_F(HomePageTest, DescribesARunWithItsDurationOnceItEnded) {
  // The start carries an offset of one hour, so it is 01:15 in UTC; the text must show the 02:15
  // of the value itself.
  const base::DateTimeOffset started(2025, 3, 14, 2, 15, 0, base::TimeSpan(1, 0, 0));
  struct Case {
    std::optional<int> seconds;
    RunState state;
    const char* text;
  };
  // Seconds are padded to two digits: 187 is 3 * 60 + 7 and reads 3m 07s. Minutes do not roll over
  // into hours, so 3600 reads 60m 00s. Without an end there is no duration part.
  for (const Case& c : {Case{187, RunState::Succeeded, "p   Succeeded   14 Mar 02:15   3m 07s"},
                        Case{59, RunState::Failed, "p   Failed   14 Mar 02:15   0m 59s"},
                        Case{3600, RunState::Cancelled, "p   Cancelled   14 Mar 02:15   60m 00s"},
                        Case{std::nullopt, RunState::Running, "p   Running   14 Mar 02:15"}}) {
    RunSummary run{.Id = "r", .PipelineId = "p", .State = c.state, .Started = started};
    if (c.seconds) run.Ended = started + base::TimeSpan(0, 0, *c.seconds);
    EXPECT_EQ(HomePage::DescribeRun(run), c.text);
  }
}

TEST_F(HomePageTest, TwoColumnsOfCardsBelowNineHundredFourFromIt) {
  auto page = Page();
  ASSERT_EQ(Refresh(*page), nullptr);
  const auto& cards = page->Cards();
  // One below the limit. The page itself stays 1100 wide, so the change comes from the collapse
  // width alone.
  page->SetCollapseWidth(899);
  page->Layout();
  // 50 for the page, 20 of margin and 10 inside the card make 80. The third card starts the second
  // row, 90 lower.
  EXPECT_FLOAT_EQ(cards[0].Label->Bounds().Top, 50 + 20 + 10);
  EXPECT_FLOAT_EQ(cards[2].Label->Bounds().Top, 50 + 20 + 90 + 10);
  EXPECT_FLOAT_EQ(cards[2].Label->Bounds().Left, 120);
  // Two columns share 1060 with a gap of 12 between them: 524 each.
  EXPECT_FLOAT_EQ(cards[1].Label->Bounds().Width(), (1060 - 12) / 2.0f);
  const float twoRows = page->AttentionHeading()->Bounds().Top;
  EXPECT_FLOAT_EQ(twoRows, 50 + 20 + 2 * 90 + 10);

  // Exactly 900 already gives four columns, so the fourth card moves up to the first row and ends
  // at the right margin.
  page->SetCollapseWidth(900);
  page->Layout();
  EXPECT_FLOAT_EQ(cards[3].Label->Bounds().Top, cards[0].Label->Bounds().Top);
  EXPECT_FLOAT_EQ(cards[3].Label->Bounds().Right, 120 + 1060);
  // One row of cards fewer lifts everything below by 90, from 260 to 170.
  EXPECT_FLOAT_EQ(page->AttentionHeading()->Bounds().Top, twoRows - 90);
  EXPECT_FLOAT_EQ(page->AllRuns()->Bounds().Right, 120 + 1060);
}

TEST_F(HomePageTest, AttentionShowsFiringAlertsAsErrorOrWarningBars) {
  auto page = Page();
  ASSERT_EQ(Refresh(*page), nullptr);
  // The bars lay out at their own heights in the first frame; the page follows them in the next.
  Stage(page).Frames(2);
  std::vector<tirsane::InfoBarSeverity> severities;
  const auto bars = Bars(*page);
  for (const auto& bar : bars) severities.push_back(bar->Severity());
  using Severity = tirsane::InfoBarSeverity;
  EXPECT_EQ(severities, (std::vector<Severity>{Severity::Error, Severity::Warning, Severity::Warning}));
  EXPECT_EQ(bars[1]->Title(), "partner-sftp unreachable");
  EXPECT_TRUE(bars[1]->WrapMessage());
  EXPECT_GT(page->AttentionHeading()->Bounds().Height(), 0);
  // A few bars fit whole: the list does not scroll and the runs follow the last bar.
  EXPECT_EQ(page->AttentionScroll()->MaxOffset(), 0);
  // Below the last bar come the list's gap of 6 and then 16 before the next heading.
  EXPECT_FLOAT_EQ(page->RecentHeading()->Bounds().Top, bars.back()->Bounds().Bottom + 6 + 16);

  auto quiet = datafactory_test::DataFactoryData::Sample();
  // Acknowledged alerts no longer fire, so the list has to empty although the install still holds
  // them.
  for (auto& alert : quiet.Alerts) alert.Acknowledged = true;
  datafactory_test::ScriptDataFactory(install, quiet);
  ASSERT_EQ(Refresh(*page), nullptr);
  EXPECT_EQ(page->AttentionCount(), 0u);
  EXPECT_TRUE(page->AttentionScroll()->Bounds().IsEmpty());
  EXPECT_TRUE(page->AttentionHeading()->Bounds().IsEmpty());
  page->SetCollapseWidth(1100);
  page->Layout();
  // The heading takes the place the attention heading would have had, 170, so the hidden section
  // leaves no gap.
  EXPECT_FLOAT_EQ(page->RecentHeading()->Bounds().Top, 50 + 20 + 90 + 10);
}

TEST_F(HomePageTest, EachRefreshReplacesTheListsAndAFailedOneKeepsThem) {
  auto page = Page();
  // Children the page has before any data. Comparing with this number shows whether rows of an
  // earlier refresh were left behind.
  const std::size_t fixed = page->Children().size();
  ASSERT_EQ(Refresh(*page), nullptr);
  ASSERT_EQ(Refresh(*page), nullptr);
  EXPECT_EQ(ListElements(*page), 6u + 3u);
  EXPECT_EQ(page->AttentionCount(), 3u);
  EXPECT_EQ(page->Attention()->Children().size(), 3u);
  EXPECT_EQ(page->Children().size(), fixed + ListElements(*page));

  // One failing read out of several is enough to fail the refresh; the cards and lists from the
  // previous one must stay whole.
  install.OnCall("datafactory", "IMonitoringStoreReads", "RunsAsync", test_support::Reply{500, "{}"});
  EXPECT_NE(Refresh(*page), nullptr);
  EXPECT_EQ(page->Cards()[0].Value->Text(), "7");
  EXPECT_EQ(page->RunButtons().size(), 6u);
  EXPECT_EQ(page->Children().size(), fixed + ListElements(*page));
}

// Thousands of alerts cost the frame what a screenful of them does: the bars are built around the view,
// the list scrolls in the room the page leaves, and the runs and triggers stay on the page.
TEST_F(HomePageTest, ThousandsOfAlertsCostWhatIsInView) {
  // Builds a fresh page for the given number of alerts and returns the work of its second frame,
  // when the bars' heights are known. The check inside uses EXPECT because a gtest ASSERT cannot
  // be used in a lambda that returns a value.
  const auto settled = [&](int alerts) {
    ScriptAlerts(alerts);
    auto page = Page();
    EXPECT_EQ(Refresh(*page), nullptr);
    page->SetCollapseWidth(1100);
    Stage stage(page);
    stage.Frames(2);
    EXPECT_EQ(page->AttentionCount(), static_cast<std::size_t>(alerts));
    // The last trigger line still ends inside the page, so the alert list has not pushed the other
    // sections out.
    EXPECT_LT(page->UpcomingLines().back()->Bounds().Bottom, page->Bounds().Bottom) << alerts << " alerts";
    const tirsane::gfx::FrameWork work = stage.scene.LastFrameWork();
    return work.Placed + work.Drawn + work.TextRuns;
  };
  const auto some = settled(1000);
  const auto many = settled(10000);
  // Ten times the alerts may cost at most twice the work, which leaves room for small differences
  // but not for growth with the count.
  EXPECT_LE(many, 2 * some) << "1,000 alerts: " << some << ", 10,000: " << many;

  // The wheel brings the last alerts in; a closed bar stays closed when it is built again.
  ScriptAlerts(1000);
  auto page = Page();
  ASSERT_EQ(Refresh(*page), nullptr);
  Stage stage(page);
  stage.Frames(1);
  // Closing takes two steps here: the bar's state changes, then the event a user's click would
  // raise is invoked by hand.
  Bars(*page).front()->SetIsOpen(false);
  Bars(*page).front()->Closed.Invoke();
  // The estimate stands until the rows near the end are laid out: a few frames bring the end in.
  for (int i = 0; i < 6; ++i) {
    // An offset far beyond the end asks for the bottom. It is repeated each frame because the end
    // moves as estimated heights give way to real ones.
    page->AttentionScroll()->SetScrollOffset(1e9);
    stage.Frames(1);
  }
  // The window's end is exclusive, so 1000 means that row 999 is built.
  EXPECT_EQ(page->Attention()->WindowEnd(), 1000u);
  EXPECT_EQ(Bars(*page).back()->Title(), "Alert 999");
  for (int i = 0; i < 6; ++i) {
    page->AttentionScroll()->SetScrollOffset(0);
    stage.Frames(1);
  }
  // Only when the window starts at row 0 is the front bar the one closed earlier, hence the assert
  // before it is read.
  ASSERT_EQ(page->Attention()->WindowStart(), 0u);
  EXPECT_FALSE(Bars(*page).front()->IsOpen());
  stage.surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/datafactory-home-many-alerts.png");
}

// A refresh that started first but read last leaves the page to the later one.
TEST_F(HomePageTest, AnOvertakenRefreshDoesNotLandOverTheLaterOne) {
  // Holds each refresh at its clock read: every call adds a completion source, and that read
  // finishes when the test sets its result. The index in the list is the order in which the
  // refreshes asked.
  struct GatedClock : modules::datafactory::testing::FakeMonitoringStore {
    using FakeMonitoringStore::FakeMonitoringStore;
    std::vector<base::TaskCompletionSource<base::DateTimeOffset>> clocks;
    base::Task<base::DateTimeOffset> ClockAsync(base::CancellationToken) override {
      clocks.emplace_back();
      return clocks.back().GetTask();
    }
  };
  auto log = modules::datafactory::testing::NewLog();
  auto monitoring = std::make_shared<GatedClock>(log);
  auto alerts = std::make_shared<modules::datafactory::testing::FakeAlertStore>(log);
  // Monitoring and alert services share one alert store, and the services are wired by hand so
  // that the gated store is the one HomeService reads.
  auto home = std::make_shared<HomeService>(
      std::make_shared<MonitoringService>(monitoring, alerts),
      std::make_shared<TriggerService>(
          std::make_shared<modules::datafactory::testing::FakeTriggerStore>(log),
          std::make_shared<modules::datafactory::testing::FakeTriggerCommands>(log), nullptr),
      std::make_shared<AlertService>(
          alerts, std::make_shared<modules::datafactory::testing::FakeAlertCommands>(log)));
  HomePage page(home);
  const auto runOf = [](const char* pipeline) {
    return base::wire::MakeList<RunSummary>({{.Id = "r", .PipelineId = pipeline}});
  };

  // Both refreshes run up to their clock read before returning, so two sources are waiting at the
  // assert below.
  base::Task<> first = page.RefreshAsync(0, 0);
  base::Task<> second = page.RefreshAsync(0, 0);
  ASSERT_EQ(monitoring->clocks.size(), 2u);
  // The runs are swapped before a clock is released, so each refresh reads its own list: the
  // second "later", the first "earlier".
  monitoring->runs = runOf("later");
  monitoring->clocks[1].SetResult(base::DateTimeOffset());
  ASSERT_EQ(WaitFor(second), nullptr);
  monitoring->runs = runOf("earlier");
  // The older refresh finishes last. It must end without an exception and still not replace what
  // the newer one has shown.
  monitoring->clocks[0].SetResult(base::DateTimeOffset());
  ASSERT_EQ(WaitFor(first), nullptr);
  ASSERT_EQ(page.RunButtons().size(), 1u);
  // A search from position 0 that answers 0 means the text starts with "later"; the state and time
  // after it do not matter.
  EXPECT_EQ(page.RunButtons()[0]->Text().rfind("later", 0), 0u);
}

}  // namespace
}  // namespace datafactory_screens_test
