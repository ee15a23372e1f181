#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::accounting {

// The accounting basis of a report; travels as its number.
QX_ENUM_STYLED(ReportBasis, std::int32_t, base::EnumStyle<base::EnumOpen>, Accrual = 0, Cash = 1)

}  // namespace modules::accounting
