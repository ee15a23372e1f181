#pragma once

#include "modules/accounting/contracts/ports/ISampleLedgerQueries.h"
#include "modules/accounting/contracts/relay/AccountingRelayClientMacros.h"

namespace modules::accounting {

// ISampleLedgerQueries over the relay: one relay call per operation.
QX_ACCOUNTING_RELAY_CLIENT(SampleLedgerQueries);

}  // namespace modules::accounting
