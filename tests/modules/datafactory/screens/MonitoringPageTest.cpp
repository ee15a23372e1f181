/*
 * Checks the monitoring dashboard and the run record with sample data, from the formatting of
 * durations to the events raised by commands. The dashboard tests place a page, refresh it through
 * scripted store replies and read back tiles, grids, feed lines and bounds; layout is a separate
 * step that has to follow a change of width. The run record needs no service: it is handed a
 * RunSummary through Show, and its frame's events are invoked directly to see which requests come
 * out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "markup/frames/RecordFormFrame.h"
#include "modules/datafactory/screens/BladeView.h"
#include "modules/datafactory/screens/MonitoringPage.h"
#include "modules/datafactory/screens/RunDetailPage.h"
#include "modules/datafactory/screens/ScreensFixture.h"
#include "modules/datafactory/services/MonitoringService.h"
#include "tirsane/controls/Card.h"
#include "tirsane/controls/InfoBar.h"
#include "tirsane/controls/TabControl.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/KeyValueGrid.h"

namespace datafactory_screens_test {
namespace {

using namespace modules::datafactory;
using datafactory_test::DataFactoryData;
using tirsane::gfx::Rect;

class MonitoringPageTest : public ::testing::Test, protected ScreensFixture {
 protected:
  // The default width is above the 900 limit, so the tiles stand in one row unless a test asks for
  // a narrower page.
  std::shared_ptr<MonitoringPage> Page(float width = 1200) {
    auto page = std::make_shared<MonitoringPage>(Provider()->GetRequiredService<MonitoringService>());
    tirsane::UiElement::Place(*page, Rect::FromXYWH(0, 0, width, 760));
    return page;
  }
  static std::vector<std::string> TileValues(const MonitoringPage& page) {
    std::vector<std::string> values;
    for (const auto& tile : page.Tiles()) values.push_back(tile.Value->Text());
    return values;
  }
  static std::vector<std::pair<std::string, std::string>> Facts(const RunDetailPage& page) {
    std::vector<std::pair<std::string, std::string>> facts;
    for (const auto& row : page.Facts()->Rows()) facts.emplace_back(row->Key, row->Value);
    return facts;
  }
  // Joins key and label and drops the enabled flag, so these comparisons say nothing about whether
  // a command can be pressed.
  static std::vector<std::string> CommandKeys(const RunDetailPage& page) {
    std::vector<std::string> keys;
    for (const auto& [key, label, enabled] : page.Commands()) keys.push_back(key + "=" + label);
    return keys;
  }
};

TEST_F(MonitoringPageTest, DurationsReadShortOnTheDashboardAndInMinutesOnTheRecord) {
  struct Case {
    base::TimeSpan duration;
    const char* dashboard;
    const char* record;
  };
  // The dashboard form goes over to hours and minutes from one hour up, while the record keeps
  // counting minutes: 3 h 4 min is "3h 04m" on one and 3 * 60 + 4 = "184m 00s" on the other. The
  // longest TimeSpan is 15,372,286,728 minutes and 5 seconds. That fits the hours form, but the
  // record's minutes stop at the largest 32-bit int, 2147483647, and the seconds are still shown.
  for (const Case& c :
       {Case{base::TimeSpan(0, 0, 59), "59s", "59s"}, Case{base::TimeSpan(0, 1, 1), "1m 01s", "1m 01s"},
        Case{base::TimeSpan(3, 4, 0), "3h 04m", "184m 00s"},
        Case{base::TimeSpan(1, 5, 0), "1h 05m", "65m 00s"},
        Case{base::TimeSpan(0, 75, 10), "1h 15m", "75m 10s"},
        Case{base::TimeSpan::MaxValue(), "256204778h 48m", "2147483647m 05s"}}) {
    EXPECT_EQ(ListTexts::ShortDuration(c.duration), c.dashboard) << c.record;
    EXPECT_EQ(ListTexts::MinutesDuration(c.duration), c.record) << c.dashboard;
  }
  EXPECT_EQ(ListTexts::ShortDuration(std::nullopt), "\u2014");
}

TEST_F(MonitoringPageTest, FillsTheTilesTheGridsAndTheFeed) {
  auto page = Page();
  // The two arguments come back in the fourth tile as "3/5"; the other tiles are worked out from
  // the store's replies.
  ASSERT_EQ(WaitFor(page->RefreshAsync(3, 5)), nullptr);
  EXPECT_EQ(page->Tiles()[0].Label->Text(), "RUNS TODAY");
  EXPECT_EQ(page->Tiles()[4].Label->Text(), "DATASETS STALE");
  EXPECT_EQ(TileValues(*page), (std::vector<std::string>{"7", "1,332,425", "1", "3/5", "2"}));

  const auto runs = Cells(*page->Runs());
  ASSERT_EQ(runs.size(), 10u);
  // A run still in progress has no duration yet, so that cell holds a dash, not a zero.
  EXPECT_EQ(runs[0], (std::vector<std::string>{"gate-events", "hourly-window", "Running", "14 Mar 10:20",
                                               "\u2014", "0"}));
  EXPECT_EQ(runs[4][5], "1,200");
  EXPECT_EQ(runs[4][4], "5m 00s");
  EXPECT_EQ(Cells(*page->Freshness())[5],
            (std::vector<std::string>{"customers", "48h 00m", "12h 00m", "Stale"}));
  EXPECT_FALSE(page->Runs()->CanFilter());
  EXPECT_FALSE(page->Runs()->ShowColumnChooser());
  EXPECT_FLOAT_EQ(page->Runs()->RowHeight(), 30);

  const std::size_t lines = page->FeedLines().size();
  ASSERT_GT(lines, 2u);
  // Eight characters: five for the time and three spaces that set off the event text.
  EXPECT_EQ(page->FeedLines()[0]->Text().substr(0, 8), "10:20   ") << page->FeedLines()[0]->Text();
  EXPECT_FLOAT_EQ(page->FeedLines()[1]->Bounds().Top - page->FeedLines()[0]->Bounds().Top, 26);
  SavePng(page, 1200, 760, "datafactory-monitoring-live.png");

  // Fewer events the second time: the lines of the first are gone, from the list and the page.
  auto data = DataFactoryData::Sample();
  data.Runs.resize(1);
  data.Alerts.clear();
  datafactory_test::ScriptDataFactory(install, data);
  // Copied before the refresh, because afterwards FeedLines() gives the new lines. A null parent
  // on the old ones shows they were detached from the page, not merely dropped from the list.
  const auto before = page->FeedLines();
  ASSERT_EQ(WaitFor(page->RefreshAsync(3, 5)), nullptr);
  EXPECT_LT(page->FeedLines().size(), lines);
  for (const auto& old : before) EXPECT_EQ(old->Parent(), nullptr);
}

TEST_F(MonitoringPageTest, AFailedReadLeavesThePageAsItWas) {
  auto page = Page();
  ASSERT_EQ(WaitFor(page->RefreshAsync(3, 5)), nullptr);
  // Only one of the page's reads fails. The refresh passes 1 and 1 instead of 3 and 5, so a page
  // that updated its tiles before all reads were in would show "1/1" in the fourth tile.
  install.OnCall("datafactory", "IMonitoringStoreReads", "FreshnessAsync", test_support::Reply{500, "{}"});
  EXPECT_NE(WaitFor(page->RefreshAsync(1, 1)), nullptr);
  EXPECT_EQ(page->Tiles()[3].Value->Text(), "3/5");
  EXPECT_EQ(page->Runs()->Items().size(), 10u);
}

TEST_F(MonitoringPageTest, TilesWrapBelowNineHundredAndTabsAreFoundByTheirExactHeader) {
  // One pixel under the limit, where the tiles wrap three to a row. The fourth tile starts the
  // second row, 72 below the top margin of 12, and the tabs follow two rows down at 12 + 144 =
  // 156.
  auto page = Page(899);
  page->Layout();
  EXPECT_FLOAT_EQ(page->Tiles()[3].Label->Bounds().Top, 12 + 72);
  EXPECT_FLOAT_EQ(page->Tiles()[3].Label->Bounds().Left, 12);
  const float narrowTabs = page->Tabs()->Bounds().Top;
  EXPECT_FLOAT_EQ(narrowTabs, 12 + 144);
  tirsane::UiElement::Place(*page, Rect::FromXYWH(0, 0, 900, 760));
  page->Layout();
  EXPECT_FLOAT_EQ(page->Tiles()[4].Label->Bounds().Top, 12);
  // At 900 the five tiles share one row: 900 less two margins of 12 and four gaps of 8 leaves 844,
  // or 168.8 a tile. The second tile therefore starts at 12 + 168.8 + 8 = 188.8, and the tabs move
  // up by one row of 72.
  EXPECT_FLOAT_EQ(page->Tiles()[1].Label->Bounds().Left, 12 + (900 - 24 - 32) / 5.0f + 8);
  EXPECT_FLOAT_EQ(narrowTabs - page->Tabs()->Bounds().Top, 72);
  // The shell's collapse width decides, not the page's own.
  page->SetCollapseWidth(899);
  page->Layout();
  EXPECT_FLOAT_EQ(page->Tabs()->Bounds().Top, narrowTabs);

  // The match is case-sensitive, and a name that is not found leaves the selected tab alone.
  EXPECT_FALSE(page->ShowTab("runs"));
  EXPECT_EQ(page->Tabs()->SelectedIndex(), 0);
  EXPECT_TRUE(page->ShowTab("Runs"));
  EXPECT_EQ(page->Tabs()->SelectedIndex(), 1);
  EXPECT_TRUE(page->ShowTab("Referrals"));
  SavePng(page, 900, 500, "datafactory-monitoring-referrals.png");
}

TEST_F(MonitoringPageTest, TheRunDetailOfAFailedRunOffersTheReRun) {
  auto data = DataFactoryData::Sample();
  RunSummary failed = data.Runs[4];
  // Two activities done means the third is where the run stopped, hence "Stopped at activity 3 of
  // 5" below, while the facts keep the plain count, "2 of 5".
  failed.ActivitiesDone = 2;
  failed.ActivitiesTotal = 5;
  auto page = std::make_shared<RunDetailPage>();
  tirsane::UiElement::Place(*page, Rect::FromXYWH(0, 0, 1280, 820));
  std::vector<std::string> asked;
  auto rerun =
      page->RerunRequested().SubscribeScoped([&](const RunSummary& r) { asked.push_back("rerun " + r.Id); });
  auto logs =
      page->LogsRequested().SubscribeScoped([&](const RunSummary& r) { asked.push_back("logs " + r.Id); });
  // With no run shown there is nothing to ask logs for, so this must add no entry to the list
  // compared at the end.
  page->Frame()->CommandInvoked.Invoke("logs");  // nothing shown yet
  page->Show(failed);
  EXPECT_EQ(page->Frame()->TabLabels(), std::vector<std::string>{"Run"});
  EXPECT_EQ(page->StopLine()->Text(), "Stopped at activity 3 of 5");
  EXPECT_TRUE(page->FailureCard()->IsVisible());
  EXPECT_TRUE(page->Failure()->IsOpen());
  EXPECT_EQ(page->Failure()->Message(),
            "Copy 'invoices' failed: the header row names 14 columns, the file has 13.");
  EXPECT_EQ(CommandKeys(*page), (std::vector<std::string>{"rerun=Re-run from failed", "logs=Logs"}));
  EXPECT_EQ(Facts(*page), (std::vector<std::pair<std::string, std::string>>{{"Pipeline", "invoice-ingest"},
                                                                            {"State", "Failed"},
                                                                            {"Started", "14 Mar 07:40"},
                                                                            {"Ended", "14 Mar 07:45"},
                                                                            {"Duration", "5m 00s"},
                                                                            {"Rows moved", "1,200"},
                                                                            {"Activities", "2 of 5"}}));
  SavePng(page, 1280, 820, "datafactory--run-detail.png");
  page->Frame()->CommandInvoked.Invoke("rerun");
  page->Frame()->CommandInvoked.Invoke("logs");
  page->Frame()->CommandInvoked.Invoke("other");

  // The same page is reused for a running and then a succeeded run, which shows that Show clears
  // the failure card and stop line left by the failed one.
  page->Show(data.Runs[0]);  // still running
  EXPECT_FALSE(page->FailureCard()->IsVisible());
  EXPECT_EQ(page->StopLine()->Text(), "");
  EXPECT_EQ(Facts(*page)[3].second, "\u2014");
  EXPECT_EQ(Facts(*page)[4].second, "still running");
  page->Show(data.Runs[2]);  // succeeded
  EXPECT_FALSE(page->FailureCard()->IsVisible());
  EXPECT_FALSE(page->Failure()->IsOpen());
  EXPECT_EQ(CommandKeys(*page), std::vector<std::string>{"logs=Logs"});
  // The command is no longer offered, and invoking its key anyway must not raise a request either.
  // The list still holds just the two entries from the failed run.
  page->Frame()->CommandInvoked.Invoke("rerun");
  EXPECT_EQ(asked, (std::vector<std::string>{"rerun r-1403", "logs r-1403"}));

  int backs = 0;
  auto back = page->BackRequested().SubscribeScoped([&] { ++backs; });
  page->Frame()->BackRequested.Invoke();
  EXPECT_EQ(backs, 1);
}

}  // namespace
}  // namespace datafactory_screens_test
