#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "modules/accounting/contracts/hosting/AccountingModuleId.h"
#include "modules/accounting/contracts/hosting/NavigationOutcome.h"

namespace modules::accounting {

// Where a host's navigator takes a module destination on its rail, and what it answers.
struct AccountingRoute {
  std::optional<std::size_t> RailIndex;  // the rail row to select; none when refused
  NavigationOutcome Outcome;
};

class AccountingNavigation {
 public:
  // The rail row labelled exactly with the member's name, else with its spaced form ("Chart of
  // accounts"); without either, a refusal listing every rail label.
  static AccountingRoute Resolve(AccountingModuleId module, std::span<const std::string> railLabels);
};

}  // namespace modules::accounting
