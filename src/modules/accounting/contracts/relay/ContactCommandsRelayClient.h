#pragma once

#include "modules/accounting/contracts/ports/IContactCommands.h"
#include "modules/accounting/contracts/relay/AccountingRelayClientMacros.h"

namespace modules::accounting {

// IContactCommands over the relay: one relay call per operation.
QX_ACCOUNTING_RELAY_CLIENT(ContactCommands);

}  // namespace modules::accounting
