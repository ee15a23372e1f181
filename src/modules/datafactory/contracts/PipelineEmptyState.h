#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::datafactory {

// Why a filtered pipeline list is empty.
// Never sent; named for the text form of the records holding it.
QX_ENUM_STYLED(PipelineEmptyState, std::int32_t, base::EnumStyle<base::EnumOpen>, None = 0, NoPipelines = 1,
               NoMatch = 2)

}  // namespace modules::datafactory
