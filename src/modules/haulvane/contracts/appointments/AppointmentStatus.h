#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::haulvane {

// The application requests a slot; the terminal confirms it. Travels as its number.
QX_ENUM_STYLED(AppointmentStatus, std::int32_t, base::EnumStyle<base::EnumOpen>, Requested = 0, Confirmed = 1)

}  // namespace modules::haulvane
