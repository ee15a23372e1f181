#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/Color.h"
#include "tirsane/gfx/Image.h"

namespace tirsane::gfx {

namespace detail {
class SurfaceImpl;
}

// A raster surface in device pixels with its canvas. Keep one across frames: a fresh allocation makes
// the first frame drawn into it far slower. For HiDPI, scale the canvas.
class Surface {
 public:
  // Premultiplied 32-bit ARGB words in native byte order (B, G, R, A bytes on little-endian), rows
  // RowBytes apart: what an OpenGL upload takes as GL_BGRA with GL_UNSIGNED_INT_8_8_8_8_REV.
  struct PixelView {
    const uint8_t* Data = nullptr;
    int Width = 0;
    int Height = 0;
    int RowBytes = 0;
  };

  // Transparent to start with. Throws an argument error unless 1 <= width, height <= 32767.
  static std::unique_ptr<Surface> Create(int width, int height);
  ~Surface();
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  int Width() const;
  int Height() const;
  gfx::Canvas& Canvas() { return *canvas_; }

  // Straight (not premultiplied) ARGB of a pixel; throws an out-of-range error outside the surface.
  Color ReadPixel(int x, int y) const;
  // Straight ARGB, rows top to bottom.
  std::vector<uint32_t> ReadPixels() const;
  // Finishes pending drawing; valid until the next drawing or the surface's end.
  PixelView PeekPixels() const;
  // A copy of the current pixels.
  std::shared_ptr<const Image> Snapshot() const;
  // Draws the current pixels, unscaled, with their top-left at (x, y) on `canvas` (another surface's):
  // what a Snapshot drawn there shows, without the copy.
  void DrawOnto(gfx::Canvas& canvas, float x, float y) const;
  std::vector<uint8_t> EncodePng() const;
  // At a zlib level from 0 (fastest) to 9 (smallest); decodes to the same pixels. No copy is made.
  std::vector<uint8_t> EncodePng(int level) const;
  // Written through "<path>.tmp"; throws base::IOException when it cannot be written.
  void SavePng(const std::string& path) const;

 private:
  explicit Surface(std::unique_ptr<detail::SurfaceImpl> impl);
  std::unique_ptr<detail::SurfaceImpl> impl_;
  std::unique_ptr<gfx::Canvas> canvas_;
};

}  // namespace tirsane::gfx
