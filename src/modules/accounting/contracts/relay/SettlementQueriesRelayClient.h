#pragma once

#include "modules/accounting/contracts/ports/ISettlementQueries.h"
#include "modules/accounting/contracts/relay/AccountingRelayClientMacros.h"

namespace modules::accounting {

// ISettlementQueries over the relay: one relay call per operation.
QX_ACCOUNTING_RELAY_CLIENT(SettlementQueries);

}  // namespace modules::accounting
