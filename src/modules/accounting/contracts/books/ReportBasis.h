#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::accounting {

// The accounting basis of a report; travels as its number.
enum class ReportBasis : std::int32_t { Accrual = 0, Cash = 1 };

}  // namespace modules::accounting

template <>
struct base::wire::EnumText<modules::accounting::ReportBasis> {
  using E = modules::accounting::ReportBasis;
  static constexpr std::string_view TypeName = "ReportBasis";
  static constexpr bool WrittenAsNames = false;
  static constexpr bool Open = true;
  static constexpr EnumName<E> Names[] = {{E::Accrual, "Accrual"}, {E::Cash, "Cash"}};
};
