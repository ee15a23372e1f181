#include "modules/monitor/support/MonitorSamples.h"

namespace monitor_screens_test {

using namespace modules::monitor;

DayFaultCountsList Days(const std::vector<LevelCounts>& days) {
  std::vector<std::optional<DayFaultCounts>> list;
  const base::DateOnly last(2025, 3, 14);
  for (std::size_t i = 0; i < days.size(); ++i) {
    DayFaultCounts day;
    day.Day = last.AddDays(static_cast<int>(i) - static_cast<int>(days.size()) + 1);
    day.New = days[i];
    list.emplace_back(day);
  }
  return base::wire::MakeList(std::move(list));
}

FaultCounts SampleCounts(const std::vector<AppRow>& apps) {
  FaultCounts counts;
  counts.Open = LevelCounts{.Critical = 3, .Error = 4, .Warning = 5};
  counts.NewSince = 1234;
  counts.ArrivingSince = 2;
  counts.AwaitingAcknowledgement = 7;
  std::vector<std::optional<AppFaultCounts>> byApp;
  for (const AppRow& app : apps) {
    AppFaultCounts row;
    row.App = app.Name;
    row.Open = LevelCounts{.Critical = app.Critical, .Error = app.Error, .Warning = app.Warning};
    byApp.emplace_back(row);
  }
  counts.ByApp = base::wire::MakeList(std::move(byApp));
  counts.NewByDay = Days({{.Critical = 0, .Error = 1, .Warning = 2},
                          {.Critical = 1, .Error = 0, .Warning = 0},
                          {.Critical = 0, .Error = 0, .Warning = 0},
                          {.Critical = 5, .Error = 3, .Warning = 2},
                          {.Critical = 0, .Error = 2, .Warning = 4},
                          {.Critical = 1, .Error = 1, .Warning = 1},
                          {.Critical = 2, .Error = 0, .Warning = 3}});
  return counts;
}

FaultGroup Group(std::string fingerprint, FaultLevel level, int count, std::string app, std::string module) {
  FaultGroup group;
  group.Fingerprint = std::move(fingerprint);
  group.Origin.App = std::move(app);
  group.Origin.Module = std::move(module);
  group.Level = level;
  group.Type = "System.InvalidOperationException";
  group.Message = "The invoice run stopped: " + group.Fingerprint;
  group.Count = count;
  group.FirstSeen = *base::DateTimeOffset::TryParseIso("2025-03-14T08:00:00+00:00");
  group.LastSeen = *base::DateTimeOffset::TryParseIso("2025-03-14T09:00:00+00:00");
  return group;
}

FaultGroupList GroupList(const std::vector<FaultGroup>& groups) {
  std::vector<std::optional<FaultGroup>> list(groups.begin(), groups.end());
  return base::wire::MakeList(std::move(list));
}

FaultGroupList SampleGroups(int count) {
  std::vector<FaultGroup> groups;
  const char* modules[] = {"Invoices", "Scales", "Gate", "Sync"};
  const FaultLevel levels[] = {FaultLevel::Critical, FaultLevel::Error, FaultLevel::Warning};
  for (int i = 0; i < count; ++i) {
    FaultGroup group = Group("fp-" + std::to_string(i), levels[i % 3], (i + 1) * 37,
                             i % 2 ? "gate" : "billing", modules[i % 4]);
    group.Acknowledged = i % 4 == 1;
    group.Resolved = i % 5 == 4;
    groups.push_back(group);
  }
  return GroupList(groups);
}

TextList Texts(const std::vector<std::string>& texts) {
  std::vector<std::optional<std::string>> list(texts.begin(), texts.end());
  return base::wire::MakeList(std::move(list));
}

}  // namespace monitor_screens_test
