#include "tirsane/gfx/Canvas.h"

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

#include "base/Exceptions.h"
#include "tirsane/gfx/detail/CanvasImpl.h"

// The canvas's fingerprints and whole copies of its pixels: what lets a picture drawn once be laid back
// on a later frame that would draw the same.
namespace tirsane::gfx {

void Canvas::BeginFingerprint(bool draw) {
  if (impl_->Print) throw base::InvalidOperationException("A fingerprint is already being taken.");
  cairo_surface_t* target = cairo_get_target(impl_->Cr);
  impl_->Print.emplace(draw);
  impl_->PrintFloor = SaveCount();
  impl_->Print->Add(detail::DrawFingerprint::Call::Start)
      .Word(static_cast<std::uint64_t>(cairo_image_surface_get_width(target)))
      .Word(static_cast<std::uint64_t>(cairo_image_surface_get_height(target)))
      .Word(static_cast<std::uint64_t>(SaveCount()))
      .Word(impl_->Clipped)
      .Add(TotalMatrix());
}

std::optional<std::uint64_t> Canvas::EndFingerprint() {
  if (!impl_->Print) throw base::InvalidOperationException("No fingerprint is being taken.");
  const detail::DrawFingerprint print = *impl_->Print;
  impl_->Print.reset();
  if (print.Lost() || SaveCount() != impl_->PrintFloor) return std::nullopt;
  return print.Value();
}

namespace {

// The canvas's own image target when its pixels can be copied whole: no layer open, nothing clipping.
cairo_surface_t* WholeTarget(const detail::CanvasImpl& impl) {
  cairo_surface_t* target = cairo_get_target(impl.Cr);
  if (impl.Clipped || cairo_get_group_target(impl.Cr) != target ||
      cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
      cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32)
    return nullptr;
  return target;
}

}  // namespace

bool Canvas::CopyPixelsTo(std::vector<std::uint32_t>& pixels) const {
  cairo_surface_t* target = WholeTarget(*impl_);
  if (!target) return false;
  cairo_surface_flush(target);
  const int width = cairo_image_surface_get_width(target), height = cairo_image_surface_get_height(target);
  const int stride = cairo_image_surface_get_stride(target);
  const std::uint8_t* data = cairo_image_surface_get_data(target);
  pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int row = 0; row < height; ++row)
    std::memcpy(pixels.data() + static_cast<std::size_t>(row) * width,
                data + static_cast<std::ptrdiff_t>(row) * stride, static_cast<std::size_t>(width) * 4);
  return true;
}

bool Canvas::CopyPixelsFrom(std::span<const std::uint32_t> pixels, const Rect& keep) {
  cairo_surface_t* target = WholeTarget(*impl_);
  if (!target) return false;
  const int width = cairo_image_surface_get_width(target), height = cairo_image_surface_get_height(target);
  if (pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) return false;
  // Pixels from elsewhere: a fingerprint cannot say what they show.
  if (impl_->Print) impl_->Print->Lose();
  cairo_surface_flush(target);
  const int stride = cairo_image_surface_get_stride(target);
  std::uint8_t* data = cairo_image_surface_get_data(target);
  // The kept pixels, [left, right) × [top, bottom): those wholly inside `keep` on the device.
  int left = 0, top = 0, right = 0, bottom = 0;
  const Matrix m = TotalMatrix();
  if (!keep.IsEmpty() && m.SkewX == 0 && m.SkewY == 0 && m.ScaleX > 0 && m.ScaleY > 0) {
    const Rect device = m.MapRect(keep.Sorted());
    // NaN and what lies off the target land on its edges.
    const auto clamp = [](float value, int limit) {
      return !(value > 0) ? 0 : value >= static_cast<float>(limit) ? limit : static_cast<int>(value);
    };
    left = clamp(std::ceil(device.Left), width), right = clamp(std::floor(device.Right), width);
    top = clamp(std::ceil(device.Top), height), bottom = clamp(std::floor(device.Bottom), height);
    if (left >= right || top >= bottom) left = right = top = bottom = 0;
  }
  const auto copy = [&](int row, int from, int to) {
    if (from < to)
      std::memcpy(data + static_cast<std::ptrdiff_t>(row) * stride + static_cast<std::ptrdiff_t>(from) * 4,
                  pixels.data() + static_cast<std::size_t>(row) * width + from,
                  static_cast<std::size_t>(to - from) * 4);
  };
  for (int row = 0; row < height; ++row) {
    if (row < top || row >= bottom) {
      copy(row, 0, width);
    } else {
      copy(row, 0, left);
      copy(row, right, width);
    }
  }
  cairo_surface_mark_dirty(target);
  return true;
}

}  // namespace tirsane::gfx
