#pragma once

#include <string>
#include <vector>

#include "modules/monitor/contracts/FaultCounts.h"
#include "modules/monitor/contracts/FaultGroup.h"
#include "modules/monitor/contracts/MonitorRelayJson.h"

namespace monitor_screens_test {

// Open 3 critical, 4 errors, 5 warnings; 1,234 new this week; seven days ending 14 Mar 2025 whose
// busiest day has 10 new groups; the apps of `apps` (name, critical, errors, warnings).
struct AppRow {
  std::string Name;
  int Critical;
  int Error;
  int Warning;
};
modules::monitor::FaultCounts SampleCounts(const std::vector<AppRow>& apps = {
                                               {"billing", 1, 2, 2}, {"gate", 2, 2, 3}, {"yard", 0, 0, 0}});
// Seven days of new groups: the given (critical, error, warning) of each day in order.
modules::monitor::DayFaultCountsList Days(const std::vector<modules::monitor::LevelCounts>& days);

// A group of `level` seen first on 14 Mar 2025 08:00 UTC and last at 09:00, with `count` occurrences.
modules::monitor::FaultGroup Group(std::string fingerprint, modules::monitor::FaultLevel level, int count,
                                   std::string app = "billing", std::string module = "Invoices");
modules::monitor::FaultGroupList GroupList(const std::vector<modules::monitor::FaultGroup>& groups);
// `count` groups over two apps and four modules, the levels in turn, some acknowledged or resolved;
// fingerprints "fp-<i>".
modules::monitor::FaultGroupList SampleGroups(int count);
modules::monitor::TextList Texts(const std::vector<std::string>& texts);

}  // namespace monitor_screens_test
