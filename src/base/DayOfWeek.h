#pragma once

#include <cstdint>

#include "base/EnumText.h"

namespace base {

// Travels as its number, Sunday 0; any other number passes unchanged.
QX_ENUM_STYLED(DayOfWeek, std::int32_t, EnumStyle<EnumOpen>, Sunday, Monday, Tuesday, Wednesday, Thursday,
               Friday, Saturday)

}  // namespace base
