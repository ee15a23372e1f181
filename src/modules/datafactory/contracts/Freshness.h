#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::datafactory {

// How recently a dataset was written against its expected cadence.
// Travels as its number; a number the install adds later passes through unchanged.
QX_ENUM_STYLED(Freshness, std::int32_t, base::EnumStyle<base::EnumOpen>, Fresh = 0, Ageing = 1, Stale = 2)

}  // namespace modules::datafactory
