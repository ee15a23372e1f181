#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <cairo.h>

#include "tirsane/gfx/Rect.h"
#include "tirsane/gfx/detail/DrawFingerprint.h"

namespace tirsane::gfx {
class DrawRecorder;
}

namespace tirsane::gfx::detail {

// The Cairo context behind a Canvas and the kind of each open save (plain or layer).
class CanvasImpl {
 public:
  explicit CanvasImpl(cairo_surface_t* target) : Cr(cairo_create(target)) {}
  ~CanvasImpl() { cairo_destroy(Cr); }
  CanvasImpl(const CanvasImpl&) = delete;
  CanvasImpl& operator=(const CanvasImpl&) = delete;

  // Device pixels (left, top, right, bottom) that the clip lets through whole: some of them, not always
  // all. Everywhere until a clip, which keeps only the whole pixels inside its shape where the shape
  // tells them (a rectangle, or the cross of a rounded rectangle between its corners), and none for any
  // other shape; what Canvas::ClipOutCovered takes out leaves it too.
  struct WholeArea {
    static constexpr int Capacity = 4;
    std::array<std::array<int, 4>, Capacity> Rects{};
    int Count = 0;

    static WholeArea Everywhere();
    // Keeps what also lies inside one of `rects`; the largest pieces when they do not all fit.
    void Intersect(std::span<const std::array<int, 4>> rects);
    // Leaves out what lies inside `hole`, in the same way.
    void Subtract(const std::array<int, 4>& hole);

   private:
    void Keep(std::vector<std::array<int, 4>>& pieces);
  };

  struct SaveEntry {
    bool IsLayer = false;
    uint8_t Alpha = 255;
    bool Clipped = false;  // Clipped before the save
    WholeArea Whole;       // and what it let through whole
    Rect Cutting;          // and the recorder's clips (see below)
    Rect Scrolled;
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
    // The whole area in the target's pixels.
    std::vector<std::array<int, 4>> Whole;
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
  // (`mayCut`), the clip's rectangles when they are all whole pixels; under a clip of another shape (a
  // rounded one), a rectangle of its whole area that holds the box. None for any other case (a box
  // that crosses the edge of a rounded or path clip, or the anti-aliased edge of a fractional clip): that is
  // drawn by the drawing library. `one` holds the single rectangle when that is the answer. The drawing
  // library rasterises a shape that a clip cuts a little differently from the whole shape (one level in the
  // odd pixel): a kept shape that must give the very pixels of drawing it is blended only whole.
  const std::vector<std::array<int, 4>>* BlendClip(const std::array<double, 4>& box, bool mayCut,
                                                   std::vector<std::array<int, 4>>& one);
  // True when nothing inside `box` (in the target's pixels) can show.
  bool OutsideClip(const std::array<double, 4>& box);

  cairo_t* Cr;
  std::vector<SaveEntry> Saves;
  // Whether a clip is in force: Cairo reports no clip at all like a clip it cannot list.
  bool Clipped = false;
  WholeArea Whole = WholeArea::Everywhere();
  // Set while a frame is recorded; then the bounds of the clips that cut text, in device pixels, are kept
  // apart from those of the viewports over scrolled content.
  DrawRecorder* Recorder = nullptr;
  Rect Cutting = Unclipped();
  Rect Scrolled = Unclipped();
  // Set while a fingerprint is taken (Canvas::BeginFingerprint).
  std::optional<DrawFingerprint> Print;
  int PrintFloor = 0;  // the save count it began at
  // The fingerprint with `call` folded in, or null when none is taken. Every call that can change a
  // pixel, or the matrix or clip later calls draw under, folds itself in first, and draws nothing when
  // the fingerprint does not draw.
  DrawFingerprint* Folding(DrawFingerprint::Call call) {
    if (!Print) return nullptr;
    Print->Add(call);
    return &*Print;
  }
  static constexpr Rect Unclipped() { return {-1e9f, -1e9f, 1e9f, 1e9f}; }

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
