/*
 * Gives each tone of a status a fixed 32-bit value.
 */
#pragma once

#include <cstdint>

namespace tirsane {

enum class StatusTone : std::int32_t { Neutral = 0, Pass = 1, Warn = 2, Fail = 3, New = 4 };

}  // namespace tirsane
