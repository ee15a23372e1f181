#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include <cairo.h>

namespace tirsane::gfx::detail {

struct ShapedRun;
class TypefaceImpl;

// The coverage of a whole shaped run at one device size and quarter-pixel origin, built from the glyph
// cache. A frame mostly redraws the runs of the last one, so each costs one lookup and one composite.
class RunMaskCache {
 public:
  struct Mask {
    // Offset of the mask's top-left from the whole-pixel origin on the baseline.
    int Left = 0;
    int Top = 0;
    // A8 over pixels it owns, so a drawer that takes a reference may blend its pixels after letting go of
    // the lock (the drawing library's own use of it as a source stays under the lock); null when the
    // run has no ink.
    cairo_surface_t* Surface = nullptr;
  };
  // An A8 surface of `width` × `height` over `pixels` (rows `stride` bytes apart), which it keeps until
  // its last reference goes.
  static cairo_surface_t* OwningSurface(std::vector<uint8_t> pixels, int width, int height, int stride);

  struct Key {
    const ShapedRun* Run;
    uint32_t Typeface;
    uint32_t Size64;
    uint8_t Quarter;
    uint8_t Mode;
    bool Subpixel;
    bool operator==(const Key&) const = default;
  };
  struct Hash {
    size_t operator()(const Key& k) const {
      return std::hash<const void*>()(k.Run) ^
             ((size_t{k.Size64} ^ (size_t{k.Typeface} << 20)) * 0x9E3779B97F4A7C15ull) ^
             (size_t{k.Quarter} << 8) ^ (size_t{k.Mode} << 12) ^ (size_t{k.Subpixel} << 16);
    }
  };
  // What tells one mask from another; the halo masks are keyed alike.
  static Key MakeKey(const ShapedRun* run, uint32_t typeface, float pixelSize, int originQuarter,
                     bool subpixel, uint8_t mode);

  static RunMaskCache& Shared();
  std::mutex& Mutex() { return mutex_; }
  // The returned mask stays valid until the next call; hold Mutex() throughout.
  const Mask& GetLocked(const std::shared_ptr<const ShapedRun>& run, TypefaceImpl& typeface, float pixelSize,
                        int originQuarter, bool subpixel, uint8_t mode);

 private:
  struct Entry {
    Key EntryKey;
    // Keeps the run alive, so its address cannot be reused by another run while the entry exists.
    std::shared_ptr<const ShapedRun> Run;
    size_t Bytes = 0;
    Mask Value;
  };
  using Lru = std::list<Entry>;

  void Evict();

  std::mutex mutex_;
  Lru lru_;
  std::unordered_map<Key, Lru::iterator, Hash> index_;
  size_t bytes_ = 0;
};

}  // namespace tirsane::gfx::detail
