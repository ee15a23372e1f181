/*
 * Reads alerts through one port and filters them here, and passes acknowledgements straight to
 * another; it keeps no alerts between calls.
 */
#include "modules/datafactory/services/AlertService.h"

#include "modules/datafactory/contracts/AlertFiltering.h"

namespace modules::datafactory {

AlertService::AlertService(std::shared_ptr<IAlertStoreReads> store, std::shared_ptr<IAlertCommands> commands)
    : store_(std::move(store)), commands_(std::move(commands)) {}

// The filter is taken by value because it is used after the wait, when a caller's own copy may be
// gone. The store never sees it.
base::Task<base::wire::List<Alert>> AlertService::ListAsync(AlertFilter filter,
                                                            base::CancellationToken cancellation) {
  auto listing = store_->ListAsync(std::move(cancellation));
  const base::wire::List<Alert> alerts = co_await listing;
  co_return AlertFiltering::Apply(alerts, filter);
}

// Not a coroutine: the caller awaits the command's own task, and an empty id is passed on as it
// is.
base::Task<> AlertService::SetAcknowledgedAsync(std::optional<std::string> alertId, bool acknowledged,
                                                base::CancellationToken cancellation) {
  return commands_->SetAcknowledgedAsync(std::move(alertId), acknowledged, std::move(cancellation));
}

}  // namespace modules::datafactory
