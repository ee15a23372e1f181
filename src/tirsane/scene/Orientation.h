/*
 * A choice between horizontal and vertical with fixed 32-bit values.
 */
#pragma once

#include <cstdint>

namespace tirsane {

enum class Orientation : std::int32_t { Horizontal = 0, Vertical = 1 };

}  // namespace tirsane
