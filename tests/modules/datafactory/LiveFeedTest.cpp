#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "modules/datafactory/contracts/DataFreshness.h"
#include "modules/datafactory/contracts/LiveFeed.h"

namespace modules::datafactory {
namespace {

using base::DateTimeOffset;
using base::TimeSpan;

const DateTimeOffset kNow(2024, 3, 5, 12, 0, 0, TimeSpan());

DateTimeOffset MinutesAgo(int minutes) {
  return kNow.AddMinutes(-minutes);
}

RunSummary MakeRun(std::string id, RunState state, DateTimeOffset started,
                   std::optional<DateTimeOffset> ended) {
  return {.Id = std::move(id), .PipelineId = "orders", .State = state, .Started = started, .Ended = ended};
}

std::vector<std::string> Lines(const base::wire::List<LiveEvent>& events) {
  std::vector<std::string> lines;
  for (const LiveEvent& e : *events) lines.push_back(e.Actor + ": " + e.Text + " [" + e.TargetId + "]");
  return lines;
}

TEST(LiveFeed, EndTexts) {
  struct Case {
    RunState state;
    std::int32_t done;
    std::int32_t total;
    std::int64_t rows;
    std::string text;
  };
  const Case cases[] = {
      {RunState::Failed, 2, 5, 0, "failed at activity 3 of 5"},
      {RunState::Failed, 5, 5, 0, "failed at activity 5 of 5"},
      {RunState::Failed, 0, 0, 0, "failed at activity 1 of 0"},
      {RunState::Failed, 2147483647, 2147483647, 0, "failed at activity 2147483647 of 2147483647"},
      {RunState::Succeeded, 5, 5, 950, "succeeded, 950 rows"},
      {RunState::Succeeded, 5, 5, 1234, "succeeded, 1,234 rows"},
      {RunState::Succeeded, 5, 5, 9007199254740993, "succeeded, 9,007,199,254,740,993 rows"},
      {RunState::Cancelled, 1, 5, 0, "cancelled"},
  };
  for (const Case& c : cases) {
    RunSummary run = MakeRun("r1", c.state, MinutesAgo(10), MinutesAgo(5));
    run.ActivitiesDone = c.done;
    run.ActivitiesTotal = c.total;
    run.RowsMoved = c.rows;
    const auto events =
        LiveFeed::Derive(base::wire::MakeList<RunSummary>({run}), base::wire::EmptyList<Alert>(), kNow);
    ASSERT_EQ(events->size(), 2u) << c.text;
    EXPECT_EQ(events->front().Text, c.text);
    EXPECT_EQ(events->front().At, MinutesAgo(5));
  }
}

TEST(LiveFeed, OrdersNewestFirstAndKindsAtOneInstant) {
  const DateTimeOffset instant = MinutesAgo(30);
  RunSummary byHand = MakeRun("r1", RunState::Succeeded, instant, instant);
  byHand.RowsMoved = 3;
  RunSummary scheduled =
      MakeRun("r2", RunState::Running, MinutesAgo(20).ToOffset(TimeSpan(-5, 0, 0)), std::nullopt);
  scheduled.StartedBy = "nightly";
  RunSummary future = MakeRun("r3", RunState::Running, kNow.AddSeconds(1), std::nullopt);
  const Alert alert{.Id = "a1",
                    .Title = "Late data",
                    .Target = "sales",
                    .Raised = instant,
                    .Acknowledged = true,
                    .Cleared = true};
  const auto events = LiveFeed::Derive(base::wire::MakeList<RunSummary>({byHand, scheduled, future}),
                                       base::wire::MakeList<Alert>({alert}), kNow);
  EXPECT_EQ(Lines(events), (std::vector<std::string>{
                               "nightly: started orders [r2]",
                               "You: started orders [r1]",
                               "orders: succeeded, 3 rows [r1]",
                               "sales: Late data [a1]",
                           }));
  EXPECT_EQ(events->at(3).Kind, LiveEventKind::AlertRaised);
}

TEST(LiveFeed, KeepsTheNewest100) {
  std::vector<RunSummary> runs;
  for (int i = 0; i < 150; ++i)
    runs.push_back(MakeRun("r" + std::to_string(i), RunState::Running, MinutesAgo(i), std::nullopt));
  const auto events = LiveFeed::Derive(base::wire::MakeList(runs), base::wire::EmptyList<Alert>(), kNow);
  ASSERT_EQ(events->size(), 100u);
  EXPECT_EQ(events->front().TargetId, "r0");
  EXPECT_EQ(events->back().TargetId, "r99");
}

TEST(LiveFeed, StarterAndMissingLists) {
  RunSummary run;
  EXPECT_EQ(LiveFeed::Starter(run), "You");
  run.StartedBy = "manual";
  EXPECT_EQ(LiveFeed::Starter(run), "manual");
  run.StartedBy = "Agent";
  EXPECT_EQ(LiveFeed::Starter(run), "Agent");

  const auto alerts = base::wire::EmptyList<Alert>();
  const auto runs = base::wire::EmptyList<RunSummary>();
  try {
    LiveFeed::Derive(nullptr, alerts, kNow);
    FAIL();
  } catch (const base::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "runs");
  }
  try {
    LiveFeed::Derive(runs, nullptr, kNow);
    FAIL();
  } catch (const base::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "alerts");
  }
}

TEST(RunRecords, DerivedMembersAndWindowText) {
  RunSummary run =
      MakeRun("r1", RunState::Failed, DateTimeOffset(2024, 3, 5, 8, 0, 0, TimeSpan()), std::nullopt);
  EXPECT_FALSE(run.Duration());
  EXPECT_TRUE(run.ShowsProgressDetail());
  run.Ended = DateTimeOffset(2024, 3, 5, 10, 1, 30, TimeSpan(2, 0, 0));
  EXPECT_EQ(run.Duration(), TimeSpan(0, 1, 30));
  run.State = RunState::Cancelled;
  EXPECT_FALSE(run.ShowsProgressDetail());

  const RunWindow window{.Start = DateTimeOffset(2024, 3, 5, 14, 7, 0, TimeSpan(1, 0, 0)),
                         .End = DateTimeOffset(2024, 3, 5, 14, 7, 0, TimeSpan())};
  EXPECT_EQ(window.ToString(), "05 Mar 14:07 \u2013 05 Mar 14:07");
  EXPECT_EQ(window.Size(), TimeSpan(1, 0, 0));
  run.Window = window;
  const std::string text = run.ToString();
  EXPECT_NE(text.find("StartedBy = Manual, Window = 05 Mar 14:07 \u2013 05 Mar 14:07, Duration = 00:01:30"),
            std::string::npos)
      << text;
}

TEST(DataFreshness, Verdicts) {
  const TimeSpan hour(1, 0, 0);
  struct Case {
    TimeSpan age;
    TimeSpan cadence;
    const char* verdict;
  };
  const Case cases[] = {
      {hour * 2, hour, "Ageing"},
      {hour * 2 + TimeSpan(1), hour, "Stale"},
      {hour, hour, "Fresh"},
      {TimeSpan(1), TimeSpan(), "Stale"},
      {TimeSpan(), TimeSpan(), "Fresh"},
      {TimeSpan::MaxValue(), TimeSpan::MaxValue(), "Fresh"},
      {TimeSpan::MinValue(), TimeSpan::MinValue(), "Stale"},
  };
  for (const Case& c : cases) {
    const DataFreshness freshness{.DatasetId = "d", .Age = c.age, .Cadence = c.cadence};
    EXPECT_EQ(freshness.Verdict(), c.verdict) << c.age.ToString() << " / " << c.cadence.ToString();
    EXPECT_EQ(freshness.IsStale(), std::string(c.verdict) == "Stale");
  }
}

}  // namespace
}  // namespace modules::datafactory
