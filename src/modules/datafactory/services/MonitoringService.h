#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "modules/datafactory/contracts/IAlertStoreReads.h"
#include "modules/datafactory/contracts/IMonitoringStoreReads.h"
#include "modules/datafactory/contracts/LiveEvent.h"
#include "modules/datafactory/contracts/MonitoringStrip.h"

namespace modules::datafactory {

// The live feed, the runs of one pipeline and today's figures, by the install's clock rather than the
// local one; passes the other monitoring reads through.
class MonitoringService {
 public:
  MonitoringService(std::shared_ptr<IMonitoringStoreReads> store, std::shared_ptr<IAlertStoreReads> alerts);

  const std::shared_ptr<IMonitoringStoreReads>& Store() const { return store_; }

  base::Task<base::wire::List<LiveEvent>> LiveAsync(base::CancellationToken cancellation = {});
  // The pipeline's runs (its id exactly), latest start first.
  base::Task<base::wire::List<RunSummary>> RunsForAsync(std::optional<std::string> pipelineId,
                                                        base::CancellationToken cancellation = {});
  // Runs started on the install's calendar day, each date read at its own offset; the service counts
  // are the caller's. Rows beyond the 64-bit range fail the task with OverflowException.
  base::Task<MonitoringStrip> StripAsync(std::int32_t servicesReachable, std::int32_t servicesTotal,
                                         base::CancellationToken cancellation = {});
  base::Task<base::wire::List<RunSummary>> RunsAsync(base::CancellationToken cancellation = {});
  base::Task<std::optional<RunSummary>> RunAsync(std::optional<std::string> id,
                                                 base::CancellationToken cancellation = {});
  base::Task<base::wire::List<DataFreshness>> FreshnessAsync(base::CancellationToken cancellation = {});

 private:
  std::shared_ptr<IMonitoringStoreReads> store_;
  std::shared_ptr<IAlertStoreReads> alerts_;
};

}  // namespace modules::datafactory
