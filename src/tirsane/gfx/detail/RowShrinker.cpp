/*
 * Sums source pixels into one row of accumulators and writes that row out as soon as a source row
 * belongs to another band. Both Add methods go through Begin, which flushes on a change of band,
 * and Finish flushes the last band before it hands the surface over. Without a surface, adding and
 * flushing do nothing.
 */
#include "tirsane/gfx/detail/RowShrinker.h"

#include <algorithm>
#include <utility>

namespace tirsane::gfx::detail {

RowShrinker::RowShrinker(int sourceWidth, int sourceHeight, int width, int height)
    : sourceWidth_(sourceWidth),
      sourceHeight_(sourceHeight),
      width_(width),
      height_(height),
      column_(static_cast<std::size_t>(sourceWidth)),
      sums_(static_cast<std::size_t>(width) * 4),
      counts_(static_cast<std::size_t>(width)) {
  // Maps source columns to result columns once for all rows: 10 columns into 4 give 0 0 0 1 1 2 2
  // 2 3 3. The product is taken in 64 bits, since two large widths would overflow an int.
  for (int x = 0; x < sourceWidth; ++x)
    column_[static_cast<std::size_t>(x)] =
        static_cast<int>(static_cast<std::int64_t>(x) * width / sourceWidth);
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface_);
    surface_ = nullptr;
    return;
  }
  cairo_surface_flush(surface_);
}

RowShrinker::~RowShrinker() {
  if (surface_) cairo_surface_destroy(surface_);
}

// A row of an earlier band coming late would overwrite that band's finished pixels with its own
// mean, hence the rising order. At the first call band_ is -1 and Flush returns at once.
void RowShrinker::Begin(int y) {
  const int band = static_cast<int>(static_cast<std::int64_t>(y) * height_ / sourceHeight_);
  if (band == band_) return;
  Flush();
  band_ = band;
}

void RowShrinker::AddRgbaRow(int y, const std::uint8_t* rgba, bool opaque) {
  if (!surface_) return;
  Begin(y);
  for (int x = 0; x < sourceWidth_; ++x, rgba += 4) {
    const auto at = static_cast<std::size_t>(column_[static_cast<std::size_t>(x)]);
    const std::uint32_t a = opaque ? 255 : rgba[3];
    std::uint64_t* sum = &sums_[at * 4];
    sum[0] += a;
    sum[1] += rgba[0] * a;
    sum[2] += rgba[1] * a;
    sum[3] += rgba[2] * a;
    ++counts_[at];
  }
}

void RowShrinker::AddPremultipliedRow(int y, const std::uint32_t* argb) {
  if (!surface_) return;
  Begin(y);
  for (int x = 0; x < sourceWidth_; ++x) {
    const auto at = static_cast<std::size_t>(column_[static_cast<std::size_t>(x)]);
    const std::uint32_t p = argb[x];
    std::uint64_t* sum = &sums_[at * 4];
    // Premultiplied channels are scaled by 255 to match the straight rows' sums of value × alpha.
    sum[0] += p >> 24;
    sum[1] += ((p >> 16) & 0xFF) * 255u;
    sum[2] += ((p >> 8) & 0xFF) * 255u;
    sum[3] += (p & 0xFF) * 255u;
    ++counts_[at];
  }
}

void RowShrinker::Flush() {
  if (band_ < 0 || !surface_) return;
  unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(band_) * stride);
  for (int x = 0; x < width_; ++x) {
    const auto at = static_cast<std::size_t>(x);
    const std::uint64_t count = counts_[at];
    std::uint64_t* sum = &sums_[at * 4];
    if (count == 0) {
      row[x] = 0;
      continue;
    }
    // Rounds to the nearest: an opaque pixel of red 200 averaged with a transparent one gives
    // alpha (255 + 1) / 2 = 128 and red (51000 + 255) / 510 = 100, already premultiplied.
    auto mean = [&](std::uint64_t total, std::uint64_t scale) {
      return static_cast<std::uint32_t>(
          std::min<std::uint64_t>(255, (total + count * scale / 2) / (count * scale)));
    };
    const std::uint32_t a = mean(sum[0], 1);
    // Premultiplied ARGB allows no channel above its alpha, so each is capped there.
    row[x] = a << 24 | std::min(a, mean(sum[1], 255)) << 16 | std::min(a, mean(sum[2], 255)) << 8 |
             std::min(a, mean(sum[3], 255));
    sum[0] = sum[1] = sum[2] = sum[3] = 0;
    counts_[at] = 0;
  }
}

cairo_surface_t* RowShrinker::Finish() {
  Flush();
  band_ = -1;
  if (!surface_) return nullptr;
  cairo_surface_mark_dirty(surface_);
  return std::exchange(surface_, nullptr);
}

}  // namespace tirsane::gfx::detail
