/*
 * Drives the alerts page through refreshes against a scripted install and checks its list, its
 * detail blade and the events it raises. A test scripts the alerts, sets the filter segment, waits
 * for RefreshAsync and then reads the page, because newly scripted data shows up after a refresh.
 * The selection is carried over a refresh by alert id, and both the blade and the actions follow
 * it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "markup/frames/MainViewFrame.h"
#include "modules/datafactory/screens/AlertsPage.h"
#include "modules/datafactory/screens/ScreensFixture.h"
#include "modules/datafactory/services/AlertService.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/FilterStrip.h"

namespace datafactory_screens_test {
namespace {

using namespace modules::datafactory;
using datafactory_test::DataFactoryData;
using tirsane::gfx::Rect;

// ScreensFixture supplies the scripted install, the service provider and the helpers for waiting,
// reading cells and saving pictures. The tests see them through protected inheritance.
class AlertsPageTest : public ::testing::Test, protected ScreensFixture {
 protected:
  // Each call builds a new page on an AlertService from the provider. Placing it gives it a size
  // without needing a scene.
  std::shared_ptr<AlertsPage> Page() {
    auto page = std::make_shared<AlertsPage>(Provider()->GetRequiredService<AlertService>());
    tirsane::UiElement::Place(*page, Rect::FromXYWH(0, 0, 1200, 760));
    return page;
  }
  // Replaces the alerts and leaves the rest of the sample data as it is. A page that is already
  // open keeps its rows until its next refresh.
  void Script(std::vector<Alert> alerts) {
    auto data = DataFactoryData::Sample();
    data.Alerts = std::move(alerts);
    datafactory_test::ScriptDataFactory(install, data);
  }
  // Joins name and label because they differ in purpose: the name is what ActionInvoked carries,
  // and the label may change with the alert's state.
  static std::vector<std::string> ActionLabels(const BladeView& blade) {
    std::vector<std::string> labels;
    for (const auto& action : blade.Actions) labels.push_back(action.Name + "=" + action.Label);
    return labels;
  }
};

TEST_F(AlertsPageTest, EmptyMessagesFollowTheFilterAndCountsGroupThousands) {
  EXPECT_EQ(AlertsPage::Plural(1), "1 alert");
  EXPECT_EQ(AlertsPage::Plural(1500), "1,500 alerts");
  EXPECT_EQ(AlertsPage::Plural(0), "0 alerts");
  auto page = Page();
  EXPECT_EQ(page->Blade().Title, "Nothing selected");
  EXPECT_EQ(EmptyTitle(*page->Frame()), "Nothing selected");
  ASSERT_EQ(WaitFor(page->RefreshAsync()), nullptr);
  // A new page starts on Firing, so the count of 3 covers the firing alerts of the sample and not
  // the whole list.
  EXPECT_EQ(page->CurrentFilter(), AlertFilter::Firing);
  EXPECT_EQ(page->Counts(), "3 alerts");
  EXPECT_EQ(Cells(*page->List())[0], (std::vector<std::string>{"Error", "invoice-ingest failed",
                                                               "invoice-ingest", "14 Mar 07:45", "Firing"}));

  Script({});
  ASSERT_EQ(WaitFor(page->RefreshAsync()), nullptr);
  EXPECT_EQ(page->List()->EmptyMessage(), "Nothing is firing.");
  EXPECT_EQ(page->List()->FilteredEmptyMessage(), "No alert matches the column filters.");
  // The two other segments share one general sentence. "Nothing is firing." belongs to segment 0,
  // which was selected until now.
  for (int segment : {1, 2}) {
    page->Filters()->Segments()->SetSelectedIndex(segment);
    ASSERT_EQ(WaitFor(page->RefreshAsync()), nullptr);
    EXPECT_EQ(page->List()->EmptyMessage(), "No alerts match this filter.") << segment;
  }
}

TEST_F(AlertsPageTest, TheBladeExplainsAndTheSelectionFollowsTheAlertById) {
  const auto sample = DataFactoryData::Sample().Alerts;
  auto page = Page();
  // Segment 2 is All. An alert stays listed there after it is acknowledged, which the middle of
  // this test depends on.
  page->Filters()->Segments()->SetSelectedIndex(2);
  ASSERT_EQ(WaitFor(page->RefreshAsync()), nullptr);
  ASSERT_TRUE(page->SelectById("a3"));
  page->ShowSelection();
  BladeView info = page->Blade();
  EXPECT_EQ(info.Badge, "Info");
  EXPECT_EQ(info.Meta, "customers \u00B7 14 Mar 06:00");
  EXPECT_EQ(info.NoticeTitle, "Info");
  // The alert with id a3 is the third in the sample, hence index 2 here and in the changed copy
  // below.
  EXPECT_EQ(info.NoticeText, sample[2].Why);
  EXPECT_EQ(info.NoticeLevel, tirsane::InfoBarSeverity::Info);
  EXPECT_EQ(ActionLabels(info), (std::vector<std::string>{"acknowledge=Acknowledge", "openTarget=Open"}));

  // Acknowledged under All: still selected, relabelled, no notice.
  std::vector<Alert> acknowledged = sample;
  acknowledged[2].Acknowledged = true;
  Script(acknowledged);
  ASSERT_EQ(WaitFor(page->RefreshAsync()), nullptr);
  ASSERT_TRUE(page->Selected());
  // The refresh brought in new alert data, so the selection can't depend on the old object or on a
  // row number. It is found again by id.
  EXPECT_EQ(page->Selected()->Id, "a3");
  EXPECT_EQ(page->Blade().NoticeTitle, std::nullopt);
  EXPECT_EQ(page->Blade().NoticeText, std::nullopt);
  EXPECT_EQ(ActionLabels(page->Blade()),
            (std::vector<std::string>{"acknowledge=Un-acknowledge", "openTarget=Open"}));

  std::vector<std::string> asked;
  // The subscriptions are held in locals because a scoped subscription lasts as long as its
  // handle, and both are needed until the last Invoke.
  auto ack =
      page->AcknowledgeRequested().SubscribeScoped([&](const Alert& a) { asked.push_back("ack " + a.Id); });
  auto open =
      page->OpenTargetRequested().SubscribeScoped([&](const Alert& a) { asked.push_back("open " + a.Id); });
  page->Frame()->ActionInvoked.Invoke("acknowledge");
  page->Frame()->ActionInvoked.Invoke("openTarget");
  page->Frame()->ActionInvoked.Invoke("Acknowledge");
  // Three invocations give two entries. Action names are matched by exact case, so "Acknowledge"
  // with a capital raises nothing.
  EXPECT_EQ(asked, (std::vector<std::string>{"ack a3", "open a3"}));

  // Under Firing the acknowledged alert is gone, and so is the selection.
  page->Filters()->Segments()->SetSelectedIndex(0);
  ASSERT_EQ(WaitFor(page->RefreshAsync()), nullptr);
  EXPECT_FALSE(page->Selected());
  EXPECT_EQ(page->Blade().Title, "Nothing selected");
  EXPECT_EQ(EmptyTitle(*page->Frame()), "Nothing selected");
  EXPECT_EQ(page->Blade().Meta, "Select an alert to see why it fired.");
  // With no alert selected the action has nothing to act on, so the number of requests stays at
  // two.
  page->Frame()->ActionInvoked.Invoke("acknowledge");
  EXPECT_EQ(asked.size(), 2u);
}

TEST_F(AlertsPageTest, RaisedShowsTheDayAndTimeOfItsOwnOffset) {
  Alert late = DataFactoryData::Sample().Alerts[0];
  // This is 21:30 UTC on 14 March.
  late.Raised = base::DateTimeOffset(2025, 3, 14, 23, 30, 0, base::TimeSpan(2, 0, 0));
  Alert early = late;
  early.Id = "a0";
  // Five hours behind UTC, this is 03:00 UTC on 15 March, five and a half hours after the other
  // alert although its clock reads earlier.
  early.Raised = base::DateTimeOffset(2025, 3, 14, 22, 0, 0, base::TimeSpan(-5, 0, 0));
  Script({late, early});
  auto page = Page();
  ASSERT_EQ(WaitFor(page->RefreshAsync()), nullptr);
  EXPECT_EQ(Cells(*page->List())[0][3], "14 Mar 23:30");
  // Sorted by the instant: 22:00-05:00 is the later alert though its text is the smaller.
  const auto& raised = *page->List()->Columns()[3];
  // A negative result puts the 23:30 alert first. Comparing the cell texts would give the
  // opposite, since "14 Mar 22:00" sorts before "14 Mar 23:30".
  EXPECT_LT(raised.Comparer(page->List()->Items()[0], page->List()->Items()[1]), 0);
  SavePng(page, 1200, 760, "datafactory-alerts-offsets.png");
}

}  // namespace
}  // namespace datafactory_screens_test
