#pragma once

#include "modules/accounting/contracts/ports/IJournalQueries.h"
#include "modules/accounting/contracts/relay/AccountingRelayClientMacros.h"

namespace modules::accounting {

// IJournalQueries over the relay: one relay call per operation.
QX_ACCOUNTING_RELAY_CLIENT(JournalQueries);

}  // namespace modules::accounting
