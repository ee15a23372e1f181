#pragma once

#include "modules/accounting/contracts/ports/IRateCommands.h"
#include "modules/accounting/contracts/relay/AccountingRelayClientMacros.h"

namespace modules::accounting {

// IRateCommands over the relay: one relay call per operation.
QX_ACCOUNTING_RELAY_CLIENT(RateCommands);

}  // namespace modules::accounting
