#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "modules/datafactory/contracts/PipelineCreateResult.h"
#include "modules/datafactory/contracts/PipelineFilter.h"
#include "modules/datafactory/contracts/PipelineListResult.h"
#include "modules/datafactory/contracts/PipelineNameRule.h"
#include "modules/datafactory/contracts/PipelineRules.h"

namespace modules::datafactory {
namespace {

using base::TimeSpan;

const std::string kPattern = "Use lowercase letters, digits and hyphens \u2014 like sales-ledger-daily.";

TEST(PipelineNameRule, RefusesWithTheFirstRuleThatApplies) {
  const std::vector<std::string> existing{"x", "Taken"};
  struct Case {
    std::optional<std::string> name;
    std::optional<std::string> refusal;
  };
  const Case cases[] = {
      {"a", std::nullopt},
      {"sales-ledger-daily", std::nullopt},
      {"a1-b2", std::nullopt},
      {"taken", std::nullopt},  // only "Taken" exists: letter case counts
      {"Sales", kPattern},
      {"a_b", kPattern},
      {"a b", kPattern},
      {"a--b", kPattern},
      {"-a", kPattern},
      {"a-", kPattern},
      {"abc\n", kPattern},  // a final line break is not the end of the name
      {" a", kPattern},
      {"   ", "A name is required."},
      {"", "A name is required."},
      {std::nullopt, "A name is required."},
      {"x", "A pipeline named x already exists."},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PipelineNameRule::Refuse(c.name, existing), c.refusal)
        << "'" << c.name.value_or("(null)") << "'";
}

TEST(PipelineRules, OnlyAPausedPipelineMayBeDeleted) {
  PipelineSummary pipeline{.Id = "orders", .Trigger = "nightly", .State = PipelineState::Running};
  const auto refusal = PipelineRules::DeleteRefusal(pipeline);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->Reason, "Pause the nightly trigger before deleting this pipeline.");
  pipeline.State = PipelineState::Failed;
  EXPECT_TRUE(PipelineRules::DeleteRefusal(pipeline));
  pipeline.State = PipelineState::Paused;
  EXPECT_FALSE(PipelineRules::DeleteRefusal(pipeline));
}

TEST(PipelineSummary, MedianOfTheRecentDurations) {
  const TimeSpan s(0, 0, 1);
  struct Case {
    std::vector<TimeSpan> durations;
    std::optional<TimeSpan> median;
  };
  const Case cases[] = {
      {{TimeSpan(7)}, TimeSpan(7)},
      {{TimeSpan(1), TimeSpan(2)}, TimeSpan(1)},     // 1.5 ticks truncates
      {{TimeSpan(-1), TimeSpan(-2)}, TimeSpan(-1)},  // toward zero, not down
      {{s * 3, s, s * 2}, s * 2},
      {{s, s * 4}, TimeSpan(25'000'000)},
      {{}, std::nullopt},
      // The sum of the middle pair overflows 64 bits and wraps, as the install computes it.
      {{TimeSpan::MaxValue(), TimeSpan::MaxValue()}, TimeSpan(-1)},
  };
  for (const Case& c : cases) {
    const PipelineSummary pipeline{.LastTenDurations = base::wire::MakeList(c.durations)};
    EXPECT_EQ(pipeline.Median(), c.median) << c.durations.size();
  }
  // A sparse reply without the list has no median rather than a crash.
  PipelineSummary sparse;
  sparse.LastTenDurations = nullptr;
  EXPECT_FALSE(sparse.Median());
}

TEST(PipelineSummary, ComputedMembersShowAfterTheStoredOnesAndTakeNoPartInEquality) {
  const auto durations = base::wire::MakeList<TimeSpan>({TimeSpan(0, 1, 0)});
  PipelineSummary a{.Id = "orders", .State = PipelineState::Paused, .LastTenDurations = durations};
  EXPECT_FALSE(a.IsEnabled());
  EXPECT_EQ(a.ToString(),
            "PipelineSummary { Id = orders, Folder = , Source = , Sink = , Trigger = , State = Paused, "
            "LastRunAt = , "
            "LastTenDurations = List<TimeSpan>, Median = 00:01:00, IsEnabled = False }");
  PipelineSummary b = a;
  EXPECT_EQ(a, b);
  // Lists compare by identity: the same durations in another list make another value.
  b.LastTenDurations = base::wire::MakeList<TimeSpan>({TimeSpan(0, 1, 0)});
  EXPECT_NE(a, b);
  // Instants compare as points in time.
  a.LastRunAt = base::DateTimeOffset(2024, 3, 5, 14, 0, 0, TimeSpan(1, 0, 0));
  PipelineSummary c = a;
  c.LastRunAt = base::DateTimeOffset(2024, 3, 5, 13, 0, 0, TimeSpan());
  EXPECT_EQ(a, c);
}

TEST(PipelineRecords, DerivedMembers) {
  EXPECT_FALSE(PipelineCreateResult{.Error = "No."}.Succeeded());
  EXPECT_TRUE(PipelineCreateResult{.Created = PipelineSummary{}}.Succeeded());
  EXPECT_EQ(PipelineCreateResult{.Error = "No."}.ToString(),
            "PipelineCreateResult { Created = , Error = No., Succeeded = False }");

  EXPECT_EQ(PipelineListResult{.Empty = PipelineEmptyState::NoPipelines}.EmptyMessage(), "No pipelines yet");
  EXPECT_EQ(PipelineListResult{.Empty = PipelineEmptyState::NoMatch}.EmptyMessage(),
            "No pipeline matches this filter and search.");
  EXPECT_FALSE(PipelineListResult{}.EmptyMessage());

  EXPECT_TRUE(PipelineFilter{}.IsEmpty());
  EXPECT_TRUE((PipelineFilter{.Trigger = "   "}.IsEmpty()));
  EXPECT_FALSE((PipelineFilter{.Search = "ord"}.IsEmpty()));
  EXPECT_FALSE((PipelineFilter{.State = PipelineStateFilter::Paused}.IsEmpty()));
  EXPECT_EQ((PipelineFilter{.Trigger = " "}.ToString()),
            "PipelineFilter { State = All, Trigger =  , Search = , IsEmpty = True }");
}

}  // namespace
}  // namespace modules::datafactory
