#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::haulvane {

// The four blocks of a yard, each with a fixed purpose: loaded imports, storage, empties, chassis and
// gensets. Travels as its number; as a map key, as its member name.
QX_ENUM_STYLED(YardBlock, std::int32_t, base::EnumStyle<base::EnumOpen>, A = 0, B = 1, C = 2, D = 3)

}  // namespace modules::haulvane
