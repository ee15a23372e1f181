#pragma once

#include <cstdint>
#include <string>

#include "base/EnumText.h"

namespace tirsane {

QX_ENUM(EnvironmentKind, std::int32_t, Production = 0, Staging = 1, Development = 2)

// The member name.
std::string ToString(EnvironmentKind kind);

}  // namespace tirsane
