#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::haulvane {

// What an appointment is for; travels as its number.
QX_ENUM_STYLED(AppointmentKind, std::int32_t, base::EnumStyle<base::EnumOpen>, ImportPickup = 0,
               EmptyReturn = 1)

}  // namespace modules::haulvane
