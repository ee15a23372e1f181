#pragma once

#include <atomic>
#include <cstdint>

#include <cairo.h>

namespace tirsane::gfx::detail {

// Owns one reference to a Cairo ARGB32 image surface (premultiplied, native-endian words).
class ImageImpl {
 public:
  explicit ImageImpl(cairo_surface_t* surface) : Surface(surface), Serial(NextSerial()) {}
  ~ImageImpl() { cairo_surface_destroy(Surface); }
  ImageImpl(const ImageImpl&) = delete;
  ImageImpl& operator=(const ImageImpl&) = delete;

  cairo_surface_t* Surface;
  // Names these pixels for as long as the process runs, unlike the address, which a later image may take.
  const std::uint64_t Serial;

 private:
  static std::uint64_t NextSerial() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
  }
};

}  // namespace tirsane::gfx::detail
