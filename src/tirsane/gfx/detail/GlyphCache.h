#pragma once

#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace tirsane::gfx::detail {

class TypefaceImpl;

// A rendered glyph: coverage rows and the offset of its top-left from the pen on the baseline.
struct GlyphBitmap {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  std::vector<uint8_t> Alpha;
};

// Glyph coverage rendered by FreeType at quarter-pixel horizontal offsets. Cairo 1.16 snaps every glyph
// origin to a whole pixel, which makes fractional advances look uneven at UI sizes; placing our own
// bitmaps keeps the spacing the layout measured. Callers hold Mutex() while they use returned bitmaps.
class GlyphCache {
 public:
  enum Mode : uint8_t { kHinted = 0, kUnhinted = 1, kAliased = 2 };

  static GlyphCache& Shared();
  std::mutex& Mutex() { return mutex_; }
  // Empties the cache when it has grown past its budget; call between runs, never while holding bitmaps.
  void TrimLocked();
  const GlyphBitmap& GetLocked(TypefaceImpl& typeface, float pixelSize, uint32_t glyph, int quarter,
                               uint8_t mode);

 private:
  struct Key {
    uint32_t Typeface;
    uint32_t Size64;
    uint32_t Glyph;
    uint8_t Quarter;
    uint8_t Mode;
    bool operator==(const Key&) const = default;
  };
  struct Hash {
    size_t operator()(const Key& k) const {
      uint64_t h = (uint64_t{k.Typeface} << 32) ^ (uint64_t{k.Size64} << 16) ^ k.Glyph ^
                   (uint64_t{k.Quarter} << 60) ^ (uint64_t{k.Mode} << 62);
      return static_cast<size_t>(h * 0x9E3779B97F4A7C15ull);
    }
  };

  std::mutex mutex_;
  std::unordered_map<Key, GlyphBitmap, Hash> glyphs_;
  size_t bytes_ = 0;
};

}  // namespace tirsane::gfx::detail
