#pragma once

#include <memory>

#include "modules/accounting/contracts/hosting/IAccountingNavigator.h"

namespace modules::accounting {
class AccountingShell;
}

namespace editions {

// Moves the accounting shell's rail to a destination. A destination without a rail row that the shell
// keeps as a page of its own (the sample ledgers) is shown directly; anything else is refused with the
// sentence that lists the rail.
class AccountingShellNavigator : public modules::accounting::IAccountingNavigator {
 public:
  explicit AccountingShellNavigator(std::shared_ptr<modules::accounting::AccountingShell> shell);

  base::Task<modules::accounting::NavigationOutcome> RequestAsync(
      modules::accounting::AccountingDestination destination,
      base::CancellationToken cancellation = {}) override;

 private:
  std::shared_ptr<modules::accounting::AccountingShell> shell_;
};

}  // namespace editions
