#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include <cairo.h>

#include "tirsane/gfx/detail/RunMaskCache.h"

namespace tirsane::gfx::detail {

// A run's coverage grown by a radius: the halo drawn under labels over busy backgrounds. Stroking the
// glyph outlines costs about half a millisecond a label, so the dilated mask is built once from the run
// mask and kept, keyed like the run masks plus the radius.
class HaloMaskCache {
 public:
  static HaloMaskCache& Shared();
  std::mutex& Mutex() { return mutex_; }
  // The returned mask stays valid until the next call; hold Mutex() throughout. Takes the run mask
  // cache's lock itself, so never call it holding that one.
  const RunMaskCache::Mask& GetLocked(const std::shared_ptr<const ShapedRun>& run, TypefaceImpl& typeface,
                                      float pixelSize, int originQuarter, bool subpixel, uint8_t mode,
                                      float radius);

  // The coverage of `source` (w × h, `stride` bytes a row) grown by `radius` pixels with a soft edge,
  // into a mask `grow` = ceil(radius + 0.5) pixels larger on each side.
  static std::vector<uint8_t> Dilate(const uint8_t* source, int width, int height, int stride, float radius,
                                     int outStride);
  static int Grow(float radius);

 private:
  struct Key {
    RunMaskCache::Key Run;
    uint32_t Radius64;
    bool operator==(const Key&) const = default;
  };
  struct Hash {
    size_t operator()(const Key& k) const {
      return RunMaskCache::Hash()(k.Run) ^ (size_t{k.Radius64} * 0xC2B2AE3D27D4EB4Full);
    }
  };
  struct Entry {
    Key EntryKey;
    std::shared_ptr<const ShapedRun> Run;  // pins the address the key holds
    size_t Bytes = 0;
    RunMaskCache::Mask Value;
  };

  std::mutex mutex_;
  std::list<Entry> lru_;
  std::unordered_map<Key, std::list<Entry>::iterator, Hash> index_;
  size_t bytes_ = 0;
};

}  // namespace tirsane::gfx::detail
