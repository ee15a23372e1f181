#pragma once

#include "modules/accounting/contracts/ports/IChargeCodeCommands.h"
#include "modules/accounting/contracts/relay/AccountingRelayClientMacros.h"

namespace modules::accounting {

// IChargeCodeCommands over the relay: one relay call per operation.
QX_ACCOUNTING_RELAY_CLIENT(ChargeCodeCommands);

}  // namespace modules::accounting
