#pragma once

#include "modules/accounting/contracts/ports/IBillCommands.h"
#include "modules/accounting/contracts/relay/AccountingRelayClientMacros.h"

namespace modules::accounting {

// IBillCommands over the relay: one relay call per operation.
QX_ACCOUNTING_RELAY_CLIENT(BillCommands);

}  // namespace modules::accounting
