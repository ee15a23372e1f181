#pragma once

#include <cstdint>
#include <string>

#include "base/wire/Kinds.h"

namespace modules::accounting {

// The module's destinations, one per page of its rail (SampleLedgers has no row).
QX_ENUM_STYLED(AccountingModuleId, std::int32_t, base::EnumStyle<base::EnumOpen>, Dashboard = 0,
               ChartOfAccounts = 1, Invoices = 2, Bills = 3, Reconcile = 4, Journal = 5, Reports = 6,
               Organizations = 7, Contacts = 8, ChargeCodes = 9, Rates = 10, Settings = 11,
               SampleLedgers = 12, ReceivePayments = 13, SendPayments = 14, Offsets = 15)

// The member's name ("ChartOfAccounts"), or its digits for a value without one.
std::string NameOf(AccountingModuleId module);
// The rail label: the name with a space before every capital after the first, that capital lowered
// ("Chart of accounts").
std::string Label(AccountingModuleId module);

}  // namespace modules::accounting
