/*
 * Builds grown copies of run masks and keeps them, most recently used first. On a miss GetLocked
 * borrows the glyph mask from RunMaskCache under that cache's lock, widens it with Dilate and
 * stores the result as an A8 surface. The list owns the entries and the index points into it, so
 * the two change together, and old entries leave from the back once the byte budget is passed.
 */
#include "tirsane/gfx/detail/HaloMaskCache.h"

#include <algorithm>
#include <cmath>

#include "tirsane/gfx/detail/TypefaceImpl.h"

namespace tirsane::gfx::detail {
namespace {

constexpr size_t kHaloBudgetBytes = 4u << 20;

struct Tap {
  int Dx;
  int Dy;
  unsigned Weight;  // of 256
};

}  // namespace

HaloMaskCache& HaloMaskCache::Shared() {
  static auto* instance = new HaloMaskCache();
  return *instance;
}

int HaloMaskCache::Grow(float radius) {
  // The half pixel makes room for the soft rim: radius 1.5 gives 2, while a zero or negative
  // radius still gives 1.
  return static_cast<int>(std::ceil(std::max(radius, 0.0f) + 0.5f));
}

std::vector<uint8_t> HaloMaskCache::Dilate(const uint8_t* source, int width, int height, int stride,
                                           float radius, int outStride) {
  const int grow = Grow(radius);
  const int outHeight = height + 2 * grow;
  // A disc of the radius with a one-pixel soft rim: each tap passes its pixel's coverage scaled by how
  // much of the tap lies inside the disc; the pixel takes the strongest.
  std::vector<Tap> taps;
  for (int dy = -grow; dy <= grow; ++dy) {
    for (int dx = -grow; dx <= grow; ++dx) {
      const float inside = std::clamp(radius + 0.5f - std::hypot(float(dx), float(dy)), 0.0f, 1.0f);
      // At radius 1 the centre weighs 256, a side neighbour 128 and a diagonal one 22, so a source
      // coverage of 255 spreads as 255, 127 and 21.
      if (inside > 0) taps.push_back({dx, dy, static_cast<unsigned>(std::lround(inside * 256))});
    }
  }
  std::vector<uint8_t> out(static_cast<size_t>(outStride) * outHeight, 0);
  for (int sy = 0; sy < height; ++sy) {
    const uint8_t* row = source + static_cast<size_t>(sy) * stride;
    for (int sx = 0; sx < width; ++sx) {
      const unsigned coverage = row[sx];
      if (coverage == 0) continue;
      for (const Tap& tap : taps) {
        // Adding grow keeps the index from going negative at the top and left edges; outStride
        // must be at least width + 2 * grow.
        uint8_t& dst = out[static_cast<size_t>(sy + grow + tap.Dy) * outStride + (sx + grow + tap.Dx)];
        const unsigned value = (coverage * tap.Weight) >> 8;
        if (value > dst) dst = static_cast<uint8_t>(value);
      }
    }
  }
  return out;
}

const RunMaskCache::Mask& HaloMaskCache::GetLocked(const std::shared_ptr<const ShapedRun>& run,
                                                   TypefaceImpl& typeface, float pixelSize, int originQuarter,
                                                   bool subpixel, uint8_t mode, float radius) {
  const Key key{RunMaskCache::MakeKey(run.get(), typeface.Id, pixelSize, originQuarter, subpixel, mode),
                static_cast<uint32_t>(std::lround(std::max(radius, 0.0f) * 64))};
  auto found = index_.find(key);
  if (found != index_.end()) {
    // Splicing relinks the node without moving it, so the iterator in the index stays valid.
    lru_.splice(lru_.begin(), lru_, found->second);
    return found->second->Value;
  }

  lru_.push_front({key, run, {}, {}});
  Entry& entry = lru_.front();
  {
    RunMaskCache& runs = RunMaskCache::Shared();
    // Held until Dilate has read the pixels, since the borrowed mask belongs to the other cache.
    std::lock_guard runLock(runs.Mutex());
    const RunMaskCache::Mask& glyphs =
        runs.GetLocked(run, typeface, pixelSize, originQuarter, subpixel, mode);
    // With no surface the entry is still kept, holding an empty mask, so a repeat lookup finds it
    // instead of building again.
    if (glyphs.Surface) {
      cairo_surface_flush(glyphs.Surface);
      const int w = cairo_image_surface_get_width(glyphs.Surface);
      const int h = cairo_image_surface_get_height(glyphs.Surface);
      const int grow = Grow(radius);
      const int outW = w + 2 * grow, outH = h + 2 * grow;
      const int outStride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, outW);
      std::vector<uint8_t> pixels = Dilate(cairo_image_surface_get_data(glyphs.Surface), w, h,
                                           cairo_image_surface_get_stride(glyphs.Surface), radius, outStride);
      // Read before the move below empties the vector.
      entry.Bytes = pixels.size();
      entry.Value = {glyphs.Left - grow, glyphs.Top - grow,
                     RunMaskCache::OwningSurface(std::move(pixels), outW, outH, outStride)};
    }
  }
  index_.emplace(key, lru_.begin());
  bytes_ += entry.Bytes + sizeof(Entry);
  // The newest entry stays even when it alone exceeds the budget, because its mask is what the
  // caller gets back.
  while (bytes_ > kHaloBudgetBytes && lru_.size() > 1) {
    Entry& last = lru_.back();
    if (last.Value.Surface) cairo_surface_destroy(last.Value.Surface);
    bytes_ -= last.Bytes + sizeof(Entry);
    index_.erase(last.EntryKey);
    lru_.pop_back();
  }
  return lru_.front().Value;
}

}  // namespace tirsane::gfx::detail
