#pragma once

#include <optional>

#include "base/Decimal.h"
#include "base/wire/Record.h"
#include "modules/accounting/contracts/dashboard/AccountingPeriod.h"

namespace modules::accounting {

// The result of one period; a loss is a negative net income.
struct ProfitAndLoss {
  QX_WIRE_RECORD(ProfitAndLoss);
  QX_MEMBER(std::optional<AccountingPeriod>, Period);
  QX_MEMBER(base::Decimal, NetIncome);
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::ProfitAndLoss);
