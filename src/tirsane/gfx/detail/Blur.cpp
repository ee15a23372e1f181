#include "tirsane/gfx/detail/Blur.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tirsane::gfx::detail {
namespace {

// One centred box of radius r along a row of n samples; outside counts as 0. `mean`, when
// given, holds the rounded mean of every possible window sum: a division per sample was most of a
// shadow's cost.
void RowPass(uint8_t* line, int n, int r, const uint8_t* mean, std::vector<uint8_t>& scratch) {
  scratch.resize(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) scratch[i] = line[i];
  const int window = 2 * r + 1;
  int sum = 0;
  for (int i = 0; i <= r && i < n; ++i) sum += scratch[i];
  for (int i = 0; i < n; ++i) {
    line[i] = mean ? mean[sum] : static_cast<uint8_t>((sum + window / 2) / window);
    int in = i + r + 1, out = i - r;
    if (in < n) sum += scratch[in];
    if (out >= 0) sum -= scratch[out];
  }
}

// The same box down every column at once, row by row: the columns' running sums move together, so the
// pass reads and writes whole rows rather than striding through the image a column at a time.
void ColumnsPass(uint8_t* data, int width, int height, int stride, int r, const uint8_t* mean,
                 std::vector<uint8_t>& source, std::vector<int>& sums) {
  source.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y)
    std::copy_n(data + static_cast<std::ptrdiff_t>(y) * stride, width,
                source.begin() + static_cast<std::ptrdiff_t>(y) * width);
  const int window = 2 * r + 1;
  sums.assign(static_cast<size_t>(width), 0);
  for (int y = 0; y <= r && y < height; ++y)
    for (int x = 0; x < width; ++x) sums[x] += source[static_cast<size_t>(y) * width + x];
  for (int y = 0; y < height; ++y) {
    uint8_t* row = data + static_cast<std::ptrdiff_t>(y) * stride;
    for (int x = 0; x < width; ++x)
      row[x] = mean ? mean[sums[x]] : static_cast<uint8_t>((sums[x] + window / 2) / window);
    if (int in = y + r + 1; in < height)
      for (int x = 0; x < width; ++x) sums[x] += source[static_cast<size_t>(in) * width + x];
    if (int out = y - r; out >= 0)
      for (int x = 0; x < width; ++x) sums[x] -= source[static_cast<size_t>(out) * width + x];
  }
}

}  // namespace

int BoxBlurRadius(double sigma) {
  // Three boxes whose variances add up to sigma² (radius from the standard box-blur estimate).
  int r = static_cast<int>(std::floor((std::sqrt(4.0 * sigma * sigma + 1) - 1) / 2 + 0.5));
  return r < 1 ? 1 : r;
}

void GaussianBlurA8(uint8_t* data, int width, int height, int stride, double sigma) {
  if (!(sigma > 0)) return;
  const int r = BoxBlurRadius(sigma);
  // The table of means only while it stays small: an enormous sigma divides instead.
  const int window = 2 * r + 1;
  std::vector<uint8_t> table;
  if (window <= 4096) {
    table.resize(static_cast<size_t>(255 * window + 1));
    for (int sum = 0; sum <= 255 * window; ++sum)
      table[static_cast<size_t>(sum)] = static_cast<uint8_t>((sum + window / 2) / window);
  }
  const uint8_t* mean = table.empty() ? nullptr : table.data();
  std::vector<uint8_t> scratch;
  std::vector<int> sums;
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < height; ++y)
      RowPass(data + static_cast<std::ptrdiff_t>(y) * stride, width, r, mean, scratch);
    ColumnsPass(data, width, height, stride, r, mean, scratch, sums);
  }
}

}  // namespace tirsane::gfx::detail
