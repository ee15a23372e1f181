#pragma once

#include <optional>
#include <string>

#include "base/wire/Types.h"
#include "modules/haulvane/contracts/billing/BillingRow.h"

namespace modules::haulvane {

// Whether the lines the user ticked on the billing page may go on one invoice.
class BillingRules {
 public:
  // Each rule is tried on every line before the next: nothing picked; a line not pending (a row without
  // a charge among them); an expense; a line without a customer; lines of more than one customer,
  // compared exactly. Null entries are passed over, so a list of them alone picks nothing. A null list
  // is refused naming "picked".
  static std::optional<std::string> Refusal(const base::wire::RecordList<BillingRow>& picked);
};

}  // namespace modules::haulvane
