#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::haulvane {

// A trip is pending until it is completed; there is no third state.
QX_ENUM_STYLED(TripStatus, std::int32_t, base::EnumStyle<base::EnumOpen>, Pending = 0, Completed = 1)

}  // namespace modules::haulvane
