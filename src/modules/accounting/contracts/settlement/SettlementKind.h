#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::accounting {

// Which kind of settlement an allocation belongs to; travels as its number.
enum class SettlementKind : std::int32_t {
  Receipt = 0,  // money received from a customer
  Payment = 1,  // money paid to a vendor
  Offset = 2,   // what an organization owes set against what it is owed
};

}  // namespace modules::accounting

template <>
struct base::wire::EnumText<modules::accounting::SettlementKind> {
  using E = modules::accounting::SettlementKind;
  static constexpr std::string_view TypeName = "SettlementKind";
  static constexpr bool WrittenAsNames = false;
  static constexpr bool Open = true;
  static constexpr EnumName<E> Names[] = {
      {E::Receipt, "Receipt"}, {E::Payment, "Payment"}, {E::Offset, "Offset"}};
};
