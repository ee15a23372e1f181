#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::accounting {

// What a vendor's document is; travels as its number.
QX_ENUM_STYLED(BillKind, std::int32_t, base::EnumStyle<base::EnumOpen>, Invoice = 0, Credit = 1, Expense = 2)

}  // namespace modules::accounting
