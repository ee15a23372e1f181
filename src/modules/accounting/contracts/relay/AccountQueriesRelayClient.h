#pragma once

#include "modules/accounting/contracts/ports/IAccountQueries.h"
#include "modules/accounting/contracts/relay/AccountingRelayClientMacros.h"

namespace modules::accounting {

// IAccountQueries over the relay: one relay call per operation.
QX_ACCOUNTING_RELAY_CLIENT(AccountQueries);

}  // namespace modules::accounting
