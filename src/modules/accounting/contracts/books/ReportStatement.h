#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::accounting {

// Which financial statement a report is; travels as its number.
enum class ReportStatement : std::int32_t { ProfitAndLoss = 0, BalanceSheet = 1, TrialBalance = 2 };

}  // namespace modules::accounting

template <>
struct base::wire::EnumText<modules::accounting::ReportStatement> {
  using E = modules::accounting::ReportStatement;
  static constexpr std::string_view TypeName = "ReportStatement";
  static constexpr bool WrittenAsNames = false;
  static constexpr bool Open = true;
  static constexpr EnumName<E> Names[] = {{E::ProfitAndLoss, "ProfitAndLoss"},
                                          {E::BalanceSheet, "BalanceSheet"},
                                          {E::TrialBalance, "TrialBalance"}};
};
