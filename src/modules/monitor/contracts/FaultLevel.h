#pragma once

#include <cstdint>
#include <string_view>

#include "base/wire/Kinds.h"

namespace modules::monitor {

// Ordered by severity: a level at or worse than another compares greater or equal. Open: the install
// may send numbers this application has no name for, and they pass through unchanged.
QX_ENUM_STYLED(FaultLevel, std::int32_t, base::EnumStyle<base::EnumOpen>, Warning = 0, Error = 1,
               Critical = 2)

// "Warning", "Error", "Critical", or the digits of an unnamed level.
std::string FaultLevelName(FaultLevel level);

}  // namespace modules::monitor
