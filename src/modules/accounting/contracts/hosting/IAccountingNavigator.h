#pragma once

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "modules/accounting/contracts/hosting/AccountingDestination.h"
#include "modules/accounting/contracts/hosting/NavigationOutcome.h"

namespace modules::accounting {

// Moves the user to a module destination. A destination the host cannot show is a refusal in the
// outcome, not a failure; a host may ignore the destination's id.
class IAccountingNavigator {
 public:
  virtual ~IAccountingNavigator() = default;
  virtual base::Task<NavigationOutcome> RequestAsync(AccountingDestination destination,
                                                     base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::accounting
