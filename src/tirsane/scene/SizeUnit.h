#pragma once

#include <cstdint>

namespace tirsane {

// How a width or height request is read: logical pixels, or a percentage of the offered slot.
enum class SizeUnit : std::int32_t { Pixels = 0, Percent = 1 };

}  // namespace tirsane
