#pragma once

#include <cstdint>

namespace tirsane {

// How an element places itself inside the slot its container offers, on one axis.
enum class Alignment : std::int32_t { Stretch = 0, Start = 1, Center = 2, End = 3 };

}  // namespace tirsane
