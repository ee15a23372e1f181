#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace tirsane::maps {

// One tile of the pyramid: zoom, column (0 at longitude -180) and row (0 at the northern limit).
struct TileCoord {
  std::int32_t Z = 0;
  std::int32_t X = 0;
  std::int32_t Y = 0;

  bool operator==(const TileCoord&) const = default;
  // "17/36000/54000", for messages.
  std::string ToString() const;
};

struct TileCoordHash {
  std::size_t operator()(const TileCoord& tile) const noexcept {
    std::uint64_t key = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(tile.X)) << 32) ^
                        static_cast<std::uint32_t>(tile.Y) ^ (static_cast<std::uint64_t>(tile.Z) << 58);
    return std::hash<std::uint64_t>{}(key);
  }
};

}  // namespace tirsane::maps
