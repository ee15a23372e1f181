#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::haulvane {

// How a rate's price is given; travels as its number.
QX_ENUM_STYLED(PriceBasis, std::int32_t, base::EnumStyle<base::EnumOpen>, Flat = 0, ContainerScale = 1,
               PerMile = 2)

}  // namespace modules::haulvane
