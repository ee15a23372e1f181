#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include <cairo.h>

namespace tirsane::gfx::detail {

// Coverage of paths that are drawn again and again in the same place (a diagram's connections, cards
// and ports): stroking a long curve costs far more than blending the few pixels it covers. A mask is
// keyed by everything its pixels depend on, the path's device geometry relative to a whole-pixel origin
// included, so a moved, resized or re-zoomed shape is a new key. A shape seen only once (a drag, a
// zoom animation) never gets a mask: the first sighting of a key is drawn directly, the second builds.
class PathMaskCache {
 public:
  // Style words, then the device geometry in 1/256 pixel, the drawing library's own precision.
  using Key = std::vector<std::int32_t>;

  // The covered pixels only, as runs along rows: a thin curve across a large box covers few of them.
  struct Mask {
    struct Span {
      std::int32_t Y = 0;
      std::int32_t X = 0;
      std::int32_t Length = 0;
      std::uint32_t Offset = 0;  // into Coverage
      // Every pixel of the span fully covered (the inside of a card): blended without its coverage.
      bool Solid = false;
    };
    // The box of the spans, from the key's whole-pixel origin.
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    std::vector<Span> Spans;
    std::vector<std::uint8_t> Coverage;

    // The spans of an A8 surface whose top-left lies at (left, top) from the origin; runs of fewer
    // than a few empty pixels stay inside a span.
    static std::shared_ptr<const Mask> FromA8(cairo_surface_t* surface, int left, int top);
  };

  // An image surface's pixels to blend into: premultiplied ARGB, rows `Stride` bytes apart.
  struct Target {
    std::uint8_t* Data = nullptr;
    int Stride = 0;
    int Width = 0;
    int Height = 0;
  };

  static PathMaskCache& Shared();

  // What is known of a key: the mask kept for it, else whether it was seen before (the caller then
  // builds its mask and keeps it). An unseen key is remembered.
  struct Sighting {
    std::shared_ptr<const Mask> Kept;
    bool SeenBefore = false;
  };
  Sighting Find(const Key& key);
  void Keep(const Key& key, std::shared_ptr<const Mask> mask);

  // Blends `color` (premultiplied ARGB) through the mask placed with its origin at (x, y) in the
  // target, inside `clip` (device rectangles, left, top, right, bottom), as the drawing library fills a
  // path in a solid colour, to the same rounding: an opaque colour interpolated with each pixel by the
  // coverage, a translucent one laid OVER it through the coverage.
  static void Blend(const Target& target, const Mask& mask, int x, int y, std::uint32_t color,
                    const std::vector<std::array<int, 4>>& clip);
  // Blends the premultiplied ARGB pixels of `source` with its top-left at (x, y) in the target, inside
  // `clip`, as the drawing library's OVER of an image does, to the same rounding.
  static void BlendImage(const Target& target, const Target& source, int x, int y,
                         const std::vector<std::array<int, 4>>& clip);
  // Lays `color` (premultiplied ARGB) OVER the target through a dense A8 mask of `width` × `height`
  // (rows `stride` bytes apart) whose top-left lands at (x, y), inside `clip`: what the drawing
  // library's mask of a solid colour gives, to the same rounding, whether the colour is opaque or not.
  // Lays the translucent `color` (premultiplied ARGB) OVER `count` pixels, as the drawing library fills
  // a box in it.
  static void BlendSolid(std::uint32_t* pixels, int count, std::uint32_t color);
  static void BlendOver(const Target& target, const std::uint8_t* coverage, int stride, int width, int height,
                        int x, int y, std::uint32_t color, const std::vector<std::array<int, 4>>& clip);

 private:
  struct Hash {
    std::size_t operator()(const Key& key) const;
  };
  struct Entry {
    Key EntryKey;
    std::shared_ptr<const Mask> Kept;
    std::size_t Bytes = 0;
  };

  void EvictLocked();

  std::mutex mutex_;
  std::list<Entry> lru_;
  std::unordered_map<Key, std::list<Entry>::iterator, Hash> index_;
  std::size_t bytes_ = 0;
};

}  // namespace tirsane::gfx::detail
