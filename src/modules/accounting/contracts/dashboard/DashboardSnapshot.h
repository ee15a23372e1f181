/*
 * Bundles the dashboard's separate records into one wire record of optional single records and
 * lists. It holds data only and no rule here ties the parts together, so one may be absent while
 * others are present.
 */
#pragma once

#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/dashboard/ActivityEntry.h"
#include "modules/accounting/contracts/dashboard/AttentionItem.h"
#include "modules/accounting/contracts/dashboard/Balances.h"
#include "modules/accounting/contracts/dashboard/BookProfile.h"
#include "modules/accounting/contracts/dashboard/CashflowMonth.h"
#include "modules/accounting/contracts/dashboard/ProfitAndLoss.h"
#include "modules/accounting/contracts/dashboard/UnbalancedEntry.h"

namespace modules::accounting {

// Everything the dashboard shows, read at once; the lists keep the install's order.
struct DashboardSnapshot {
  QX_WIRE_RECORD(DashboardSnapshot);
  QX_MEMBER(std::optional<BookProfile>, Book);
  // The type is qualified because the member has the same name, which would hide the type inside
  // the struct.
  QX_MEMBER(std::optional<accounting::Balances>, Balances);
  QX_MEMBER(std::optional<accounting::ProfitAndLoss>, ProfitAndLoss);
  QX_MEMBER(base::wire::RecordList<UnbalancedEntry>, Unbalanced);
  // The list and its items can each be null; DashboardRules::Filter checks both.
  QX_MEMBER(base::wire::RecordList<AttentionItem>, Attention);
  QX_MEMBER(base::wire::RecordList<CashflowMonth>, Cashflow);
  QX_MEMBER(base::wire::RecordList<ActivityEntry>, Activity);
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::DashboardSnapshot);
