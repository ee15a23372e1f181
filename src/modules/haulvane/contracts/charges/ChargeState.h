#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::haulvane {

// A charge line is pending until it is invoiced; travels as its number.
QX_ENUM_STYLED(ChargeState, std::int32_t, base::EnumStyle<base::EnumOpen>, Pending = 0, Invoiced = 1)

}  // namespace modules::haulvane
