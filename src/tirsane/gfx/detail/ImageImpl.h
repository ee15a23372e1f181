#pragma once

#include <cairo.h>

namespace tirsane::gfx::detail {

// Owns one reference to a Cairo ARGB32 image surface (premultiplied, native-endian words).
class ImageImpl {
 public:
  explicit ImageImpl(cairo_surface_t* surface) : Surface(surface) {}
  ~ImageImpl() { cairo_surface_destroy(Surface); }
  ImageImpl(const ImageImpl&) = delete;
  ImageImpl& operator=(const ImageImpl&) = delete;

  cairo_surface_t* Surface;
};

}  // namespace tirsane::gfx::detail
