#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::datafactory {

// Outcome of a pipeline's last run, or Running, or Paused.
// Travels as its number; a number the install adds later passes through unchanged.
QX_ENUM_STYLED(PipelineState, std::int32_t, base::EnumStyle<base::EnumOpen>, Succeeded = 0, Running = 1,
               Failed = 2, Paused = 3)

}  // namespace modules::datafactory
