#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::haulvane {

// Whether a lane ends at a facility (a terminal) or in a zone; travels as its number.
QX_ENUM_STYLED(LaneDestinationKind, std::int32_t, base::EnumStyle<base::EnumOpen>, Facility = 0, Zone = 1)

}  // namespace modules::haulvane
