/*
 * Pins the JSON forms of the Data Factory records one rule at a time: defaults for missing
 * members, derived members that are written but not read, the text of numbers, dates and
 * durations, and the nesting limit. Read and Write go through the one shared context that Json()
 * returns, and Has looks for a fragment of the written text.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/JsonException.h"
#include "modules/datafactory/contracts/Alert.h"
#include "modules/datafactory/contracts/DataFactoryRelayJson.h"
#include "modules/datafactory/contracts/DatasetDetail.h"
#include "modules/datafactory/contracts/DatasetSummary.h"
#include "modules/datafactory/contracts/NotebookSummary.h"
#include "modules/datafactory/contracts/PipelineCreateResult.h"
#include "modules/datafactory/contracts/PipelineGraph.h"
#include "modules/datafactory/contracts/PipelineSummary.h"
#include "modules/datafactory/contracts/RunStep.h"
#include "modules/datafactory/contracts/RunSummary.h"
#include "modules/datafactory/contracts/TriggerSummary.h"

namespace modules::datafactory {
namespace {

using base::DateTimeOffset;
using base::TimeSpan;

const base::wire::Context& Json() {
  return DataFactoryRelayJson::Default();
}

template <class T>
T Read(const std::string& json) {
  return Json().Deserialize<T>(json);
}

template <class T>
std::string Write(const T& value) {
  return Json().Serialize(value);
}

// A fragment can also pin position: one that ends in "}" shows that its member is written last,
// and one that spans two members shows that they are neighbours.
bool Has(const std::string& json, const std::string& part) {
  return json.find(part) != std::string::npos;
}

TEST(DataFactoryWire, MissingMembersTakeTheirDefaults) {
  const auto run = Read<RunSummary>(R"({"id":"r1"})");
  EXPECT_EQ(run.StartedBy, "Manual");  // older installs only started runs by hand
  EXPECT_FALSE(run.Window);
  EXPECT_EQ(run.RowsMoved, 0);
  EXPECT_EQ(run.Started, DateTimeOffset());
  // An explicit null is not the same as a missing member: it clears the value, while a missing
  // startedBy reads as "Manual".
  EXPECT_FALSE(Read<RunSummary>(R"({"startedBy":null})").StartedBy);
  EXPECT_FALSE(Read<RunStep>("{}").Reused);
  const auto alert = Read<Alert>(R"({"id":"a1","severity":1})");
  EXPECT_FALSE(alert.Acknowledged);
  EXPECT_FALSE(alert.Cleared);
  EXPECT_FALSE(Read<TriggerSummary>("{}").LastFire);
  EXPECT_FALSE(Read<ActivityEdge>(R"({"fromId":"a","toId":"b"})").Branch);
  // Names match exactly: "Id" is not "id", and the id reads as empty text.
  EXPECT_EQ(Read<PipelineSummary>(R"({"Id":"x"})").Id, "");
  // A member the record lacks is skipped whole, whatever it nests.
  EXPECT_EQ(Read<PipelineSummary>(R"({"extra":{"a":[1,{"b":[[],{}]}]},"id":"x","sink":"s"})").Sink, "s");
  // [] is an empty list; a missing list is none, which the derived members take as empty.
  const auto empty = Read<PipelineSummary>(R"({"lastTenDurations":[]})");
  ASSERT_TRUE(empty.LastTenDurations);
  EXPECT_TRUE(empty.LastTenDurations->empty());
  EXPECT_FALSE(Read<PipelineSummary>("{}").LastTenDurations);
  // The list converts to true because it is present, even though it holds nothing.
  EXPECT_TRUE(Read<base::wire::List<RunSummary>>("[]"));
}

TEST(DataFactoryWire, DerivedMembersAreWrittenFromTheStoredOnesAndNeverRead) {
  RunSummary run{.Id = "r1", .Started = DateTimeOffset(2024, 3, 5, 8, 0, 0, TimeSpan())};
  EXPECT_TRUE(Has(Write(run), R"("ended":null,)"));
  EXPECT_TRUE(Has(Write(run), R"("duration":null,"showsProgressDetail":false})"));
  // From 08:00:00 to 08:01:30 gives 00:01:30; before the end was set, the duration was null.
  run.Ended = DateTimeOffset(2024, 3, 5, 8, 1, 30, TimeSpan());
  EXPECT_TRUE(Has(Write(run), R"("duration":"00:01:30")"));
  const auto read = Read<RunSummary>(
      R"({"started":"2024-03-05T08:00:00+00:00","ended":"2024-03-05T08:01:30+00:00","duration":"99:00:00"})");
  // The 99 hours in the text are ignored, and the duration is worked out again from start and end.
  EXPECT_EQ(read.Duration(), TimeSpan(0, 1, 30));

  // A list that was never set is still written as [], and the median of no durations is null
  // rather than zero.
  EXPECT_TRUE(Has(Write(PipelineSummary{}), R"("lastTenDurations":[],"median":null,"isEnabled":true})"));
  const auto paused = Read<PipelineSummary>(
      R"({"state":3,"lastTenDurations":["00:01:00","00:03:00","00:02:00"],"median":"09:00:00","isEnabled":true})");
  // Sorted, the durations are 1, 2 and 3 minutes, so the middle one is 2. Neither the nine hours
  // nor the isEnabled value in the text has any effect; state 3 alone makes the pipeline not
  // enabled.
  EXPECT_EQ(paused.Median(), TimeSpan(0, 2, 0));
  EXPECT_FALSE(paused.IsEnabled());
  EXPECT_TRUE(Has(Write(PipelineCreateResult{.Error = "No."}),
                  R"({"created":null,"error":"No.","succeeded":false})"));
  EXPECT_TRUE(Has(Write(NotebookSummary{}), R"("lastRunLabel":"Not run yet.")"));

  const auto graph = Read<PipelineGraph>(
      R"({"pipelineId":"p","nodes":[{"id":"a"},{"id":"b"}],"edges":[],"roots":["z"],"tails":[]})");
  // The stored root "z" is dropped. Without edges, each node has nothing before or after it, so
  // both are roots and tails at once.
  EXPECT_TRUE(Has(Write(graph), R"("roots":["a","b"],"tails":["a","b"]})"));
  const auto linked =
      Read<PipelineGraph>(R"({"nodes":[{"id":"a"},{"id":"b"}],"edges":[{"fromId":"a","toId":"b"}]})");
  EXPECT_TRUE(Has(Write(linked), R"("roots":["a"],"tails":["b"]})"));
}

TEST(DataFactoryWire, ValueForms) {
  // An enumeration number this build does not know passes through; a name is refused.
  const auto nine = Read<RunSummary>(R"({"state":9})");
  EXPECT_TRUE(Has(Write(nine), R"("state":9,)"));
  EXPECT_THROW(Read<RunSummary>(R"({"state":"Failed"})"), base::JsonException);

  // A row count must be a plain whole number. Even 5e2, which equals 500, is refused, and so is
  // null, since the member is not optional.
  for (const char* rows : {"null", "\"5\"", "5.5", "5e2", "true"})
    EXPECT_THROW(Read<DatasetSummary>(std::string(R"({"rows":)") + rows + "}"), base::JsonException) << rows;
  // This is 2^53 + 1, which a double cannot hold; reading through one would give a number ending
  // in 992.
  EXPECT_EQ(Read<DatasetSummary>(R"({"rows":9007199254740993})").Rows, 9007199254740993);

  // The writer escapes "+" as the system's writer does; the text is the same.
  const auto at = Read<TriggerSummary>(R"({"nextFire":"2024-03-05T07:08:09Z"})");
  EXPECT_TRUE(Has(Write(at), R"("nextFire":"2024-03-05T07:08:09\u002B00:00")"));
  TriggerSummary later = at;
  // Half a second is written as ".5" in a date, with trailing zeros cut, whereas a duration below
  // always writes seven digits once it has a fraction.
  later.NextFire = at.NextFire->Add(TimeSpan::FromMilliseconds(500));
  EXPECT_TRUE(Has(Write(later), R"("nextFire":"2024-03-05T07:08:09.5\u002B00:00")"));

  const TimeSpan minus(0, -5, 0);
  EXPECT_EQ(Write(minus), R"("-00:05:00")");
  EXPECT_EQ(Read<TimeSpan>(R"("-00:05:00")"), minus);
  // Days come first, before a dot: 1 day, 2 hours, 3 minutes and 4 seconds.
  EXPECT_EQ(Write(TimeSpan(1, 2, 3, 4)), R"("1.02:03:04")");
  EXPECT_EQ(Write(TimeSpan::FromMilliseconds(1500)), R"("00:00:01.5000000")");
}

// Builds fields nested inside each other's children, the innermost with an empty list. Two levels
// give {"name":"f","children":[{"name":"f","children":[]}]}.
std::string NestedSchema(int levels) {
  std::string json;
  for (int i = 0; i < levels; ++i) json += R"({"name":"f","children":[)";
  for (int i = 0; i < levels; ++i) json += "]}";
  return json;
}

TEST(DataFactoryWire, DeepDocumentsAreRefusedWithASentence) {
  // Each level of children nests an array and an object: 32 levels reach 64, 33 go beyond.
  EXPECT_NO_THROW(Read<DatasetDetail>(std::string(R"({"schema":[)") + NestedSchema(31) + "]}"));
  // The outer object and its schema array already use two levels, so 31 nested fields end at 2 +
  // 62 = 64, and 32 end at 66.
  EXPECT_THROW(Read<DatasetDetail>(std::string(R"({"schema":[)") + NestedSchema(32) + "]}"),
               base::JsonException);
  // Brackets this deep must end in a JsonException and not exhaust the stack. Another exception
  // type would not be caught here and would fail the test.
  try {
    Read<DatasetDetail>(std::string(100'000, '[') + std::string(100'000, ']'));
    ADD_FAILURE() << "a depth bomb was read";
  } catch (const base::JsonException& e) {
    EXPECT_FALSE(std::string(e.what()).empty());
  }
}

}  // namespace
}  // namespace modules::datafactory
