/*
 * Explicitly instantiates the outcome for each settlement type the header specializes.
 */
#include "modules/accounting/contracts/settlement/SettlementOutcome.h"

namespace modules::accounting {

template struct SettlementOutcome<Receipt>;
template struct SettlementOutcome<Payment>;
template struct SettlementOutcome<Offset>;

}  // namespace modules::accounting
