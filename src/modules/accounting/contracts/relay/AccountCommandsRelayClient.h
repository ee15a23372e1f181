#pragma once

#include "modules/accounting/contracts/ports/IAccountCommands.h"
#include "modules/accounting/contracts/relay/AccountingRelayClientMacros.h"

namespace modules::accounting {

// IAccountCommands over the relay: one relay call per operation.
QX_ACCOUNTING_RELAY_CLIENT(AccountCommands);

}  // namespace modules::accounting
