#pragma once

#include "modules/accounting/contracts/ports/IInvoiceQueries.h"
#include "modules/accounting/contracts/relay/AccountingRelayClientMacros.h"

namespace modules::accounting {

// IInvoiceQueries over the relay: one relay call per operation.
QX_ACCOUNTING_RELAY_CLIENT(InvoiceQueries);

}  // namespace modules::accounting
