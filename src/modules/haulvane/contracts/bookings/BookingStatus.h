#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::haulvane {

// Where a booking stands; travels as its number.
QX_ENUM_STYLED(BookingStatus, std::int32_t, base::EnumStyle<base::EnumOpen>, Booked = 0, Confirmed = 1,
               Cancelled = 2)

}  // namespace modules::haulvane
