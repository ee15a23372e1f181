#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::haulvane {

// An ordinary zone, an override, or the install's one fallback; travels as its number.
QX_ENUM_STYLED(ZoneKind, std::int32_t, base::EnumStyle<base::EnumOpen>, Zone = 0, Override = 1, Fallback = 2)

}  // namespace modules::haulvane
