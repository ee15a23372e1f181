#pragma once

#include "modules/accounting/contracts/ports/IOrganizationQueries.h"
#include "modules/accounting/contracts/relay/AccountingRelayClientMacros.h"

namespace modules::accounting {

// IOrganizationQueries over the relay: one relay call per operation.
QX_ACCOUNTING_RELAY_CLIENT(OrganizationQueries);

}  // namespace modules::accounting
