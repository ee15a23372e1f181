#pragma once

#include "modules/accounting/contracts/ports/IJournalCommands.h"
#include "modules/accounting/contracts/relay/AccountingRelayClientMacros.h"

namespace modules::accounting {

// IJournalCommands over the relay: one relay call per operation.
QX_ACCOUNTING_RELAY_CLIENT(JournalCommands);

}  // namespace modules::accounting
