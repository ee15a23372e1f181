#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::haulvane {

// What a hazardous-materials designation says of a route; travels as its number.
QX_ENUM_STYLED(HazmatDesignation, std::int32_t, base::EnumStyle<base::EnumOpen>, Designated = 0,
               Restricted = 1, Preferred = 2)

}  // namespace modules::haulvane
