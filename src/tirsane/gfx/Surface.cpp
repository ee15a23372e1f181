#include "tirsane/gfx/Surface.h"

#include <cairo.h>

#include <new>

#include "base/Exceptions.h"
#include "base/Files.h"
#include "tirsane/gfx/detail/CairoPixels.h"
#include "tirsane/gfx/detail/CanvasImpl.h"
#include "tirsane/gfx/detail/ImageImpl.h"

namespace tirsane::gfx {

namespace detail {
class SurfaceImpl {
 public:
  explicit SurfaceImpl(cairo_surface_t* surface) : Target(surface) {}
  ~SurfaceImpl() { cairo_surface_destroy(Target); }
  cairo_surface_t* Target;
};
}  // namespace detail

Surface::Surface(std::unique_ptr<detail::SurfaceImpl> impl)
    : impl_(std::move(impl)),
      canvas_(std::make_unique<gfx::Canvas>(std::make_unique<detail::CanvasImpl>(impl_->Target))) {}

Surface::~Surface() {
  canvas_.reset();  // the context goes before its target
}

std::unique_ptr<Surface> Surface::Create(int width, int height) {
  detail::CheckSurfaceSize(width, height);
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  if (const cairo_status_t status = cairo_surface_status(target); status != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(target);
    // Said as what it is: a window's first frame under an address-space limit ends here.
    if (status == CAIRO_STATUS_NO_MEMORY) throw std::bad_alloc();
    throw base::InvalidOperationException("The surface could not be allocated.");
  }
  return std::unique_ptr<Surface>(new Surface(std::make_unique<detail::SurfaceImpl>(target)));
}

int Surface::Width() const {
  return cairo_image_surface_get_width(impl_->Target);
}
int Surface::Height() const {
  return cairo_image_surface_get_height(impl_->Target);
}

Color Surface::ReadPixel(int x, int y) const {
  if (x < 0 || x >= Width()) throw base::ArgumentOutOfRangeException("x");
  if (y < 0 || y >= Height()) throw base::ArgumentOutOfRangeException("y");
  return Color(detail::PixelAt(impl_->Target, x, y));
}

std::vector<uint32_t> Surface::ReadPixels() const {
  return detail::ReadStraightPixels(impl_->Target);
}

Surface::PixelView Surface::PeekPixels() const {
  cairo_surface_flush(impl_->Target);
  return {cairo_image_surface_get_data(impl_->Target), Width(), Height(),
          cairo_image_surface_get_stride(impl_->Target)};
}

std::shared_ptr<const Image> Surface::Snapshot() const {
  cairo_surface_flush(impl_->Target);
  cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Width(), Height());
  cairo_t* cr = cairo_create(copy);
  cairo_set_source_surface(cr, impl_->Target, 0, 0);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
  return std::make_shared<const Image>(std::make_unique<detail::ImageImpl>(copy));
}

void Surface::DrawOnto(gfx::Canvas& canvas, float x, float y) const {
  // These pixels may change while the surface keeps its name: no fingerprint can stand for them.
  if (auto& print = canvas.Impl().Print) {
    print->Lose();
    if (!print->Draws()) return;
  }
  cairo_t* cr = canvas.Impl().Cr;
  cairo_surface_flush(impl_->Target);
  cairo_save(cr);
  cairo_surface_t* source = detail::SourceFor(cr, impl_->Target);
  cairo_set_source_surface(cr, source, x, y);
  cairo_surface_destroy(source);  // the pattern holds it
  cairo_rectangle(cr, x, y, Width(), Height());
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
  cairo_fill(cr);
  cairo_restore(cr);
}

std::vector<uint8_t> Surface::EncodePng() const {
  return detail::EncodePng(impl_->Target);
}

std::vector<uint8_t> Surface::EncodePng(int level) const {
  return detail::EncodePng(impl_->Target, level);
}

void Surface::SavePng(const std::string& path) const {
  // Through a temporary of this write's own: two programs drawing the same picture at once (page tests
  // side by side) each move a whole file into place, where a shared "<path>.tmp" failed one of them.
  const std::vector<uint8_t> png = EncodePng();
  base::Files::WriteAllTextReplacing(path,
                                     std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
}

}  // namespace tirsane::gfx
