#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::haulvane {

// What occupies a yard position; travels as its number.
QX_ENUM_STYLED(YardUnitKind, std::int32_t, base::EnumStyle<base::EnumOpen>, Container = 0, Equipment = 1)

}  // namespace modules::haulvane
