/*
 * Sets the phrase from AccountingActions::Verb into a fixed refusal sentence; a key without a
 * phrase appears in it as it stands.
 */
#include "modules/accounting/contracts/hosting/AccountingPermissions.h"

#include "modules/accounting/contracts/hosting/AccountingActions.h"

namespace modules::accounting {

std::string AccountingPermissions::Refusal(std::string_view actionKey) {
  return "Your role can't " + AccountingActions::Verb(actionKey) +
         " — an Admin grants it in Settings › Permissions.";
}

}  // namespace modules::accounting
