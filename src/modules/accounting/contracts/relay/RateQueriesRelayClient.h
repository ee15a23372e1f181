#pragma once

#include "modules/accounting/contracts/ports/IRateQueries.h"
#include "modules/accounting/contracts/relay/AccountingRelayClientMacros.h"

namespace modules::accounting {

// IRateQueries over the relay: one relay call per operation.
QX_ACCOUNTING_RELAY_CLIENT(RateQueries);

}  // namespace modules::accounting
