/*
 * Horizontal placement of a printed line, Left being the zero value.
 */
#pragma once

#include <cstdint>

namespace tirsane {

enum class PrintTextAlignment : int32_t { Left = 0, Center = 1, Right = 2 };

}  // namespace tirsane
