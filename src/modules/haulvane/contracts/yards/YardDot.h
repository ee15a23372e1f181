#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::haulvane {

// The tone of a yard tile's status dot, chosen by the install; travels as its number.
QX_ENUM_STYLED(YardDot, std::int32_t, base::EnumStyle<base::EnumOpen>, Pass = 0, Warn = 1, Fail = 2,
               Muted = 3)

}  // namespace modules::haulvane
