#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "modules/monitor/contracts/FaultCounts.h"
#include "modules/monitor/contracts/FaultQuery.h"
#include "modules/monitor/contracts/MonitorRelayJson.h"

namespace modules::monitor {

// The install's fault groups, occurrences, applications and overview figures.
class IFaultStoreReads {
 public:
  virtual ~IFaultStoreReads() = default;
  // The groups matching the query, worst first, at most query.Take.
  virtual base::Task<FaultGroupList> GroupsAsync(FaultQuery query, base::CancellationToken cancellation) = 0;
  // Up to `take` occurrences of one group, newest first.
  virtual base::Task<FaultList> OccurrencesAsync(std::string fingerprint, std::int32_t take,
                                                 base::CancellationToken cancellation) = 0;
  // The applications that have faults.
  virtual base::Task<TextList> AppsAsync(base::CancellationToken cancellation) = 0;
  virtual base::Task<FaultCounts> CountsAsync(FaultCountsQuery query,
                                              base::CancellationToken cancellation) = 0;
};

}  // namespace modules::monitor
