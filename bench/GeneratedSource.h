/*
 * Makes map tiles in memory as 256 by 256 PNG images whose pixels follow from the tile's X and Y,
 * so neither network nor disk takes part and the same coordinate gives the same picture. The work
 * is done inside FetchAsync, which encodes the tile before returning an already completed task.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tirsane/gfx/Image.h"
#include "tirsane/maps/ITileSource.h"

namespace bench {

// Answers at once with a generated tile, so the first frame holds everything it shows.
class GeneratedSource : public tirsane::maps::ITileSource {
 public:
  std::string Id() const override { return "generated"; }
  std::optional<std::string> Attribution() const override { return std::nullopt; }
  int MinZoom() const override { return 0; }
  int MaxZoom() const override { return 19; }
  int MaxConcurrentFetches() const override { return 12; }
  base::Task<std::optional<tirsane::maps::TileBytes>> FetchAsync(tirsane::maps::TileCoord tile,
                                                                 base::CancellationToken) override {
    std::vector<uint32_t> pixels(256 * 256);
    // The offsets wrap at a byte: tile.X of 7 adds 280, which the mask cuts to 24.
    for (int y = 0; y < 256; ++y)
      for (int x = 0; x < 256; ++x)
        pixels[y * 256 + x] = 0xFF000000u | static_cast<uint32_t>(((x ^ y) + tile.X * 40) & 0xFF) << 16 |
                              static_cast<uint32_t>((y + tile.Y * 60) & 0xFF) << 8 |
                              static_cast<uint32_t>(x & 0xFF);
    auto png = tirsane::gfx::Image::FromPixels(256, 256, pixels)->EncodePng();
    return base::FromResult<std::optional<tirsane::maps::TileBytes>>(
        tirsane::maps::TileBytes(png.begin(), png.end()));
  }
};

}  // namespace bench
