#include "tirsane/gfx/CanvasBands.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "base/ThreadPool.h"
#include "tirsane/gfx/detail/CanvasImpl.h"

namespace tirsane::gfx {
namespace {

// A band should be worth waking a thread for; past eight, what every band repeats (its share of each
// path's set-up, each call's) outweighs what another thread takes off. Two a processor, so that a
// thread woken late or a band that takes longer is made up by the others taking the rest.
constexpr int kBandRowsAtLeast = 64;
constexpr int kMostBands = 8;
constexpr int kBandsPerProcessor = 2;

}  // namespace

int CanvasBands::CountFor(int rows) {
  return std::clamp(std::min(kBandsPerProcessor * base::ThreadPool::ProcessorCount(), kMostBands), 1,
                    std::max(1, rows / kBandRowsAtLeast));
}

void CanvasBands::Draw(const Painter& paint) {
  base::ThreadPool::RunSideBySide(Count(), [&](int i) { paint(Band(i), Bounds(i)); });
}

std::unique_ptr<CanvasBands> CanvasBands::Split(Canvas& canvas, int count) {
  // A recorder takes what one thread draws; the bands would draw past it.
  if (canvas.Recorder()) return nullptr;
  detail::CanvasImpl& impl = canvas.Impl();
  // What the bands draw never passes the canvas, so no fingerprint can tell it.
  if (impl.Print) {
    impl.Print->Lose();
    if (!impl.Print->Draws()) return nullptr;
  }
  cairo_t* cr = impl.Cr;
  cairo_surface_t* target = cairo_get_group_target(cr);
  double offsetX = 0, offsetY = 0, scaleX = 1, scaleY = 1;
  cairo_surface_get_device_offset(target, &offsetX, &offsetY);
  cairo_surface_get_device_scale(target, &scaleX, &scaleY);
  if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
      cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32 || offsetX != 0 || offsetY != 0 ||
      scaleX != 1 || scaleY != 1)
    return nullptr;
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  if (m.xy != 0 || m.yx != 0 || !(m.xx > 0) || !(m.yy > 0) || !std::isfinite(m.x0) || !std::isfinite(m.y0))
    return nullptr;
  const detail::CanvasImpl::ClipRects& clip = impl.CurrentClip();
  if (!clip.Representable || clip.Rects.size() != 1 || !clip.Aligned) return nullptr;
  const int targetWidth = cairo_image_surface_get_width(target),
            targetHeight = cairo_image_surface_get_height(target);
  const std::array<int, 4>& inner = clip.Inner[0];
  const int left = std::max(inner[0], 0), top = std::max(inner[1], 0);
  const int right = std::min(inner[2], targetWidth), bottom = std::min(inner[3], targetHeight);
  if (left >= right || top >= bottom || count < 1) return nullptr;

  std::unique_ptr<CanvasBands> bands(new CanvasBands());
  cairo_surface_flush(target);
  bands->target_ = cairo_surface_reference(target);
  bands->left_ = left, bands->top_ = top, bands->width_ = right - left, bands->height_ = bottom - top;
  const int rows = bottom - top;
  count = std::min(count, rows);
  unsigned char* data = cairo_image_surface_get_data(target);
  const int stride = cairo_image_surface_get_stride(target);
  for (int i = 0; i < count; ++i) {
    const int first = top + static_cast<int>(static_cast<long long>(rows) * i / count);
    const int end = top + static_cast<int>(static_cast<long long>(rows) * (i + 1) / count);
    cairo_surface_t* band = cairo_image_surface_create_for_data(
        data + std::ptrdiff_t{first} * stride, CAIRO_FORMAT_ARGB32, targetWidth, end - first, stride);
    auto bandImpl = std::make_unique<detail::CanvasImpl>(band);
    cairo_surface_destroy(band);  // the context holds it
    cairo_t* bandCr = bandImpl->Cr;
    detail::MarkDrawingAlongside(bandCr);
    cairo_rectangle(bandCr, left, 0, right - left, end - first);
    cairo_set_antialias(bandCr, CAIRO_ANTIALIAS_NONE);
    cairo_clip(bandCr);
    cairo_new_path(bandCr);
    cairo_set_antialias(bandCr, CAIRO_ANTIALIAS_DEFAULT);
    bandImpl->Clipped = true;
    bandImpl->ClipChanged();
    cairo_matrix_t shifted = m;
    shifted.y0 -= first;
    cairo_set_matrix(bandCr, &shifted);
    // The band's rows in the canvas's coordinates.
    const double x0 = (left - m.x0) / m.xx, x1 = (right - m.x0) / m.xx;
    const double y0 = (first - m.y0) / m.yy, y1 = (end - m.y0) / m.yy;
    bands->bands_.push_back({std::make_unique<Canvas>(std::move(bandImpl)),
                             Rect::FromLTRB(static_cast<float>(x0), static_cast<float>(y0),
                                            static_cast<float>(x1), static_cast<float>(y1))});
  }
  return bands;
}

CanvasBands::~CanvasBands() {
  bands_.clear();  // finishes each band's drawing into the rows
  if (!target_) return;
  // The rows changed behind the target's back.
  cairo_surface_mark_dirty_rectangle(target_, left_, top_, width_, height_);
  cairo_surface_destroy(target_);
}

}  // namespace tirsane::gfx
