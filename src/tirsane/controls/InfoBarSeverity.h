/*
 * Defines the four InfoBar severities as a 32-bit enum, from Info to Error.
 */
#pragma once

#include <cstdint>

#include "base/EnumText.h"

namespace tirsane {

QX_ENUM(InfoBarSeverity, std::int32_t, Info = 0, Success = 1, Warning = 2, Error = 3)

}  // namespace tirsane
