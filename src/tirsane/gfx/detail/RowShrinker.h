#pragma once

#include <cstdint>
#include <vector>

#include <cairo.h>

namespace tirsane::gfx::detail {

// Averages rows of a large picture, given one at a time from the top, into a smaller one: each pixel of
// the result is the mean of the source pixels that fall into it, weighted by alpha. Only the result and
// one row of sums are held, so a picture of any size shrinks in the memory of what it becomes.
class RowShrinker {
 public:
  RowShrinker(int sourceWidth, int sourceHeight, int width, int height);
  ~RowShrinker();
  RowShrinker(const RowShrinker&) = delete;
  RowShrinker& operator=(const RowShrinker&) = delete;

  // False when the result could not be allocated.
  bool Ready() const { return surface_ != nullptr; }
  // Source row `y` as straight RGBA bytes (alpha ignored and taken as opaque when `opaque`). Rows come
  // in rising order; a row may be skipped while each band of the result still gets one.
  void AddRgbaRow(int y, const std::uint8_t* rgba, bool opaque);
  // Source row `y` as premultiplied native-endian ARGB words.
  void AddPremultipliedRow(int y, const std::uint32_t* argb);
  // The ARGB32 surface, owned by the caller from here; null when not Ready.
  cairo_surface_t* Finish();

 private:
  void Begin(int y);
  void Flush();

  int sourceWidth_, sourceHeight_, width_, height_;
  std::vector<int> column_;
  // Per result pixel of the band being summed: alpha, premultiplied red, green and blue, and a count.
  std::vector<std::uint64_t> sums_;
  std::vector<std::uint32_t> counts_;
  int band_ = -1;
  cairo_surface_t* surface_ = nullptr;
};

}  // namespace tirsane::gfx::detail
