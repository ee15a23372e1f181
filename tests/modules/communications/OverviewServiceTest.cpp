/*
 * Checks the numbers, labels and order that the overview and reporting services work out from what
 * a store returns. Each load test fills a fake store, fixes the clock, loads one period and
 * compares the returned records. Messages are placed relative to that clock, so the span or bucket
 * each one falls in can be worked out by hand. The window rules are also tested directly, through
 * the static Since of both services.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommunicationsFakes.h"
#include "base/Exceptions.h"
#include "modules/communications/services/OverviewService.h"
#include "modules/communications/services/ReportingService.h"

namespace modules::communications {
namespace {

using fakes::Utc;

// The fields that counters, buckets and module rows go by are parameters; the shared id "m" is
// fine until a test has to tell equal messages apart.
Message At(const base::DateTimeOffset& accepted, MessageState state = MessageState::Delivered,
           std::string module = "haulvane", std::string channel = "smtp-1", std::string id = "m") {
  return Message{.Id = std::move(id),
                 .Module = std::move(module),
                 .ChannelId = std::move(channel),
                 .State = state,
                 .AcceptedAt = accepted};
}

// Keeps the store beside the loads, so a test can read the queries it received. The clock stands
// at noon UTC on 2 May 2024, from which the bucket labels below are counted.
struct Loaded {
  std::shared_ptr<fakes::MessageStore> store = std::make_shared<fakes::MessageStore>();
  base::DateTimeOffset now = Utc(2024, 5, 2, 12);

  Overview Load(Period period, std::vector<Message> messages = {}) {
    store->Messages = base::wire::MakeList(std::move(messages));
    // The service is a temporary that lives to the end of this statement, so the result has to be
    // taken here rather than from a task handed back to the caller.
    return OverviewService(store, std::make_shared<fakes::Clock>(now)).LoadAsync(period, {}).Result();
  }
};

// Label and value in one string each, so a single comparison covers both and the order of the
// counters.
std::vector<std::string> Values(const Overview& overview) {
  std::vector<std::string> values;
  for (const Counter& counter : *overview.Counters) values.push_back(counter.Label + "=" + counter.Value);
  return values;
}

TEST(OverviewService, AnEmptyDay) {
  Loaded at;
  const Overview overview = at.Load(Period::Day);
  // The query carries the limit and no filter, so the period is applied to the messages after they
  // are fetched.
  EXPECT_EQ(at.store->Queries.at(0), (MessageQuery{std::nullopt, std::nullopt, std::nullopt, 1000}));
  // With nothing accepted there is no rate to compute, and a dash stands for it; accepted messages
  // without a bounce give 0.0% instead.
  EXPECT_EQ(Values(overview),
            (std::vector<std::string>{"Accepted=0", "Queued=0", "Bounce rate=\u2014", "Failed=0"}));
  // An empty window still yields twelve zero points, so the first counter has a series even here.
  EXPECT_EQ(*overview.Counters->at(0).Series, std::vector<double>(12, 0.0));
  EXPECT_TRUE(overview.Counters->at(0).HasSeries());
  EXPECT_FALSE(overview.Counters->at(1).HasSeries());
  std::vector<std::string> labels;
  for (const AcceptedBucket& bucket : *overview.Accepted) {
    labels.push_back(bucket.Label);
    EXPECT_EQ(bucket.Total(), 0);
    EXPECT_TRUE(bucket.ByChannel->empty());
  }
  // The day runs from noon to noon in six buckets of four hours, each labelled by its start.
  EXPECT_EQ(labels, (std::vector<std::string>{"12:00", "16:00", "20:00", "00:00", "04:00", "08:00"}));
  EXPECT_TRUE(overview.Latest->empty());
  EXPECT_TRUE(overview.Attention->empty());
  EXPECT_TRUE(overview.Modules->empty());
  EXPECT_FALSE(overview.RelayRefused);
}

TEST(OverviewService, WindowBucketsAndCounters) {
  Loaded at;
  const base::DateTimeOffset since = at.now - base::TimeSpan(1, 0, 0, 0);
  // The series has twelve spans of two hours. The message at the start falls in span 0; the one
  // exactly two hours in belongs to span 1, as does the one at 3:59:59. The first four-hour bucket
  // holds all three. The failed one, a second too early, stays out of the counters.
  const Overview overview = at.Load(
      Period::Day, {At(since, MessageState::Bounced, "a", "c1"),  // the window's start
                    At(since + base::TimeSpan(2, 0, 0), MessageState::Delivered, "b", "c2"),  // a boundary
                    At(since + base::TimeSpan(3, 59, 59), MessageState::Delivered, "b", "c1"),
                    At(since - base::TimeSpan(0, 0, 1), MessageState::Failed, "z", "c9")});  // before it
  // One bounce in three is 33.3%.
  EXPECT_EQ(Values(overview),
            (std::vector<std::string>{"Accepted=3", "Queued=0", "Bounce rate=33.3%", "Failed=0"}));
  const std::vector<double> series = *overview.Counters->at(0).Series;
  EXPECT_EQ(series[0], 1);
  EXPECT_EQ(series[1], 2);
  ASSERT_EQ(overview.Accepted->size(), 6u);
  const AcceptedBucket& first = overview.Accepted->at(0);
  EXPECT_EQ(first.Total(), 3);
  EXPECT_EQ(*first.ByChannel, (std::vector<std::pair<std::string, std::int32_t>>{{"c1", 2}, {"c2", 1}}));

  // Modules by count, then first appearance; the bounce rate as a percentage.
  ASSERT_EQ(overview.Modules->size(), 2u);
  // The count decides before appearance: "b" has two messages and leads although "a" came first.
  EXPECT_EQ(overview.Modules->at(0), (ModuleUsage{"b", 2, 0}));
  EXPECT_EQ(overview.Modules->at(1), (ModuleUsage{"a", 1, 100}));
  // The failed message lies before the window and raises no item here.
  EXPECT_EQ(overview.Attention->size(), 1u);
  EXPECT_EQ(overview.Attention->at(0),
            (AttentionItem{"1 bounced", "These addresses are suppressed.", "Directory"}));

  // Latest comes from everything fetched, newest first, at most five.
  ASSERT_EQ(overview.Latest->size(), 4u);
  EXPECT_EQ(overview.Latest->back().Module, "z");
  EXPECT_EQ(overview.Latest->front().AcceptedAt, since + base::TimeSpan(3, 59, 59));
}

TEST(OverviewService, AttentionModulesAndLatestOrder) {
  Loaded at;
  std::vector<Message> messages;
  for (int i = 0; i < 3; ++i)
    messages.push_back(At(at.now - base::TimeSpan(0, i + 1, 0), MessageState::Failed, "x"));
  // Three messages at one instant, with ids to tell them apart: the sort for Latest must keep the
  // order in which equal times arrived. After the three failed ones there is room for two, so
  // tie-3 drops out.
  messages.push_back(At(at.now - base::TimeSpan(0, 10, 0), MessageState::Queued, "y", "c", "tie-1"));
  messages.push_back(At(at.now - base::TimeSpan(0, 10, 0), MessageState::Queued, "y", "c", "tie-2"));
  messages.push_back(At(at.now - base::TimeSpan(0, 10, 0), MessageState::Queued, "y", "c", "tie-3"));
  const Overview overview = at.Load(Period::Week, messages);
  EXPECT_EQ(Values(overview),
            (std::vector<std::string>{"Accepted=6", "Queued=3", "Bounce rate=0.0%", "Failed=3"}));
  // Queued messages raise no attention item; the three failures share one.
  ASSERT_EQ(overview.Attention->size(), 1u);
  EXPECT_EQ(overview.Attention->at(0),
            (AttentionItem{"3 failed", "A transport refused these.", "Message log"}));
  EXPECT_EQ(overview.Modules->at(0).Module, "x") << "equal counts keep their first appearance";
  ASSERT_EQ(overview.Latest->size(), 5u);
  EXPECT_EQ(overview.Latest->at(3).Id, "tie-1");
  EXPECT_EQ(overview.Latest->at(4).Id, "tie-2");

  // A week in six spans of 28 hours, labelled by the date each starts on; the series in spans of 14.
  EXPECT_EQ(overview.Accepted->at(0).Label, "25 Apr");
  // The window opens at noon on 25 April; three spans of 28 hours make 84, which lands at midnight
  // on the 29th. Five make 140, which lands at 08:00 on 1 May.
  EXPECT_EQ(overview.Accepted->at(3).Label, "29 Apr");
  EXPECT_EQ(overview.Accepted->at(5).Label, "01 May");
  EXPECT_EQ(overview.Accepted->at(5).Total(), 6);
  EXPECT_EQ(overview.Counters->at(0).Series->back(), 6);
}

TEST(OverviewService, WindowsReachBackByCalendar) {
  struct Case {
    base::DateTimeOffset now;
    Period period;
    base::DateTimeOffset since;
  };
  // A month back keeps the day and time where it can and otherwise takes the month's last day: 31
  // March goes to 29 February in 2024 and to 28 February in 2023. Weeks and days are plain counts
  // of days, so 1 March 2024 less seven is 23 February.
  const Case cases[] = {
      {Utc(2024, 3, 31, 9, 30), Period::Month, Utc(2024, 2, 29, 9, 30)},
      {Utc(2023, 3, 31, 9, 30), Period::Month, Utc(2023, 2, 28, 9, 30)},
      {Utc(2024, 1, 15, 0, 0), Period::Month, Utc(2023, 12, 15, 0, 0)},
      {Utc(2024, 3, 1, 6), Period::Week, Utc(2024, 2, 23, 6)},
      {Utc(2024, 3, 1, 6), Period::Day, Utc(2024, 2, 29, 6)},
  };
  for (const Case& c : cases)
    EXPECT_TRUE(OverviewService::Since(c.period, c.now).EqualsExact(c.since)) << c.now.ToIsoString();

  struct Quarter {
    base::DateTimeOffset now;
    ReportPeriod period;
    base::DateTimeOffset since;
  };
  // A quarter is three months back with the same clamp: 31 May goes to 29 February.
  const Quarter quarters[] = {
      {Utc(2024, 5, 31, 8), ReportPeriod::Quarter, Utc(2024, 2, 29, 8)},
      {Utc(2024, 3, 31, 8), ReportPeriod::Month, Utc(2024, 2, 29, 8)},
      {Utc(2024, 3, 31, 8), ReportPeriod::Week, Utc(2024, 3, 24, 8)},
  };
  for (const Quarter& q : quarters)
    EXPECT_TRUE(ReportingService::Since(q.period, q.now).EqualsExact(q.since)) << q.now.ToIsoString();
}

TEST(ReportingService, RowsByCountThenModuleAndTheSubhead) {
  auto store = std::make_shared<fakes::MessageStore>();
  // "b" and "A" tie at 5 and are given in the wrong order, so the module name has to settle it;
  // "c" leads with 9.
  store->Reports = base::wire::MakeList<ModuleReport>(
      {{.Module = "b", .Accepted = 5}, {.Module = "A", .Accepted = 5}, {.Module = "c", .Accepted = 9}});
  const auto now = Utc(2024, 5, 31, 8);
  ReportingService service(store, std::make_shared<fakes::Clock>(now));
  const Report report = service.LoadAsync(ReportPeriod::Quarter, {}).Result();
  EXPECT_TRUE(store->Since.at(0).EqualsExact(Utc(2024, 2, 29, 8)));
  std::string order;
  for (const ModuleReport& row : *report.Modules) order += row.Module;
  EXPECT_EQ(order, "cAb");
  EXPECT_EQ(report.Accepted(), 19);

  // The shares come from the totals: 25 of 1,000 is 2.50% and 3 of 1,000 is 0.30%. Averaging the
  // two modules' own rates would give about 2.29% bounced.
  const Report week{ReportPeriod::Week, base::wire::MakeList<ModuleReport>(
                                            {{.Module = "x", .Accepted = 600, .Bounced = 20, .Failed = 1},
                                             {.Module = "y", .Accepted = 400, .Bounced = 5, .Failed = 2}})};
  EXPECT_EQ(week.Subhead(), "this week \u00B7 1,000 accepted \u00B7 2.50% bounced \u00B7 0.30% failed");
  // With nothing accepted the subhead leaves the shares out, as there is nothing to divide by.
  EXPECT_EQ((Report{ReportPeriod::Month, base::wire::EmptyList<ModuleReport>()}).Subhead(),
            "this month \u00B7 nothing accepted");
  // A period value that matches no other label falls through to the quarter's.
  EXPECT_EQ(Report::Label(static_cast<ReportPeriod>(9)), "This quarter");
  EXPECT_EQ((Report{ReportPeriod::Month, base::wire::EmptyList<ModuleReport>()}).ToString(),
            "Report { Period = Month, Modules = List<ModuleReport>, Accepted = 0, Bounced = 0, Failed = 0, "
            "Subhead = this month \u00B7 nothing accepted }");

  // The store's failure must reach the caller with its type intact. It is set last, after the
  // loads that have to succeed.
  store->Failure = std::make_exception_ptr(base::TimeoutException("Too slow."));
  EXPECT_THROW(service.LoadAsync(ReportPeriod::Week, {}).Result(), base::TimeoutException);
}

}  // namespace
}  // namespace modules::communications
