#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

#include "tirsane/gfx/ColorMatrix.h"
#include "tirsane/gfx/Image.h"
#include "tirsane/maps/TileCoord.h"

namespace tirsane::maps {

// What a layer draws a tile from, kept while the tile stays on screen: its colour-filtered copy (Cairo
// has no colour filter) and, while the zoom stands, that copy scaled to the tile's size with the alpha
// applied, so a steady frame is a plain copy of pixels per tile. A tile's copies outlive its last frame
// on screen by a moment: a zoom that goes back and forth over a whole level's edge switches between two
// sets of tiles, and filtering each set again at every switch would cost a frame many times over.
// Main thread only.
class TileDrawCache {
 public:
  using ImagePtr = std::shared_ptr<const gfx::Image>;

  // Starts a frame drawn with `filter` (or none); a different filter from the last frame's drops
  // everything kept.
  void BeginFrame(const std::optional<gfx::ColorMatrix>& filter);
  // The image as the frame's filter makes it.
  ImagePtr Styled(const TileCoord& tile, const ImagePtr& image);
  // The styled image scaled to size × size with `alpha` applied.
  ImagePtr Scaled(const TileCoord& tile, const ImagePtr& image, int size, uint8_t alpha);
  // Drops what no frame used for KeepFrames frames.
  void EndFrame();
  static constexpr int KeepFrames = 30;
  void Clear();
  int Count() const { return static_cast<int>(entries_.size()); }

 private:
  struct Entry {
    ImagePtr Source;
    ImagePtr Filtered;
    ImagePtr ScaledImage;
    int Size = 0;
    uint8_t Alpha = 0;
    std::int64_t LastFrame = 0;
  };

  Entry& EntryFor(const TileCoord& tile, const ImagePtr& image);

  std::optional<gfx::ColorMatrix> filter_;
  std::int64_t frame_ = 0;
  std::unordered_map<TileCoord, Entry, TileCoordHash> entries_;
};

}  // namespace tirsane::maps
