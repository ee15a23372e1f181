#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::datafactory {

// Which alerts the alert list shows: firing, acknowledged, or all of them.
// Never sent; named for the text form of the records holding it.
QX_ENUM_STYLED(AlertFilter, std::int32_t, base::EnumStyle<base::EnumOpen>, Firing = 0, Acknowledged = 1,
               All = 2)

}  // namespace modules::datafactory
