#pragma once

#include "modules/accounting/contracts/ports/IBookAdministration.h"
#include "modules/accounting/contracts/relay/AccountingRelayClientMacros.h"

namespace modules::accounting {

// IBookAdministration over the relay: one relay call per operation.
QX_ACCOUNTING_RELAY_CLIENT(BookAdministration);

}  // namespace modules::accounting
