#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::haulvane {

// Whether a charge line belongs to the whole record or to one container line; travels as its number.
QX_ENUM_STYLED(ChargeScope, std::int32_t, base::EnumStyle<base::EnumOpen>, Header = 0, PerContainer = 1)

}  // namespace modules::haulvane
