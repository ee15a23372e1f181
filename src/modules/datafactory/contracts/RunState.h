#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::datafactory {

// Where a pipeline run stands.
// Travels as its number; a number the install adds later passes through unchanged.
QX_ENUM_STYLED(RunState, std::int32_t, base::EnumStyle<base::EnumOpen>, Succeeded = 0, Running = 1,
               Failed = 2, Cancelled = 3)

}  // namespace modules::datafactory
