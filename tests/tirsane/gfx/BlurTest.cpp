/*
 * Blurs seeded random bytes with GaussianBlurA8 and expects the exact bytes of a slow reference
 * that sums each window afresh. The generator's fixed seed makes a failure repeat with the same
 * data.
 */
#include "tirsane/gfx/detail/Blur.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace tirsane::gfx::detail {
namespace {

// Three centred boxes per axis, each sample the rounded mean of its window (outside counts as 0).
std::vector<uint8_t> ThreeBoxes(std::vector<uint8_t> data, int width, int height, double sigma) {
  // Three boxes of radius r have a combined variance of r(r + 1), so r solves r(r + 1) = sigma²,
  // rounded to the nearest whole. Sigma 2 gives 1.56, hence r = 2; sigma 0.4 gives 0.14, which the
  // lower bound lifts to 1.
  int r = std::max(1, static_cast<int>(std::floor((std::sqrt(4.0 * sigma * sigma + 1) - 1) / 2 + 0.5)));
  const int window = 2 * r + 1;
  auto pass = [&](int n, int count, auto at) {
    for (int line = 0; line < count; ++line) {
      // The line is copied first because the results overwrite it in place.
      std::vector<int> in(n);
      for (int i = 0; i < n; ++i) in[i] = at(line, i);
      for (int i = 0; i < n; ++i) {
        int sum = 0;
        for (int k = i - r; k <= i + r; ++k) sum += k >= 0 && k < n ? in[k] : 0;
        // Half the window rounds to nearest: 13 over 5 gives 3, 12 gives 2.
        at(line, i) = static_cast<uint8_t>((sum + window / 2) / window);
      }
    }
  };
  for (int p = 0; p < 3; ++p) {
    pass(width, height, [&](int y, int x) -> uint8_t& { return data[y * width + x]; });
    pass(height, width, [&](int x, int y) -> uint8_t& { return data[y * width + x]; });
  }
  return data;
}

TEST(Blur, MatchesThreeRoundedBoxesForSmallAndHugeRadii) {
  std::mt19937 random(11);
  // 2050 makes a window past the mean table's limit: those samples are divided.
  for (double sigma : {0.4, 1.0, 2.0, 5.5, 2050.0}) {
    for (auto [width, height] : {std::pair{1, 1}, std::pair{7, 3}, std::pair{40, 17}}) {
      std::vector<uint8_t> data(static_cast<size_t>(width * height));
      for (auto& value : data) value = random() % 3 == 0 ? 255 : static_cast<uint8_t>(random());
      auto expected = ThreeBoxes(data, width, height, sigma);
      GaussianBlurA8(data.data(), width, height, width, sigma);
      EXPECT_EQ(data, expected) << sigma << " " << width << "x" << height;
    }
  }
}

}  // namespace
}  // namespace tirsane::gfx::detail
