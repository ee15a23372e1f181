#pragma once

#include "base/wire/Types.h"
#include "modules/accounting/contracts/dashboard/AccountingPeriod.h"

namespace tirsane {
class ComboBox;
}

namespace modules::accounting {

// A picker of the book's periods, refilled the one way every accounting page refills it: the labels
// in the given order, the chosen label kept while it is still offered, else the first (none for no
// periods). `refilling` is raised meanwhile, also when filling fails, so the page's own selection
// handler can tell a refill from the person's choice.
class PeriodChoices {
 public:
  static void Refill(tirsane::ComboBox& picker, const base::wire::RecordList<AccountingPeriod>& periods,
                     bool& refilling);
};

}  // namespace modules::accounting
