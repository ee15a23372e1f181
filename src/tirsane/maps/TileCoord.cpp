/*
 * Writes a tile's address in the same Z/X/Y order as the disk cache's folders.
 */
#include "tirsane/maps/TileCoord.h"

namespace tirsane::maps {

std::string TileCoord::ToString() const {
  return std::to_string(Z) + "/" + std::to_string(X) + "/" + std::to_string(Y);
}

}  // namespace tirsane::maps
