#pragma once

#include <cstdint>

namespace tirsane {

// How an image fills its rectangle: natural size, distorted to fit, fitted whole, or covering it.
enum class Stretch : std::int32_t { None = 0, Fill = 1, Uniform = 2, UniformToFill = 3 };

}  // namespace tirsane
