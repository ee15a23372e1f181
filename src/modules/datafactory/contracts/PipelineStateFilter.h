#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::datafactory {

// The state filter of the pipeline list.
// Never sent; named for the text form of the records holding it.
QX_ENUM_STYLED(PipelineStateFilter, std::int32_t, base::EnumStyle<base::EnumOpen>, All = 0, Enabled = 1,
               Failing = 2, Paused = 3)

}  // namespace modules::datafactory
