#pragma once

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
  };

  cairo_t* Cr;
  std::vector<SaveEntry> Saves;
};

}  // namespace tirsane::gfx::detail
