#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "modules/datafactory/services/AlertService.h"
#include "modules/datafactory/services/HomeSnapshot.h"
#include "modules/datafactory/services/MonitoringService.h"
#include "modules/datafactory/services/TriggerService.h"

namespace modules::datafactory {

// Gathers the Data Factory home page in one call.
class HomeService {
 public:
  HomeService(std::shared_ptr<MonitoringService> monitoring, std::shared_ptr<TriggerService> triggers,
              std::shared_ptr<AlertService> alerts);

  // The linked-service counts are the caller's. Reads one after the other; any fault ends the load.
  base::Task<HomeSnapshot> LoadAsync(std::int32_t servicesReachable, std::int32_t servicesTotal,
                                     base::CancellationToken cancellation = {});

  // 999, 1.2k, 999.9k, 1000k, 2.5M.
  static std::string Compact(std::int64_t count);

 private:
  std::shared_ptr<MonitoringService> monitoring_;
  std::shared_ptr<TriggerService> triggers_;
  std::shared_ptr<AlertService> alerts_;
};

}  // namespace modules::datafactory
