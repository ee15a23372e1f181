#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::datafactory {

// The result of a linked service's last connectivity test.
// Travels as its number; a number the install adds later passes through unchanged.
QX_ENUM_STYLED(ServiceHealth, std::int32_t, base::EnumStyle<base::EnumOpen>, Reachable = 0, Unreachable = 1,
               Untested = 2)

}  // namespace modules::datafactory
