#pragma once

#include <cstdint>
#include <string>

#include "tirsane/maps/ITileSource.h"

namespace tirsane::maps::tests {

// Generated tiles for the map tests: a 256 × 256 square of one colour, with a dark cross through its
// centre so scaling and placement show, encoded as PNG or JPEG.
std::string PngTile(uint32_t argb, int size = 256);
std::string JpegTile(uint32_t rgb, int size = 256);
// A tile whose sampled pixels are false-coloured (strong red) in the given share of rows.
std::string FalseColourTile(double share);
TileBytes AsBytes(const std::string& text);

}  // namespace tirsane::maps::tests
