#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::accounting {

// Which kind of settlement an allocation belongs to; travels as its number.
QX_ENUM_STYLED(SettlementKind, std::int32_t, base::EnumStyle<base::EnumOpen>,
               Receipt = 0,  // money received from a customer
               Payment = 1,  // money paid to a vendor
               Offset = 2)   // what an organization owes set against what it is owed

}  // namespace modules::accounting
