#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::haulvane {

// How strongly the map warns about a road feature; travels as its number.
QX_ENUM_STYLED(RoadSeverity, std::int32_t, base::EnumStyle<base::EnumOpen>, None = 0, Warn = 1, Fail = 2)

}  // namespace modules::haulvane
