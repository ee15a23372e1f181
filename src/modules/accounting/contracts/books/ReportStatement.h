#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::accounting {

// Which financial statement a report is; travels as its number.
QX_ENUM_STYLED(ReportStatement, std::int32_t, base::EnumStyle<base::EnumOpen>, ProfitAndLoss = 0,
               BalanceSheet = 1, TrialBalance = 2)

}  // namespace modules::accounting
