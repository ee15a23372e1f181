#pragma once

#include <cstdint>

namespace tirsane::maps {

// What a layer panel shows under the map's layers.
enum class MapBasemap : std::int32_t { Off, Streets, Aerials };

}  // namespace tirsane::maps
