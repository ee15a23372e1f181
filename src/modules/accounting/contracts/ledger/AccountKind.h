#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::accounting {

// What a ledger account holds; travels as its number.
enum class AccountKind : std::int32_t { Asset = 0, Liability = 1, Equity = 2, Income = 3, Expense = 4 };

}  // namespace modules::accounting

template <>
struct base::wire::EnumText<modules::accounting::AccountKind> {
  using E = modules::accounting::AccountKind;
  static constexpr std::string_view TypeName = "AccountKind";
  static constexpr bool WrittenAsNames = false;
  static constexpr bool Open = true;
  static constexpr EnumName<E> Names[] = {{E::Asset, "Asset"},
                                          {E::Liability, "Liability"},
                                          {E::Equity, "Equity"},
                                          {E::Income, "Income"},
                                          {E::Expense, "Expense"}};
};
