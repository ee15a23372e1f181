/*
 * Presence states with explicit 32-bit values, None being the zero value.
 */
#pragma once

#include <cstdint>

namespace tirsane {

enum class PresenceStatus : std::int32_t { None = 0, Online = 1, Away = 2, Busy = 3, Offline = 4 };

}  // namespace tirsane
