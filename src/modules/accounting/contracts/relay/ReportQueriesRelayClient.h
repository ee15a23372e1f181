#pragma once

#include "modules/accounting/contracts/ports/IReportQueries.h"
#include "modules/accounting/contracts/relay/AccountingRelayClientMacros.h"

namespace modules::accounting {

// IReportQueries over the relay: one relay call per operation.
QX_ACCOUNTING_RELAY_CLIENT(ReportQueries);

}  // namespace modules::accounting
