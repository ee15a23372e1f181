/*
 * Selects whether a navigation rail draws captioned rows or narrow ones.
 */
#pragma once

#include <cstdint>

namespace tirsane {

enum class NavigationDisplayMode : std::int32_t { Expanded = 0, Compact = 1 };

}  // namespace tirsane
