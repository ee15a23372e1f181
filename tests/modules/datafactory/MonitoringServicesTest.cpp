#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "modules/datafactory/DataFactoryFakes.h"
#include "modules/datafactory/services/AlertService.h"
#include "modules/datafactory/services/HomeService.h"
#include "modules/datafactory/services/NotebookService.h"

namespace modules::datafactory {
namespace {

using namespace testing;
using base::DateTimeOffset;
using base::TimeSpan;
using Texts = std::vector<std::string>;

struct Monitoring {
  Log log = NewLog();
  std::shared_ptr<FakeMonitoringStore> store = std::make_shared<FakeMonitoringStore>(log);
  std::shared_ptr<FakeAlertStore> alertStore = std::make_shared<FakeAlertStore>(log);
  std::shared_ptr<FakeTriggerStore> triggerStore = std::make_shared<FakeTriggerStore>(log);
  std::shared_ptr<MonitoringService> service = std::make_shared<MonitoringService>(store, alertStore);
  std::shared_ptr<AlertService> alerts =
      std::make_shared<AlertService>(alertStore, std::make_shared<FakeAlertCommands>(log));
  HomeService home{service,
                   std::make_shared<TriggerService>(triggerStore, std::make_shared<FakeTriggerCommands>(log)),
                   alerts};
};

RunSummary MakeRun(std::string id, DateTimeOffset started, RunState state = RunState::Succeeded,
                   std::int64_t rows = 0) {
  return {.Id = std::move(id), .PipelineId = "orders", .State = state, .Started = started, .RowsMoved = rows};
}

TEST(MonitoringService, StripCountsTheInstallsDayAtEachValuesOwnOffset) {
  Monitoring m;
  m.store->clock = DateTimeOffset(2024, 3, 6, 2, 0, 0, TimeSpan());
  m.store->runs = base::wire::MakeList<RunSummary>({
      // 6 March in UTC, but 5 March on its own clock.
      MakeRun("evening", DateTimeOffset(2024, 3, 5, 20, 30, 0, TimeSpan(-5, 0, 0)), RunState::Failed, 7),
      MakeRun("early", DateTimeOffset(2024, 3, 6, 1, 0, 0, TimeSpan()), RunState::Failed, 5),
      MakeRun("running", DateTimeOffset(2024, 3, 6, 1, 30, 0, TimeSpan()), RunState::Running, 2),
  });
  EXPECT_EQ(m.service->StripAsync(3, 4).Result(),
            (MonitoringStrip{
                .RunsToday = 2, .RowsMoved = 7, .ServicesReachable = 3, .ServicesTotal = 4, .Failures = 1}));
  EXPECT_EQ(*m.log, (Texts{"Monitoring.Clock", "Monitoring.Runs"}));

  m.store->clock = DateTimeOffset(2024, 3, 6, 0, 10, 0, TimeSpan(1, 0, 0));
  m.store->runs = base::wire::MakeList<RunSummary>(
      {MakeRun("late", DateTimeOffset(2024, 3, 5, 23, 55, 0, TimeSpan(1, 0, 0)), RunState::Failed, 9)});
  EXPECT_EQ(m.service->StripAsync(0, 0).Result(), MonitoringStrip{});

  const DateTimeOffset now(2024, 3, 6, 12, 0, 0, TimeSpan());
  m.store->clock = now;
  m.store->runs = base::wire::MakeList<RunSummary>(
      {MakeRun("a", now, RunState::Succeeded, INT64_MAX), MakeRun("b", now, RunState::Succeeded, 1)});
  auto overflowing = m.service->StripAsync(0, 0);
  EXPECT_THROW(overflowing.GetResult(), base::OverflowException);
}

TEST(MonitoringService, RunsOfOnePipelineAndTheLiveFeed) {
  Monitoring m;
  const DateTimeOffset now(2024, 3, 6, 12, 0, 0, TimeSpan());
  RunSummary other = MakeRun("x", now);
  other.PipelineId = "Orders";
  m.store->clock = now;
  m.store->runs =
      base::wire::MakeList<RunSummary>({MakeRun("old", now.AddHours(-2)), MakeRun("tie-1", now.AddHours(-1)),
                                        other, MakeRun("tie-2", now.AddHours(-1))});
  Texts ids;
  const auto runs = m.service->RunsForAsync("orders").Result();
  for (const RunSummary& run : *runs) ids.push_back(run.Id);
  EXPECT_EQ(ids, (Texts{"tie-1", "tie-2", "old"}));
  EXPECT_TRUE(m.service->RunsForAsync("ORDERS").Result()->empty());

  m.log->clear();
  m.alertStore->alerts = base::wire::MakeList<Alert>({{.Id = "a1", .Raised = now.AddHours(-1)}});
  const auto feed = m.service->LiveAsync().Result();
  EXPECT_EQ(*m.log, (Texts{"Monitoring.Clock", "Monitoring.Runs", "Alerts.List"}));
  ASSERT_EQ(feed->size(), 5u);
  EXPECT_EQ(feed->at(1).TargetId, "tie-1");  // a run start before an alert at the same instant
  EXPECT_EQ(feed->at(3).TargetId, "a1");
}

TEST(AlertService, FiltersTheStoresListAndSendsEveryAcknowledgement) {
  Monitoring m;
  m.alertStore->alerts = base::wire::MakeList<Alert>(
      {{.Id = "B", .Severity = AlertSeverity::Info}, {.Id = "A", .Acknowledged = true, .Cleared = true}});
  EXPECT_EQ(m.alerts->ListAsync(AlertFilter::Firing).Result()->size(), 1u);
  EXPECT_EQ(m.alerts->ListAsync(AlertFilter::All).Result()->at(0).Id, "B");
  m.alertStore->alerts = nullptr;
  auto listing = m.alerts->ListAsync(AlertFilter::All);
  EXPECT_THROW(listing.GetResult(), base::ArgumentException);
  m.log->clear();
  m.alerts->SetAcknowledgedAsync("A", true).GetResult();
  m.alerts->SetAcknowledgedAsync("A", true).GetResult();
  EXPECT_EQ(*m.log, (Texts{"Alerts.SetAcknowledged A yes", "Alerts.SetAcknowledged A yes"}));
}

TEST(HomeService, Cards) {
  Monitoring m;
  const DateTimeOffset now(2024, 3, 6, 12, 0, 0, TimeSpan());
  m.store->clock = now;
  const HomeSnapshot quiet = m.home.LoadAsync(0, 0).Result();
  EXPECT_EQ(quiet.Cards->at(0), (HomeCard{"Runs today", "0", std::nullopt}));
  EXPECT_EQ(quiet.Cards->at(1), (HomeCard{"Rows moved", "0", std::nullopt}));
  EXPECT_EQ(quiet.Cards->at(2), (HomeCard{"Services", "0/0", std::nullopt}));
  EXPECT_EQ(quiet.Cards->at(3), (HomeCard{"Next trigger", "\u2014", std::nullopt}));
  EXPECT_TRUE(quiet.Upcoming->empty());
  EXPECT_EQ(*m.log, (Texts{"Monitoring.Clock", "Monitoring.Runs", "Monitoring.Runs", "Triggers.List",
                           "Alerts.List"}));

  std::vector<RunSummary> runs;
  for (int i = 0; i < 10; ++i)
    runs.push_back(MakeRun("r" + std::to_string(i), now.AddMinutes(-10 * (i % 5) - i)));
  runs[0].State = runs[1].State = RunState::Failed;
  runs[2].RowsMoved = 1'240;
  m.store->runs = base::wire::MakeList(runs);
  const DateTimeOffset soon = now.AddHours(1);
  m.triggerStore->rows = base::wire::MakeList<TriggerSummary>({
      {.Id = "disabled", .Enabled = false, .NextFire = now},
      {.Id = "later", .Recurrence = "hourly", .Enabled = true, .NextFire = soon.AddHours(1)},
      {.Id = "first", .Recurrence = "daily", .Enabled = true, .NextFire = soon},
      {.Id = "tied", .Enabled = true, .NextFire = soon.ToOffset(TimeSpan(2, 0, 0))},
      {.Id = "never", .Enabled = true},
  });
  const HomeSnapshot busy = m.home.LoadAsync(3, 5).Result();
  EXPECT_EQ(busy.Cards->at(0), (HomeCard{"Runs today", "10", "2 failed"}));
  EXPECT_EQ(busy.Cards->at(1), (HomeCard{"Rows moved", "1.2k", std::nullopt}));
  EXPECT_EQ(busy.Cards->at(2), (HomeCard{"Services", "3/5", "2 unreachable"}));
  EXPECT_EQ(busy.Cards->at(3), (HomeCard{"Next trigger", "first", "daily"}));
  Texts upcoming, recent;
  for (const auto& t : *busy.Upcoming) upcoming.push_back(t.Id);
  for (const auto& r : *busy.RecentRuns) recent.push_back(r.Id);
  EXPECT_EQ(upcoming, (Texts{"first", "tied", "later"}));
  EXPECT_EQ(recent, (Texts{"r0", "r5", "r1", "r6", "r2", "r7"}));
  EXPECT_EQ(m.home.LoadAsync(4, 5).Result().Cards->at(2).Note, "one unreachable");
}

TEST(HomeService, CompactCounts) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "0"},
      {999, "999"},
      {-5, "-5"},
      {1'000, "1k"},
      {1'240, "1.2k"},
      {999'949, "999.9k"},
      {999'999, "1000k"},
      {1'000'000, "1M"},
      {2'500'000, "2.5M"},
      {INT64_MAX, "9223372036854.8M"},
  };
  for (const auto& [count, text] : cases) EXPECT_EQ(HomeService::Compact(count), text) << count;
}

NotebookSummary Notebook(std::string title, std::string folder, NotebookOwner owner = NotebookOwner::Agent,
                         std::vector<std::string> tags = {}) {
  return {.Id = title,
          .Title = title,
          .Folder = std::move(folder),
          .Owner = owner,
          .Tags = base::wire::MakeList(tags)};
}

TEST(NotebookService, TreeAndSnippetGroups) {
  const Log log = NewLog();
  auto store = std::make_shared<FakeNotebookStore>(log);
  NotebookService service(store);
  store->notebooks = base::wire::MakeList<NotebookSummary>({
      Notebook("beta", "Reports", NotebookOwner::Mine),
      Notebook("Monthly sales", "archive"),
      Notebook("Alpha", "Reports", NotebookOwner::Mine, {"sales-eu"}),
      Notebook("gamma", "Archive"),
      Notebook("loose", ""),
  });
  auto tree = [&](std::optional<std::string> query) {
    std::string out;
    const auto nodes = service.TreeAsync(query).Result();
    for (const NotebookTreeNode& node : *nodes) {
      out += node.Folder + ":";
      for (const NotebookSummary& n : *node.Notebooks) out += " " + n.Title;
      out += "; ";
    }
    return out;
  };
  EXPECT_EQ(tree("  "), ": loose; archive: Monthly sales; Archive: gamma; Reports: Alpha beta; ");
  EXPECT_EQ(tree("MINE"), "Reports: Alpha beta; ");
  EXPECT_EQ(tree("age"), ": loose; archive: Monthly sales; Archive: gamma; ");
  EXPECT_EQ(tree("SALES"), "archive: Monthly sales; Reports: Alpha; ");

  store->snippets = base::wire::MakeList<NotebookSnippet>({{"Shaping", "pivot"},
                                                           {"Extras", "x"},
                                                           {"Datasets", "load"},
                                                           {"datasets", "lower"},
                                                           {"Shaping", "melt"}});
  std::string groups;
  const auto palette = service.SnippetGroupsAsync().Result();
  for (const auto& [name, snippets] : *palette)
    groups += name + "(" + std::to_string(snippets->size()) + ") ";
  EXPECT_EQ(groups, "Datasets(1) Shaping(2) Extras(1) datasets(1) ");
}

}  // namespace
}  // namespace modules::datafactory
