#include "tirsane/gfx/detail/Blur.h"

#include <cmath>
#include <vector>

namespace tirsane::gfx::detail {
namespace {

// One centred box of radius r over n samples spaced `step` apart; outside counts as 0.
void BoxPass(uint8_t* line, int n, int step, int r, std::vector<uint8_t>& scratch) {
  scratch.resize(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) scratch[i] = line[static_cast<ptrdiff_t>(i) * step];
  int window = 2 * r + 1;
  int sum = 0;
  for (int i = 0; i <= r && i < n; ++i) sum += scratch[i];
  for (int i = 0; i < n; ++i) {
    line[static_cast<ptrdiff_t>(i) * step] = static_cast<uint8_t>((sum + window / 2) / window);
    int in = i + r + 1, out = i - r;
    if (in < n) sum += scratch[in];
    if (out >= 0) sum -= scratch[out];
  }
}

}  // namespace

void GaussianBlurA8(uint8_t* data, int width, int height, int stride, double sigma) {
  if (!(sigma > 0)) return;
  // Three boxes whose variances add up to sigma² (radius from the standard box-blur estimate).
  int r = static_cast<int>(std::floor((std::sqrt(4.0 * sigma * sigma + 1) - 1) / 2 + 0.5));
  if (r < 1) r = 1;
  std::vector<uint8_t> scratch;
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < height; ++y) BoxPass(data + static_cast<ptrdiff_t>(y) * stride, width, 1, r, scratch);
    for (int x = 0; x < width; ++x) BoxPass(data + x, height, stride, r, scratch);
  }
}

}  // namespace tirsane::gfx::detail
