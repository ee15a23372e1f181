// The member tables of the wire records this folder's headers declare, compiled here once: each
// header declares its records' tables with QX_WIRE_DESCRIBED_ONCE, so no other source instantiates
// them (scripts/wire_records.py --write keeps the two in line).
#include "base/wire/Record.h"
#include "modules/accounting/contracts/dashboard/AccountingModuleTarget.h"
#include "modules/accounting/contracts/dashboard/AccountingPeriod.h"
#include "modules/accounting/contracts/dashboard/ActivityEntry.h"
#include "modules/accounting/contracts/dashboard/AttentionItem.h"
#include "modules/accounting/contracts/dashboard/Balances.h"
#include "modules/accounting/contracts/dashboard/BookProfile.h"
#include "modules/accounting/contracts/dashboard/CashflowMonth.h"
#include "modules/accounting/contracts/dashboard/DashboardSnapshot.h"
#include "modules/accounting/contracts/dashboard/ProfitAndLoss.h"
#include "modules/accounting/contracts/dashboard/UnbalancedEntry.h"

QX_WIRE_DESCRIBE(modules::accounting::AccountingModuleTarget);
QX_WIRE_DESCRIBE(modules::accounting::AccountingPeriod);
QX_WIRE_DESCRIBE(modules::accounting::ActivityEntry);
QX_WIRE_DESCRIBE(modules::accounting::AttentionItem);
QX_WIRE_DESCRIBE(modules::accounting::Balances);
QX_WIRE_DESCRIBE(modules::accounting::BookProfile);
QX_WIRE_DESCRIBE(modules::accounting::CashflowMonth);
QX_WIRE_DESCRIBE(modules::accounting::DashboardSnapshot);
QX_WIRE_DESCRIBE(modules::accounting::ProfitAndLoss);
QX_WIRE_DESCRIBE(modules::accounting::UnbalancedEntry);
