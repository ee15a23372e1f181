/*
 * Turns an action key into the phrase that names it by scanning a small fixed table.
 */
#include "modules/accounting/contracts/hosting/AccountingActions.h"

#include <utility>

namespace modules::accounting {

std::string AccountingActions::Verb(std::string_view actionKey) {
  static constexpr std::pair<std::string_view, std::string_view> verbs[] = {
      {"bills.approve", "approve bills"},
      {"payRuns.commit", "commit pay runs"},
      {"journal.post", "post to the journal"},
      {"reconcile.finish", "finish reconciliations"},
  };
  for (const auto& [key, verb] : verbs)
    if (key == actionKey) return std::string(verb);
  // A key missing from the table comes back unchanged, so a sentence built around the verb still
  // names the action.
  return std::string(actionKey);
}

}  // namespace modules::accounting
