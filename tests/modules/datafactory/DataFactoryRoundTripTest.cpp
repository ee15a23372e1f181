/*
 * Runs the shared wire round-trip suite over the datafactory JSON context, then pins which members
 * the records write and in what order. The second test parses each written sample, joins its
 * member names into one string and compares that with a table keyed by record type. Two counts at
 * the end tell whether the samples and the table still cover the same records and names.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/JsonValue.h"
#include "modules/datafactory/contracts/DataFactoryRelayJson.h"
#include "support/WireRoundTrip.h"
#include "support/WireSamples.h"

namespace modules::datafactory {
namespace {

using test_support::WireContextRow;
using test_support::WireRoundTrip;
using test_support::WireSamples;
using test_support::WrittenSample;

// The row holds the address of Default, not its result, so building the row does not call it.
INSTANTIATE_TEST_SUITE_P(DataFactory, WireRoundTrip,
                         ::testing::Values(WireContextRow{"datafactory", &DataFactoryRelayJson::Default, 56}),
                         WireRoundTrip::Named);

// The members of every record as the install names them, in the order it writes them: the stored ones,
// then the derived ones.
TEST(DataFactoryRoundTrip, RecordsWriteTheInstallsMembersInItsOrder) {
  // The comparison is on the whole string, so a reordered member fails just as a missing one does.
  // A new record or member needs its entry here.
  const std::map<std::string, std::string> expected = {
      {"PipelineSummary", "id folder source sink trigger state lastRunAt lastTenDurations median isEnabled"},
      {"PipelineDetail",
       "id folder description trigger container concurrency timeout owner lastPublishedAt activities"},
      {"PipelineCreateResult", "created error succeeded"},
      {"TriggerSummary", "id kind recurrence enabled pipelines nextFire lastFire"},
      {"TriggerDetail", "id kind recurrence enabled pipelines nextFires lastFire"},
      {"RunSummary",
       "id pipelineId state started ended activitiesDone activitiesTotal rowsMoved error startedBy window "
       "duration "
       "showsProgressDetail"},
      {"RunWindow", "start end size"},
      {"RunStep", "index activityId title state input output error reused"},
      {"DataFreshness", "datasetId age cadence isStale verdict"},
      {"NotebookSummary", "id title folder owner tags connection lastRun updated committed lastRunLabel"},
      {"NotebookDocument", "summary cells"},
      {"NotebookCellSeed", "isMarkdown source connectionOverride timeoutSeconds cache"},
      {"NotebookSnippet", "group label body"},
      {"LinkedServiceTally", "reachable total"},
      {"Alert", "id severity title why target raised acknowledged cleared"},
      {"PipelineGraph", "pipelineId nodes edges triggerLabel roots tails"},
      {"ActivityNode", "id title kind owner className lines inputDataset outputDataset isDraft"},
      {"ActivityEdge", "fromId toId branch"},
      {"DatasetSummary", "id source format rows lastWrite freshness"},
      {"DatasetDetail", "id source format path rows lastWrite usedIn schema driftNote"},
      {"SchemaField", "name type nullable depth children hasChildren"},
      {"LinkedServiceSummary", "id kind endpoint authMethod health lastTested"},
      {"LinkedServiceDetail", "id kind endpoint authMethod health lastTested unreachableReason usedBy"},
  };
  const base::wire::Context& json = DataFactoryRelayJson::Default();
  std::set<std::string> records, names;
  for (const WrittenSample& written : WireSamples::Written(json)) {
    const base::JsonValue document = json.Parse(written.Json);
    // Lists and plain values have no members to compare, so they do not count as records either.
    if (document.Kind() != base::JsonValueKind::Object) continue;
    std::string members;
    for (const auto& member : document.Members()) {
      // The blank goes before every name but the first: "start", then "start end", then "start end
      // size".
      members += (members.empty() ? "" : " ") + member.Name;
      names.insert(member.Name);
    }
    records.insert(written.Type);
    // An unknown type stops the test here, before expected.at would throw.
    ASSERT_TRUE(expected.contains(written.Type)) << written.Type;
    EXPECT_EQ(members, expected.at(written.Type)) << written.Type;
  }
  // Every type in the set was found in the table, so equal sizes mean no table entry went without
  // a sample.
  EXPECT_EQ(records.size(), expected.size());
  // Names are counted once across all records, so "id" adds one however many records have it.
  EXPECT_EQ(names.size(), 107u);
}

}  // namespace
}  // namespace modules::datafactory
