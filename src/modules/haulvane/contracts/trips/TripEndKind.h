#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::haulvane {

// What kind of place a trip starts or ends at; travels as its number.
QX_ENUM_STYLED(TripEndKind, std::int32_t, base::EnumStyle<base::EnumOpen>, Terminal = 0, Port = 1, Site = 2,
               Yard = 3)

}  // namespace modules::haulvane
