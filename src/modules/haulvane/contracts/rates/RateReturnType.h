#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::haulvane {

// Where the empty goes after the move; travels as its number.
QX_ENUM_STYLED(RateReturnType, std::int32_t, base::EnumStyle<base::EnumOpen>, SameAsOrigin = 0, Terminal = 1,
               Port = 2, None = 3)

}  // namespace modules::haulvane
