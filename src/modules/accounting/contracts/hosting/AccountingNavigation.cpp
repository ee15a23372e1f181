/*
 * Matches a destination to a row of the host's rail by text alone, and words the refusal when no
 * row fits.
 */
#include "modules/accounting/contracts/hosting/AccountingNavigation.h"

#include <algorithm>

#include "base/Text.h"

namespace modules::accounting {

AccountingRoute AccountingNavigation::Resolve(AccountingModuleId module,
                                              std::span<const std::string> railLabels) {
  const std::string name = NameOf(module);
  // The whole rail is searched for the plain name before the spaced label is tried, so a plain
  // name further down wins over a label above it. Among equal rows the first is taken.
  for (const std::string& wanted : {name, Label(module)}) {
    const auto found = std::find(railLabels.begin(), railLabels.end(), wanted);
    if (found != railLabels.end())
      return {static_cast<std::size_t>(found - railLabels.begin()), NavigationOutcome{.Navigated = true}};
  }
  return {std::nullopt,
          NavigationOutcome{.Navigated = false,
                            .Refusal = "Accounting has no destination '" + name + "'; its rail offers " +
                                       base::Join(", ", railLabels) + "."}};
}

}  // namespace modules::accounting
