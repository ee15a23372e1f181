#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::haulvane {

// What a place of the tenant's list is; travels as its number.
QX_ENUM_STYLED(PlaceKind, std::int32_t, base::EnumStyle<base::EnumOpen>, Seaport = 0, InlandCity = 1,
               RailTerminal = 2, InlandDepot = 3)

}  // namespace modules::haulvane
