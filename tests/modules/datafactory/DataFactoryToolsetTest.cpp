/*
 * Drives the Data Factory agent tools end to end: a call finds a tool by name, runs it and
 * compares the exact text it answers. ToolsOverInstall builds the services over a scripted
 * install, so listings come from the sample data, while commands get the replies a test scripts
 * with OnCall beforehand. ArgsOf then shows what reached the install. One test leaves this path
 * out and formats a RunSummary directly through DataFactoryToolset::Row.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "application/agents/AgentToolArguments.h"
#include "base/Exceptions.h"
#include "base/JsonWriter.h"
#include "base/ServiceProvider.h"
#include "modules/datafactory/services/DataFactoryClientRegistration.h"
#include "modules/datafactory/services/DataFactoryViewRegistration.h"
#include "modules/datafactory/support/DataFactoryInstall.h"
#include "modules/datafactory/tools/DataFactoryAgentToolRegistration.h"
#include "modules/datafactory/tools/DataFactoryToolset.h"
#include "support/RelayOverFakeInstall.h"

namespace modules::datafactory {
namespace {

using application::AgentToolArguments;
using datafactory_test::DataFactoryData;

// The toolset as the composition registers it, over an install scripted with `data`.
struct ToolsOverInstall {
  // Takes the data as a parameter so that a test can change a copy of the sample, such as one
  // without pipelines, before anything is built over it.
  explicit ToolsOverInstall(const DataFactoryData& data = DataFactoryData::Sample()) {
    datafactory_test::ScriptDataFactory(install, data);
    base::ServiceCollection services;
    DataFactoryClientRegistration::AddDataFactoryClient(&services,
                                                        test_support::RelayOverFakeInstall::RelayTo(install));
    DataFactoryViewRegistration::AddDataFactoryViews(&services);
    DataFactoryAgentToolRegistration::AddDataFactoryAgentTools(&services);
    // Registering the tools a second time must add nothing: OffersItsSixToolsOnceWithTheirGrants
    // expects a single tool source.
    DataFactoryAgentToolRegistration::AddDataFactoryAgentTools(&services);
    provider = services.BuildServiceProvider();
  }

  // Takes the first tool with this name and waits for its result, so a failure inside the tool
  // surfaces here as an exception. A misspelled name throws too, rather than giving an empty
  // answer that a test might misread.
  std::string Call(const std::string& name, AgentToolArguments args = {}) {
    for (const auto& source : provider->GetServices<application::IAgentToolSource>())
      for (const auto& tool : source->Tools())
        if (tool.Name == name) return tool.Implementation->InvokeAsync(args).Result();
    throw std::runtime_error("no tool " + name);
  }
  // With nullopt the parameter is still set, to a default JsonValue. That differs from the
  // overload above, whose default arguments leave it out altogether.
  std::string Call(const std::string& name, const char* parameter, std::optional<std::string> value) {
    AgentToolArguments args;
    args.Set(parameter, value ? base::JsonValue::String(*value) : base::JsonValue());
    return Call(name, args);
  }
  // The arguments of the last call of a port operation, as written.
  std::string ArgsOf(const std::string& method) const {
    // Later matches overwrite earlier ones, which is what makes this the last call. The text stays
    // empty if the method was never called, so a comparison with real arguments then fails.
    std::string found;
    for (const auto& call : install.Calls())
      if (call.Find("method")->GetString() == method) found = base::JsonWriter::Serialize(*call.Find("args"));
    return found;
  }

  // Declared before the provider and therefore destroyed after it, so the install outlives the
  // services that relay to it.
  test_support::ScriptedInstall install;
  std::shared_ptr<base::ServiceProvider> provider;
};

TEST(DataFactoryToolset, OffersItsSixToolsOnceWithTheirGrants) {
  ToolsOverInstall at;
  const auto sources = at.provider->GetServices<application::IAgentToolSource>();
  ASSERT_EQ(sources.size(), 1u);
  const auto& toolset = *sources[0];
  EXPECT_EQ(toolset.ModuleId(), "datafactory");
  EXPECT_EQ(toolset.Scope(), "data pipelines, their runs, alerts and linked services");
  EXPECT_TRUE(toolset.Available());
  const auto& tools = toolset.Tools();
  // Equal addresses show that Tools() hands out the same list on each call, so a reference to it
  // can be kept while the toolset lives.
  EXPECT_EQ(&tools, &toolset.Tools());
  std::vector<std::string> rows;
  // Flattens each tool to name, risk, default state, signature and approval question, with "-" for
  // no question. The read-only tools start enabled and the other three start off; trigger_pipeline
  // alone asks for approval.
  for (const auto& tool : tools)
    rows.push_back(tool.Name + " " + tool.Risk + " " + (tool.DefaultEnabled ? "on" : "off") + " " +
                   tool.Implementation->ToString() + " " + tool.ApprovalQuestion.value_or("-"));
  EXPECT_EQ(rows,
            (std::vector<std::string>{
                "list_pipelines read-only on list_pipelines() -",
                "pipeline_runs read-only on pipeline_runs(pipelineId) -",
                "list_alerts read-only on list_alerts(filter?) -",
                "acknowledge_alert rw off acknowledge_alert(id) -",
                "trigger_pipeline rw off trigger_pipeline(pipelineId) Trigger a pipeline run \u2014 allow "
                "trigger_pipeline?",
                "test_linked_service network off test_linked_service(id) -"}));
  // Index 2 is list_alerts, by the order the rows above have just fixed.
  EXPECT_EQ(tools[2].Description,
            "Data Factory alerts. Optional filter: firing, acknowledged, all. Default firing.");
  EXPECT_THROW(DataFactoryAgentToolRegistration::AddDataFactoryAgentTools(nullptr),
               base::ArgumentNullException);
}

TEST(DataFactoryToolset, ListsPipelinesAndTheRunsOfOne) {
  ToolsOverInstall at;
  const std::string pipelines = at.Call("list_pipelines");
  EXPECT_EQ(pipelines.substr(0, pipelines.find('\n')),
            "sales-ledger-daily  erp-sql \u2192 lake/ledger  trigger nightly-load  [Succeeded]  last run "
            "2025-03-14 01:15:00Z");
  EXPECT_NE(pipelines.find(
                "tariff-archive  warehouse/tariffs \u2192 archive/tariffs  trigger ad-hoc  [Paused]  never "
                "run"),
            std::string::npos);
  // Lines are separated, not terminated: 11 line breaks and none at the end make 12 pipelines.
  EXPECT_EQ(std::count(pipelines.begin(), pipelines.end(), '\n'), 11);
  EXPECT_NE(pipelines.back(), '\n');

  EXPECT_EQ(at.Call("pipeline_runs", "pipelineId", "invoice-ingest"),
            "r-1403  [Failed] started 2025-03-14 06:40:00Z \u00B7 300s \u00B7 1200 rows \u00B7 Copy "
            "'invoices' failed: "
            "the header row names 14 columns, the file has 13.");
  // The id comes back as it was given, blanks and capitals included, and finding no runs is an
  // answer, not an error.
  EXPECT_EQ(at.Call("pipeline_runs", "pipelineId", " Sales "), "No runs for ' Sales '.");

  DataFactoryData none = DataFactoryData::Sample();
  none.Pipelines.clear();
  EXPECT_EQ(ToolsOverInstall(none).Call("list_pipelines"), "No pipelines.");
}

TEST(DataFactoryToolset, RunRowsCarryOnlyThePiecesTheRunHas) {
  // The start has an offset of one hour, so 02:15 must show as 01:15:00Z: rows print times in UTC.
  const base::DateTimeOffset started(2025, 3, 14, 2, 15, 0, base::TimeSpan(1, 0, 0));
  RunSummary run{
      .Id = "r1", .PipelineId = "p", .State = RunState::Succeeded, .Started = started, .RowsMoved = 1234};
  struct Case {
    const char* name;
    std::optional<base::TimeSpan> took;
    std::optional<std::string> error;
    bool window;
    const char* row;
  };
  // The pieces keep a fixed order: start, window, duration, rows, error. A run without an end has
  // no duration piece, 59.5 seconds round up to 60s, and an empty error adds nothing, not even a
  // separator.
  const Case cases[] = {
      {"running", std::nullopt, std::nullopt, false,
       "r1  [Succeeded] started 2025-03-14 01:15:00Z \u00B7 1234 rows"},
      {"59.5 s, empty error", base::TimeSpan::FromMilliseconds(59'500), "", false,
       "r1  [Succeeded] started 2025-03-14 01:15:00Z \u00B7 60s \u00B7 1234 rows"},
      {"window and error", base::TimeSpan(0, 0, 7), "boom", true,
       "r1  [Succeeded] started 2025-03-14 01:15:00Z \u00B7 window 2025-03-13 00:00:00Z \u2013 2025-03-14 "
       "00:00:00Z "
       "\u00B7 7s \u00B7 1234 rows \u00B7 boom"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a fresh copy, so a window or error set for one does not leak into the
    // next.
    RunSummary row = run;
    if (c.took) row.Ended = started + *c.took;
    row.Error = c.error;
    if (c.window)
      row.Window = RunWindow{.Start = base::DateTimeOffset(2025, 3, 13, 0, 0, 0, base::TimeSpan()),
                             .End = base::DateTimeOffset(2025, 3, 14, 0, 0, 0, base::TimeSpan())};
    EXPECT_EQ(DataFactoryToolset::Row(row), c.row);
  }
}

TEST(DataFactoryToolset, ListsAlertsByTheFilterItCanRead) {
  ToolsOverInstall at;
  const std::string firing =
      "a1  [Error] invoice-ingest \u2014 invoice-ingest failed: Copy 'invoices' failed at "
      "activity 4 of 6: the header row names 14 columns, the file has 13.\n"
      "a2  [Warning] partner-sftp \u2014 partner-sftp unreachable: The connectivity test timed "
      "out after 30 seconds; partner-rates will not run.\n"
      "a3  [Info] customers \u2014 customers is stale: Last written four days ago against a "
      "cadence of 12 hours; customer-master is paused.";
  const std::string acknowledged =
      "a4  [Warning] quote-funnel \u2014 quote-funnel cancelled: Cancelled by its "
      "trigger. \u00B7 ack";
  struct Case {
    std::optional<std::string> filter;
    std::string answer;
  };
  // A null, empty or blank filter means firing, and capitals and outer blanks are ignored. Numbers
  // are read as well: 2 answers like "all", firing alerts first, while 3 is out of range and gets
  // the same refusal as an unknown word.
  const Case cases[] = {
      {std::nullopt, firing},
      {"", firing},
      {"  ", firing},
      {"Firing", firing},
      {"ACKNOWLEDGED", acknowledged},
      {"2", firing + "\n" + acknowledged},
      {" all ", firing + "\n" + acknowledged},
      {"cleared", "Unknown filter 'cleared'. One of: firing, acknowledged, all."},
      {"3", "Unknown filter '3'. One of: firing, acknowledged, all."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filter.value_or("(null)"));
    EXPECT_EQ(at.Call("list_alerts", "filter", c.filter), c.answer);
  }
  DataFactoryData quiet = DataFactoryData::Sample();
  // The last alert in the sample is its one acknowledged alert, so removing it leaves that filter
  // with no match.
  quiet.Alerts.pop_back();
  EXPECT_EQ(ToolsOverInstall(quiet).Call("list_alerts", "filter", "acknowledged"), "No alerts match.");
}

TEST(DataFactoryToolset, AcknowledgesStartsAndTests) {
  ToolsOverInstall at;
  // The reply body is empty, so the id in the answer can only come from the argument. The
  // arguments sent show that the tool adds the acknowledged flag itself.
  at.install.OnCall("datafactory", "IAlertCommands", "SetAcknowledgedAsync", test_support::Reply{200, "{}"});
  EXPECT_EQ(at.Call("acknowledge_alert", "id", "a9"), "a9 acknowledged.");
  EXPECT_EQ(at.ArgsOf("SetAcknowledgedAsync"), R"({"alertId":"a9","acknowledged":true})");

  // Unlike the acknowledgement, this answer is built from the returned run: its id, its pipeline
  // and state 1, which prints as Running. The caller passes just the pipeline id, and the tool
  // fills in startedBy as "Agent".
  at.install.OnCall("datafactory", "IRunStarter", "StartAsync",
                    test_support::Reply{200, R"({"value":{"id":"r1","pipelineId":"p","state":1}})"});
  EXPECT_EQ(at.Call("trigger_pipeline", "pipelineId", "p"),
            "Run r1 started for p: Running. It executes in the background; pipeline_runs shows how it ends.");
  EXPECT_EQ(at.ArgsOf("StartAsync"), R"({"pipelineId":"p","startedBy":"Agent"})");

  struct Case {
    const char* id;
    int health;
    const char* answer;
  };
  // The reply carries a bare number, with 0, 1 and 2 printing as Reachable, Unreachable and
  // Untested. It has no room for a reason, so "timed out" must come from what the install holds on
  // partner-sftp; "nowhere" has no such reason and its sentence ends after the state.
  for (const Case& c :
       {Case{"warehouse-sql", 0, "warehouse-sql: Reachable."},
        Case{"partner-sftp", 1, "partner-sftp: Unreachable \u2014 timed out"},
        Case{"nowhere", 1, "nowhere: Unreachable."}, Case{"crm-api", 2, "crm-api: Untested."}}) {
    at.install.OnCall("datafactory", "ILinkedServiceCommands", "TestAsync",
                      test_support::Reply{200, "{\"value\":" + std::to_string(c.health) + "}"});
    EXPECT_EQ(at.Call("test_linked_service", "id", c.id), c.answer);
  }

  // The status is still 200: the fault in the body is what must turn into an exception, or the
  // tool would report an acknowledgement that never happened.
  at.install.OnCall("datafactory", "IAlertCommands", "SetAcknowledgedAsync",
                    test_support::Reply{200, R"({"fault":{"code":"unreachable","message":"down"}})"});
  EXPECT_ANY_THROW(at.Call("acknowledge_alert", "id", "a1"));
}

}  // namespace
}  // namespace modules::datafactory
