#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/Rect.h"

struct _cairo_surface;

namespace tirsane::gfx {

// Canvases over horizontal bands of one canvas's target, for drawing a picture on several threads at
// once: each band's canvas draws straight into its rows of the target, under the canvas's matrix and
// clip. Made and dropped on the thread that draws the canvas, which draws nothing on it while the bands
// exist; once they are gone, what they drew is in the target. A band draws images and masks through a
// view of their pixels of its own, as the drawing library's hold on a source's pixels is not safe
// between threads.
class CanvasBands {
 public:
  // Up to `count` bands, a row at least each, of what the canvas's clip lets through; null when its
  // target cannot be split so: a recorder set on it, not a plain image, a transform other than a scale and a
  // translation, a clip other than one rectangle on whole pixels, a layer open that does not start at the
  // target's corner, or nothing to draw.
  static std::unique_ptr<CanvasBands> Split(Canvas& canvas, int count);
  // How many bands a picture of `rows` device rows is worth drawing in on the processors this process
  // may use.
  static int CountFor(int rows);
  ~CanvasBands();
  CanvasBands(const CanvasBands&) = delete;
  CanvasBands& operator=(const CanvasBands&) = delete;

  int Count() const { return static_cast<int>(bands_.size()); }
  Canvas& Band(int index) { return *bands_[static_cast<size_t>(index)].Drawn; }
  // The band's pixels in the canvas's coordinates at the split.
  const Rect& Bounds(int index) const { return bands_[static_cast<size_t>(index)].Bounds; }
  // Calls `paint` for every band, side by side on the pool's idle workers and this thread, with the
  // band's canvas and bounds; returns once all are drawn. The first exception thrown is rethrown here.
  using Painter = std::function<void(Canvas& band, const Rect& bounds)>;
  void Draw(const Painter& paint);

 private:
  struct Part {
    std::unique_ptr<gfx::Canvas> Drawn;
    Rect Bounds;
  };
  CanvasBands() = default;

  std::vector<Part> bands_;
  _cairo_surface* target_ = nullptr;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

}  // namespace tirsane::gfx
