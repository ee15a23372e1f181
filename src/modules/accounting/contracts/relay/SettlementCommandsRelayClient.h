#pragma once

#include "modules/accounting/contracts/ports/ISettlementCommands.h"
#include "modules/accounting/contracts/relay/AccountingRelayClientMacros.h"

namespace modules::accounting {

// ISettlementCommands over the relay: one relay call per operation.
QX_ACCOUNTING_RELAY_CLIENT(SettlementCommands);

}  // namespace modules::accounting
