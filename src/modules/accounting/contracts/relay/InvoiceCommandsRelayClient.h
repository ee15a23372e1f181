#pragma once

#include "modules/accounting/contracts/ports/IInvoiceCommands.h"
#include "modules/accounting/contracts/relay/AccountingRelayClientMacros.h"

namespace modules::accounting {

// IInvoiceCommands over the relay: one relay call per operation.
QX_ACCOUNTING_RELAY_CLIENT(InvoiceCommands);

}  // namespace modules::accounting
