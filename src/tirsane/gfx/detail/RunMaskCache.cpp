/*
 * Joins the glyph bitmaps of a shaped run into one A8 surface and keeps it in a list ordered by
 * last use, with a map from key to list node. A hit moves its entry to the front; a miss places
 * the glyphs, adds up their coverage in a box that just holds them, and then evicts from the back
 * until the budget is met. The caller holds this cache's mutex throughout, and the glyph cache's
 * mutex is taken inside it, so that order must hold elsewhere too.
 */
#include "tirsane/gfx/detail/RunMaskCache.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "tirsane/gfx/detail/GlyphCache.h"
#include "tirsane/gfx/detail/ShapedRun.h"
#include "tirsane/gfx/detail/TypefaceImpl.h"

namespace tirsane::gfx::detail {
namespace {

// Counts the pixels plus sizeof(Entry) for each entry, so runs without ink use up budget as well.
constexpr size_t kMaskBudgetBytes = 8u << 20;

struct Placed {
  const GlyphBitmap* Bitmap;
  int X;
  int Y;
};

}  // namespace

RunMaskCache& RunMaskCache::Shared() {
  static auto* instance = new RunMaskCache();
  return *instance;
}

// The vector moves to the heap because the surface only borrows its pixels; cairo calls the
// deleter when the surface is destroyed.
cairo_surface_t* RunMaskCache::OwningSurface(std::vector<uint8_t> pixels, int width, int height, int stride) {
  static cairo_user_data_key_t owned;
  auto* kept = new std::vector<uint8_t>(std::move(pixels));
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(kept->data(), CAIRO_FORMAT_A8, width, height, stride);
  if (cairo_surface_set_user_data(surface, &owned, kept, [](void* data) {
        delete static_cast<std::vector<uint8_t>*>(data);
      }) != CAIRO_STATUS_SUCCESS)
    delete kept;  // a surface in error, which never reads them
  return surface;
}

// The map entry goes first, while the key inside the list node can still be read.
void RunMaskCache::Evict() {
  Entry& last = lru_.back();
  if (last.Value.Surface) cairo_surface_destroy(last.Value.Surface);
  bytes_ -= last.Bytes + sizeof(Entry);
  index_.erase(last.EntryKey);
  lru_.pop_back();
}

RunMaskCache::Key RunMaskCache::MakeKey(const ShapedRun* run, uint32_t typeface, float pixelSize,
                                        int originQuarter, bool subpixel, uint8_t mode) {
  // Size is kept in 1/64 pixel: 13.5 becomes 864, and sizes that round to the same step share a
  // mask.
  return {
      run,  typeface, static_cast<uint32_t>(std::lround(pixelSize * 64)), static_cast<uint8_t>(originQuarter),
      mode, subpixel};
}

const RunMaskCache::Mask& RunMaskCache::GetLocked(const std::shared_ptr<const ShapedRun>& run,
                                                  TypefaceImpl& typeface, float pixelSize, int originQuarter,
                                                  bool subpixel, uint8_t mode) {
  const Key key = MakeKey(run.get(), typeface.Id, pixelSize, originQuarter, subpixel, mode);
  auto found = index_.find(key);
  if (found != index_.end()) {
    lru_.splice(lru_.begin(), lru_, found->second);
    return found->second->Value;
  }

  // Glyph origins relative to the whole-pixel run origin, each snapped to a quarter (or whole) pixel.
  std::vector<Placed> placed;
  placed.reserve(run->Glyphs.size());
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  GlyphCache& glyphs = GlyphCache::Shared();
  std::lock_guard glyphLock(glyphs.Mutex());
  // Trimmed before the loop, which gathers pointers to cached bitmaps that the copying below still
  // reads; the glyph lock is held until then for the same reason.
  glyphs.TrimLocked();
  for (size_t i = 0; i < run->Glyphs.size(); ++i) {
    double gx = originQuarter / 4.0 + run->X[i] * pixelSize;
    int gy = static_cast<int>(std::floor(run->Y[i] * pixelSize + 0.5));
    int ix, quarter = 0;
    if (subpixel) {
      ix = static_cast<int>(std::floor(gx));
      quarter = static_cast<int>(std::lround((gx - ix) * 4));
      // With gx at 7.9, ix is 7 and 0.9 * 4 rounds to 4, which is the next pixel at quarter 0.
      if (quarter == 4) ++ix, quarter = 0;
    } else {
      ix = static_cast<int>(std::floor(gx + 0.5));
    }
    const GlyphBitmap& bm = glyphs.GetLocked(typeface, pixelSize, run->Glyphs[i], quarter, mode);
    if (bm.Width == 0 || bm.Height == 0) continue;
    Placed p{&bm, ix + bm.Left, gy - bm.Top};
    left = std::min(left, p.X), top = std::min(top, p.Y);
    right = std::max(right, p.X + bm.Width), bottom = std::max(bottom, p.Y + bm.Height);
    placed.push_back(p);
  }

  // A run without ink is entered too, with a null surface, so the next request for it is a plain
  // hit.
  lru_.push_front({key, run, {}, {}});
  Entry& entry = lru_.front();
  if (!placed.empty()) {
    int w = right - left, h = bottom - top;
    int stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, w);
    std::vector<uint8_t> pixels(static_cast<size_t>(stride) * h, 0);
    for (const Placed& p : placed) {
      const GlyphBitmap& bm = *p.Bitmap;
      for (int row = 0; row < bm.Height; ++row) {
        uint8_t* dst = pixels.data() + static_cast<size_t>(p.Y - top + row) * stride + (p.X - left);
        const uint8_t* src = bm.Alpha.data() + static_cast<size_t>(row) * bm.Width;
        // Overlapping glyphs (kerning, marks) add their coverage.
        for (int col = 0; col < bm.Width; ++col) {
          unsigned sum = unsigned{dst[col]} + src[col];
          dst[col] = static_cast<uint8_t>(sum > 255 ? 255 : sum);
        }
      }
    }
    entry.Bytes = pixels.size();
    entry.Value = {left, top, OwningSurface(std::move(pixels), w, h, stride)};
  }
  index_.emplace(key, lru_.begin());
  // Eviction stops at one entry, so the mask returned from the front survives even if it alone
  // exceeds the budget.
  bytes_ += entry.Bytes + sizeof(Entry);
  while (bytes_ > kMaskBudgetBytes && lru_.size() > 1) Evict();
  return lru_.front().Value;
}

}  // namespace tirsane::gfx::detail
