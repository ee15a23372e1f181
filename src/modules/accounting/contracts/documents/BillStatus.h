#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::accounting {

// Where a bill stands; travels as its number.
enum class BillStatus : std::int32_t { ToApprove = 0, Approved = 1, Scheduled = 2, Paid = 3 };

}  // namespace modules::accounting

template <>
struct base::wire::EnumText<modules::accounting::BillStatus> {
  using E = modules::accounting::BillStatus;
  static constexpr std::string_view TypeName = "BillStatus";
  static constexpr bool WrittenAsNames = false;
  static constexpr bool Open = true;
  static constexpr EnumName<E> Names[] = {
      {E::ToApprove, "ToApprove"}, {E::Approved, "Approved"}, {E::Scheduled, "Scheduled"}, {E::Paid, "Paid"}};
};
