/*
 * Resolves a destination against the labels on the accounting rail and acts on the first match:
 * select the rail row, else show a page the shell holds, else return the resolver's outcome
 * untouched.
 */
#include "editions/AccountingShellNavigator.h"

#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "modules/accounting/contracts/hosting/AccountingNavigation.h"
#include "modules/accounting/screens/AccountingShell.h"
#include "tirsane/shell/NavigationView.h"

namespace editions {

using modules::accounting::AccountingDestination;
using modules::accounting::NavigationOutcome;

AccountingShellNavigator::AccountingShellNavigator(
    std::shared_ptr<modules::accounting::AccountingShell> shell)
    : shell_(std::move(shell)) {
  base::ThrowIfNull(shell_, "shell");
}

base::Task<NavigationOutcome> AccountingShellNavigator::RequestAsync(AccountingDestination destination,
                                                                     base::CancellationToken cancellation) {
  // The one cancellation check, made before anything on screen changes; a move that has begun runs
  // to its end.
  cancellation.ThrowIfCancellationRequested();
  std::vector<std::string> labels;
  // A null item still adds an empty label, so a position in the list equals the rail index. With
  // items A, null, B, label B stays at 2, the index to select.
  for (const auto& item : shell_->Nav()->Items()) labels.push_back(item ? item->Text : std::string());
  auto route = modules::accounting::AccountingNavigation::Resolve(destination.Module, labels);
  if (route.RailIndex) {
    shell_->Nav()->SetSelectedIndex(static_cast<std::int32_t>(*route.RailIndex));
    co_return route.Outcome;
  }
  // Without a rail row, a page the shell keeps under the spaced name: without this a book without a
  // chart could never reach the sample ledgers.
  auto& pages = shell_->Pages();
  const auto own = pages.find(modules::accounting::Label(destination.Module));
  if (own != pages.end()) {
    shell_->ShowPage(own->second);
    co_return NavigationOutcome{.Navigated = true};
  }
  co_return route.Outcome;
}

}  // namespace editions
