#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "modules/datafactory/contracts/AlertFilter.h"
#include "modules/datafactory/contracts/IAlertCommands.h"
#include "modules/datafactory/contracts/IAlertStoreReads.h"

namespace modules::datafactory {

// The install's alerts narrowed by the alert list's filter, and their acknowledgement.
class AlertService {
 public:
  AlertService(std::shared_ptr<IAlertStoreReads> store, std::shared_ptr<IAlertCommands> commands);

  // In the store's order. A reply without a list fails the task with ArgumentNullException.
  base::Task<base::wire::List<Alert>> ListAsync(AlertFilter filter,
                                                base::CancellationToken cancellation = {});
  // Sent as asked, also when the alert already holds that flag.
  base::Task<> SetAcknowledgedAsync(std::optional<std::string> alertId, bool acknowledged,
                                    base::CancellationToken cancellation = {});

 private:
  std::shared_ptr<IAlertStoreReads> store_;
  std::shared_ptr<IAlertCommands> commands_;
};

}  // namespace modules::datafactory
