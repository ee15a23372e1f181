#pragma once

#include "modules/accounting/contracts/ports/IReconcileQueries.h"
#include "modules/accounting/contracts/relay/AccountingRelayClientMacros.h"

namespace modules::accounting {

// IReconcileQueries over the relay: one relay call per operation.
QX_ACCOUNTING_RELAY_CLIENT(ReconcileQueries);

}  // namespace modules::accounting
