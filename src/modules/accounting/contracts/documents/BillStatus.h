#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::accounting {

// Where a bill stands; travels as its number.
QX_ENUM_STYLED(BillStatus, std::int32_t, base::EnumStyle<base::EnumOpen>, ToApprove = 0, Approved = 1,
               Scheduled = 2, Paid = 3)

}  // namespace modules::accounting
