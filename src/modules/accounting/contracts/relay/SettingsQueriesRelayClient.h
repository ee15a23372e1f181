#pragma once

#include "modules/accounting/contracts/ports/ISettingsQueries.h"
#include "modules/accounting/contracts/relay/AccountingRelayClientMacros.h"

namespace modules::accounting {

// ISettingsQueries over the relay: one relay call per operation.
QX_ACCOUNTING_RELAY_CLIENT(SettingsQueries);

}  // namespace modules::accounting
