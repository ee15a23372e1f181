#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::accounting {

// What a ledger account holds; travels as its number.
QX_ENUM_STYLED(AccountKind, std::int32_t, base::EnumStyle<base::EnumOpen>, Asset = 0, Liability = 1,
               Equity = 2, Income = 3, Expense = 4)

}  // namespace modules::accounting
