#pragma once

#include "modules/accounting/contracts/ports/IDashboardQueries.h"
#include "modules/accounting/contracts/relay/AccountingRelayClientMacros.h"

namespace modules::accounting {

// IDashboardQueries over the relay: one relay call per operation.
QX_ACCOUNTING_RELAY_CLIENT(DashboardQueries);

}  // namespace modules::accounting
