#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::datafactory {

// How bad an alert is.
// Travels as its number; a number the install adds later passes through unchanged.
QX_ENUM_STYLED(AlertSeverity, std::int32_t, base::EnumStyle<base::EnumOpen>, Error = 0, Warning = 1, Info = 2)

}  // namespace modules::datafactory
