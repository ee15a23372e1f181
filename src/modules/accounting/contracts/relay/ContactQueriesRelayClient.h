#pragma once

#include "modules/accounting/contracts/ports/IContactQueries.h"
#include "modules/accounting/contracts/relay/AccountingRelayClientMacros.h"

namespace modules::accounting {

// IContactQueries over the relay: one relay call per operation.
QX_ACCOUNTING_RELAY_CLIENT(ContactQueries);

}  // namespace modules::accounting
