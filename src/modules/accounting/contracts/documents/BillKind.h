#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::accounting {

// What a vendor's document is; travels as its number.
enum class BillKind : std::int32_t { Invoice = 0, Credit = 1, Expense = 2 };

}  // namespace modules::accounting

template <>
struct base::wire::EnumText<modules::accounting::BillKind> {
  using E = modules::accounting::BillKind;
  static constexpr std::string_view TypeName = "BillKind";
  static constexpr bool WrittenAsNames = false;
  static constexpr bool Open = true;
  static constexpr EnumName<E> Names[] = {
      {E::Invoice, "Invoice"}, {E::Credit, "Credit"}, {E::Expense, "Expense"}};
};
