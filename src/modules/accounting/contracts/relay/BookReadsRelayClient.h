#pragma once

#include "modules/accounting/contracts/ports/IBookReads.h"
#include "modules/accounting/contracts/relay/AccountingRelayClientMacros.h"

namespace modules::accounting {

// IBookReads over the relay: one relay call per operation.
QX_ACCOUNTING_RELAY_CLIENT(BookReads);

}  // namespace modules::accounting
