#pragma once

#include "modules/accounting/contracts/ports/IChargeCodeQueries.h"
#include "modules/accounting/contracts/relay/AccountingRelayClientMacros.h"

namespace modules::accounting {

// IChargeCodeQueries over the relay: one relay call per operation.
QX_ACCOUNTING_RELAY_CLIENT(ChargeCodeQueries);

}  // namespace modules::accounting
