/*
 * Exercises the tools that Monitor offers to an agent, calling them by name with string arguments
 * and comparing the sentences they return. RecordingPorts stands in for the reads and the
 * commands: it returns the data a test puts in and records what the tool asked for. A fixed clock
 * makes the time windows predictable. The last test goes through the service collection instead,
 * to check how the toolset is registered and which clock it gets.
 */
#include "modules/monitor/tools/MonitorToolset.h"

#include <gtest/gtest.h>

#include "base/ServiceProvider.h"
#include "modules/monitor/support/RecordingPorts.h"
#include "modules/monitor/tools/MonitorAgentToolRegistration.h"

namespace modules::monitor {
namespace {

using application::AgentToolArguments;
using monitor_test::RecordingPorts;

// Returns the same instant on every call, so windows counted back from now have exact expected
// values.
class FixedClock final : public base::TimeProvider {
 public:
  explicit FixedClock(base::DateTimeOffset now) : now_(now) {}
  std::chrono::system_clock::time_point GetUtcNow() const override { return now_.ToSystemClock(); }

 private:
  base::DateTimeOffset now_;
};

base::DateTimeOffset Utc(int year, int month, int day, int hour, int minute, int second = 0) {
  return base::DateTimeOffset(year, month, day, hour, minute, second, base::TimeSpan());
}

struct Tools {
  // Has to be declared before toolset, whose initializer reads it. The one object is passed twice,
  // as the reads and as the commands, so both kinds of call end up in the same record.
  std::shared_ptr<RecordingPorts> ports = std::make_shared<RecordingPorts>();
  MonitorToolset toolset{ports, ports, std::make_shared<FixedClock>(Utc(2026, 12, 15, 0, 30))};

  // Returns a reference into the toolset's own list. That works because Tools() hands out the same
  // list each time; if it returned a copy, the reference would dangle. An unknown name throws, so
  // a misspelt tool fails the test.
  const application::AgentToolDescriptor& Tool(const std::string& name) {
    for (const auto& tool : toolset.Tools())
      if (tool.Name == name) return tool;
    throw std::runtime_error("no tool " + name);
  }
  // Waits for the tool to finish, so a test can read the recorded calls as soon as this returns.
  std::string Call(const std::string& name, AgentToolArguments args = {}) {
    return Tool(name).Implementation->InvokeAsync(args).Result();
  }
};

// LastSeen is given at +01:00 on purpose: 20:28:24 there is 19:28:24 in UTC, which is the time the
// tool's line has to show.
FaultGroup Group(bool acknowledged, bool resolved) {
  return FaultGroup{.Fingerprint = "F",
                    .Origin = {"Quarnix Admin", "Monitor", "Tirsane.Monitor.Faults"},
                    .Level = FaultLevel::Error,
                    .Type = "System.InvalidOperationException",
                    .Message = "boom",
                    .Count = 3,
                    .FirstSeen = Utc(2026, 12, 1, 8, 0),
                    .LastSeen = base::DateTimeOffset(2026, 12, 15, 20, 28, 24, base::TimeSpan::FromHours(1)),
                    .Acknowledged = acknowledged,
                    .Resolved = resolved};
}

TEST(MonitorToolset, DescribesItsFiveToolsOnce) {
  Tools tools;
  const auto& first = tools.toolset.Tools();
  // Compares addresses: the list is built once and shared, not rebuilt on each call.
  EXPECT_EQ(&first, &tools.toolset.Tools());
  ASSERT_EQ(first.size(), 5u);
  EXPECT_EQ(first, tools.toolset.Tools());
  struct Row {
    const char* name;
    const char* risk;
    bool enabled;
    bool asks;
    const char* signature;
  };
  // The rows are matched by position, so the order of the tools counts too. The two tools that
  // change state are off by default, and resolve_fault is the one that asks for approval. A
  // question mark in a signature marks an optional argument.
  const Row rows[] = {
      {"list_faults", "read-only", true, false, "list_faults(app?, minLevel?)"},
      {"fault_occurrences", "read-only", true, false, "fault_occurrences(fingerprint)"},
      {"fault_counts", "read-only", true, false, "fault_counts()"},
      {"acknowledge_fault", "rw", false, false, "acknowledge_fault(fingerprint)"},
      {"resolve_fault", "rw", false, true, "resolve_fault(fingerprint)"},
  };
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].name);
    EXPECT_EQ(first[i].Name, rows[i].name);
    EXPECT_EQ(first[i].Risk, rows[i].risk);
    EXPECT_EQ(first[i].DefaultEnabled, rows[i].enabled);
    EXPECT_EQ(first[i].ApprovalQuestion.has_value(), rows[i].asks);
    EXPECT_EQ(first[i].Implementation->ToString(), rows[i].signature);
  }
  EXPECT_EQ(first[4].ApprovalQuestion, "Mark this fault group resolved \u2014 allow resolve_fault?");
  EXPECT_EQ(tools.toolset.ModuleId(), "monitor");
  EXPECT_EQ(tools.toolset.Scope(), "application faults, their occurrences and system health");
  EXPECT_TRUE(tools.toolset.Available());
}

TEST(MonitorToolset, ListFaultsReadsTheLevelAndNeverAsksForResolvedGroups) {
  struct Case {
    std::optional<std::string> minLevel;
    std::optional<FaultLevel> asked;  // nullopt with `refused` set: no call
    const char* refused;
  };
  // A level may be a name in either case or its number. "7" is a number but no known level, so it
  // is refused like an unknown word. A missing or blank level means no filter.
  const Case cases[] = {
      {"ERROR", FaultLevel::Error, nullptr},
      {"1", FaultLevel::Error, nullptr},
      {"critical", FaultLevel::Critical, nullptr},
      {std::nullopt, std::nullopt, nullptr},
      {"  ", std::nullopt, nullptr},
      {"7", std::nullopt, "Unknown level '7'. One of: warning, error, critical."},
      {"severe", std::nullopt, "Unknown level 'severe'. One of: warning, error, critical."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.minLevel.value_or("(absent)"));
    // New ports for each case, so the query counts below start at zero.
    Tools tools;
    AgentToolArguments args;
    args.Set("app", "Quarnix Admin");
    if (c.minLevel) args.Set("minLevel", *c.minLevel);
    const std::string answer = tools.Call("list_faults", args);
    if (c.refused) {
      EXPECT_EQ(answer, c.refused);
      // A wrong level is answered before the store is asked, so no query is recorded.
      EXPECT_TRUE(tools.ports->GroupQueries.empty());
      continue;
    }
    EXPECT_EQ(answer, "No open fault groups match.");
    ASSERT_EQ(tools.ports->GroupQueries.size(), 1u);
    const FaultQuery& query = tools.ports->GroupQueries[0];
    EXPECT_EQ(query.MinLevel, c.asked);
    EXPECT_EQ(query.App, "Quarnix Admin");
    // The tool leaves resolved groups out of its request. The module stays unset because the tool
    // has no argument for it.
    EXPECT_FALSE(query.Module || query.IncludeResolved);
    EXPECT_EQ(query.Take, 100);
  }
}

TEST(MonitorToolset, LinesOfGroupsAndOccurrences) {
  Tools tools;
  // Two groups that differ only in their flags, so the second line shows that the marks vanish
  // together with their separators. The tool prints what the store returns and does not filter out
  // the resolved group itself.
  tools.ports->Groups =
      base::wire::MakeList<std::optional<FaultGroup>>({Group(true, true), Group(false, false)});
  EXPECT_EQ(
      tools.Call("list_faults"),
      "F  [Error] Quarnix Admin/Monitor  System.InvalidOperationException: boom  \u00D73 last 2026-12-15 "
      "19:28:24Z \u00B7 ack \u00B7 resolved\n"
      "F  [Error] Quarnix Admin/Monitor  System.InvalidOperationException: boom  \u00D73 last 2026-12-15 "
      "19:28:24Z");

  EXPECT_EQ(tools.Call("fault_occurrences", AgentToolArguments().Set("fingerprint", "F")),
            "No occurrences for 'F'.");
  ASSERT_EQ(tools.ports->OccurrenceQueries.size(), 1u);
  // The tool asks for 50 occurrences, a number the agent cannot change through the arguments.
  EXPECT_EQ(tools.ports->OccurrenceQueries[0], std::make_pair(std::string("F"), 50));
  // Filled in after the first call, so the same tool is seen first with an empty store and then
  // with one fault.
  tools.ports->Occurrences = base::wire::MakeList<std::optional<Fault>>({Fault{
      .Origin = {"A", "M", std::nullopt}, .Type = "E", .Message = "m", .At = Utc(2026, 12, 15, 19, 28, 24)}});
  EXPECT_EQ(tools.Call("fault_occurrences", AgentToolArguments().Set("fingerprint", "F")),
            "2026-12-15 19:28:24Z  A/M  E: m");
  // The fingerprint is required: the agent chat asks the model again on this sentence.
  EXPECT_THROW(tools.Call("fault_occurrences"), base::ArgumentException);
}

TEST(MonitorToolset, CountsAskForTheWeekAndTheLastHour) {
  Tools tools;
  // Open is given as critical, error, warning, and the six different numbers reveal any two counts
  // that are swapped in the sentence.
  tools.ports->Counts =
      FaultCounts{.Open = {1, 2, 3}, .NewSince = 4, .ArrivingSince = 5, .AwaitingAcknowledgement = 6};
  EXPECT_EQ(tools.Call("fault_counts"),
            "Open: 1 critical, 2 error, 3 warning \u00B7 4 new this week \u00B7 5 arriving in the last hour "
            "\u00B7 6 "
            "awaiting acknowledgement");
  ASSERT_EQ(tools.ports->CountQueries.size(), 1u);
  const FaultCountsQuery& query = tools.ports->CountQueries[0];
  // The clock stands at 00:30 on 15 December. Seven days back is 8 December 00:30, and one hour
  // back falls on the day before, 14 December 23:30, while Today stays the 15th.
  EXPECT_TRUE(query.NewSince.EqualsExact(Utc(2026, 12, 8, 0, 30)));
  EXPECT_TRUE(query.ArrivingSince.EqualsExact(Utc(2026, 12, 14, 23, 30)));
  EXPECT_EQ(query.Today, base::DateOnly(2026, 12, 15));
  EXPECT_EQ(query.Days, 7);
  EXPECT_FALSE(query.App);
}

TEST(MonitorToolset, AcknowledgeAndResolveOnlySetTheFlags) {
  Tools tools;
  EXPECT_EQ(tools.Call("acknowledge_fault", AgentToolArguments().Set("fingerprint", "F")), "F acknowledged.");
  EXPECT_EQ(tools.Call("resolve_fault", AgentToolArguments().Set("fingerprint", "F")),
            "F resolved. A new occurrence will reopen it.");
  // One command per call, in call order. Both tools can only be seen setting the flag to true
  // here.
  EXPECT_EQ(tools.ports->Commands, (std::vector<std::string>{"ack F true", "resolve F true"}));
}

TEST(MonitorAgentToolRegistration, AddsTheToolsetOnceWithTheClock) {
  base::ServiceCollection services;
  auto ports = std::make_shared<RecordingPorts>();
  // Both interfaces are registered with the same object, so the query made through the provider
  // can be read from ports at the end.
  services.AddSingleton<IFaultStoreReads>(std::static_pointer_cast<IFaultStoreReads>(ports));
  services.AddSingleton<IFaultCommands>(std::static_pointer_cast<IFaultCommands>(ports));
  auto clock = std::make_shared<FixedClock>(Utc(2026, 12, 15, 0, 30));
  // The clock is registered before the tools are added, and the provider still holds a single
  // TimeProvider afterwards, so the registration keeps a clock that is already there.
  services.AddSingleton<base::TimeProvider>(clock);
  MonitorAgentToolRegistration::AddMonitorAgentTools(services);
  // The second call has no effect, unlike the relay client registration, which adds its services
  // again.
  MonitorAgentToolRegistration::AddMonitorAgentTools(services);
  auto provider = services.BuildServiceProvider();
  auto sources = provider->GetServices<application::IAgentToolSource>();
  ASSERT_EQ(sources.size(), 1u);
  EXPECT_EQ(sources[0]->ModuleId(), "monitor");
  EXPECT_EQ(provider->GetServices<base::TimeProvider>().size(), 1u);
  // Index 2 is fault_counts in the order fixed above. It is used because its query depends on the
  // clock: Today being 15 December shows that the toolset received the fixed clock and not the
  // system's.
  sources[0]->Tools()[2].Implementation->InvokeAsync({}).Result();
  EXPECT_EQ(ports->CountQueries.at(0).Today, base::DateOnly(2026, 12, 15));
}

}  // namespace
}  // namespace modules::monitor
