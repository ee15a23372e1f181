#pragma once

#include "modules/accounting/contracts/ports/IReconcileCommands.h"
#include "modules/accounting/contracts/relay/AccountingRelayClientMacros.h"

namespace modules::accounting {

// IReconcileCommands over the relay: one relay call per operation.
QX_ACCOUNTING_RELAY_CLIENT(ReconcileCommands);

}  // namespace modules::accounting
