#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::haulvane {

// What a terminal is; travels as its number.
QX_ENUM_STYLED(TerminalKind, std::int32_t, base::EnumStyle<base::EnumOpen>, Marine = 0, RailRamp = 1,
               Depot = 2, Cfs = 3)

}  // namespace modules::haulvane
