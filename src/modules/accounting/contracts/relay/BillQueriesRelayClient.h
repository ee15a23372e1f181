#pragma once

#include "modules/accounting/contracts/ports/IBillQueries.h"
#include "modules/accounting/contracts/relay/AccountingRelayClientMacros.h"

namespace modules::accounting {

// IBillQueries over the relay: one relay call per operation.
QX_ACCOUNTING_RELAY_CLIENT(BillQueries);

}  // namespace modules::accounting
