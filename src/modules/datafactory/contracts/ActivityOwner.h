#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::datafactory {

// Who made an activity: an agent, or a draft not yet reviewed.
// Travels as its number; a number the install adds later passes through unchanged.
QX_ENUM_STYLED(ActivityOwner, std::int32_t, base::EnumStyle<base::EnumOpen>, Agent = 0, Draft = 1)

}  // namespace modules::datafactory
