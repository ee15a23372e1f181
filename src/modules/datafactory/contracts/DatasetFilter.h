#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::datafactory {

// Which datasets the dataset list shows, by freshness.
// Never sent; named for the text form of the records holding it.
QX_ENUM_STYLED(DatasetFilter, std::int32_t, base::EnumStyle<base::EnumOpen>, All = 0, Fresh = 1, Stale = 2)

}  // namespace modules::datafactory
