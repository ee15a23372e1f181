#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <cairo.h>

namespace tirsane::gfx::detail {

// The Cairo context behind a Canvas and the kind of each open save (plain or layer).
class CanvasImpl {
 public:
  explicit CanvasImpl(cairo_surface_t* target) : Cr(cairo_create(target)) {}
  ~CanvasImpl() { cairo_destroy(Cr); }
  CanvasImpl(const CanvasImpl&) = delete;
  CanvasImpl& operator=(const CanvasImpl&) = delete;

  struct SaveEntry {
    bool IsLayer = false;
    uint8_t Alpha = 255;
    bool Clipped = false;  // Clipped before the save
  };

  // The clip in the pixels of the current group target (left, top, right, bottom): Cairo's own
  // rectangles, or the target's extents when nothing clips. Not Representable for a clip of another
  // shape (a rounded or path clip).
  struct ClipRects {
    bool Representable = false;
    std::vector<std::array<double, 4>> Rects;
    // The whole pixels of each rectangle, and whether every rectangle is whole pixels already.
    std::vector<std::array<int, 4>> Inner;
    bool Aligned = false;
    // Every pixel the clip may let through lies inside (any clip, representable or not).
    std::array<double, 4> Bounds{};
  };

  // Asked for by every cached shape and run, so it is worked out once per clip, not per shape.
  const ClipRects& CurrentClip() {
    if (!clipKnown_) {
      ComputeClip();
      clipKnown_ = true;
    }
    return clip_;
  }
  // After anything that changes the clip or the group target: a clip, a save with a layer, a restore.
  void ClipChanged() { clipKnown_ = false; }

  // Where a shape or mask whose device box is `box` (left, top, right, bottom, in the target's pixels)
  // may be blended pixel by pixel with the same result as drawing it: the whole pixels of one clip
  // rectangle (or of the target, when nothing clips) that holds the box, or, for what the clip may cut
  // (`mayCut`), the clip's rectangles when they are all whole pixels. None for any other clip (a rounded
  // or path clip, or a box that crosses the anti-aliased edge of a fractional clip): that is drawn by
  // the drawing library. `one` holds the single rectangle when that is the answer. The drawing library
  // rasterises a shape that a clip cuts a little differently from the whole shape (one level in the odd
  // pixel): a kept shape that must give the very pixels of drawing it is blended only whole.
  const std::vector<std::array<int, 4>>* BlendClip(const std::array<double, 4>& box, bool mayCut,
                                                   std::vector<std::array<int, 4>>& one);
  // True when nothing inside `box` (in the target's pixels) can show.
  bool OutsideClip(const std::array<double, 4>& box);

  cairo_t* Cr;
  std::vector<SaveEntry> Saves;
  // Whether a clip is in force: Cairo reports no clip at all like a clip it cannot list.
  bool Clipped = false;

 private:
  void ComputeClip();

  bool clipKnown_ = false;
  ClipRects clip_;
};

// Marks a context as one of several drawing at once on other threads (a band of CanvasBands).
void MarkDrawingAlongside(cairo_t* cr);
// A reference to draw `source` (an image surface that other threads may be drawing from too) from on
// `cr`, to be destroyed after: the surface itself, or for a context drawing alongside others a surface
// of its own over the same pixels. The drawing library takes a hold on a source's pixels with a count
// that is not safe between threads.
cairo_surface_t* SourceFor(cairo_t* cr, cairo_surface_t* source);

}  // namespace tirsane::gfx::detail
