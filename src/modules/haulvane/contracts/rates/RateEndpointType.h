#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::haulvane {

// What one end of a rate names; travels as its number.
QX_ENUM_STYLED(RateEndpointType, std::int32_t, base::EnumStyle<base::EnumOpen>, Port = 0, Terminal = 1,
               Zone = 2, City = 3, Site = 4)

}  // namespace modules::haulvane
