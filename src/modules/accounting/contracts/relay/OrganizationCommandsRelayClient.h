#pragma once

#include "modules/accounting/contracts/ports/IOrganizationCommands.h"
#include "modules/accounting/contracts/relay/AccountingRelayClientMacros.h"

namespace modules::accounting {

// IOrganizationCommands over the relay: one relay call per operation.
QX_ACCOUNTING_RELAY_CLIENT(OrganizationCommands);

}  // namespace modules::accounting
