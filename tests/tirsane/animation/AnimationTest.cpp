/*
 * Pins the numeric results of colour blending, time-based easing and the decelerating curve,
 * including their out-of-range inputs.
 */
#include "tirsane/animation/Animation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tirsane/animation/Easing.h"

namespace tirsane {
namespace {

TEST(Animation, LerpTruncatesEachChannelAndClampsT) {
  struct Case {
    gfx::Color from, to;
    float t;
    gfx::Color expected;
  };
  // Alpha is blended like the other channels. In the row at 0.25, alpha reaches 63.75 and is cut
  // to 3F, red falls to 191.25, giving BF, and blue rises to 3F. NaN yields the starting colour.
  const Case cases[] = {
      {0xFF000000, 0xFFFFFFFF, 0.5f, 0xFF7F7F7F},  // 127.5 truncated
      {0xFF000000, 0xFFFFFFFF, 2, 0xFFFFFFFF},    {0xFF000000, 0xFFFFFFFF, -1, 0xFF000000},
      {0xFF000000, 0xFFFFFFFF, NAN, 0xFF000000},  {0x00FF0000, 0xFF0000FF, 0.25f, 0x3FBF003F},
      {0xFFFFFFFF, 0xFF000000, 0.5f, 0xFF7F7F7F},  // 255 − 127.5 = 127.5, also truncated
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Animation::Lerp(c.from, c.to, c.t), c.expected)
        << c.from.ToString() << " → " << c.to.ToString() << " at " << c.t;
  }
}

TEST(Animation, EasedValuesCoverMostOfTheWayInOneDuration) {
  // Elapsed time equals the duration here, leaving e^-4.6, about 1% of the way.
  EXPECT_NEAR(Animation::EaseTowards(0, 1, 0.1f, 0.1f), 1 - std::exp(-4.6f), 1e-6);
  EXPECT_NEAR(Animation::EaseTowards(0, 1, 0.1f, 0.1f), 0.99f, 0.001f);
  EXPECT_EQ(Animation::EaseTowards(0.3f, 1, 0, 0.1f), 0.3f);
  EXPECT_EQ(Animation::EaseTowards(0.3f, 1, 0.01f, 0), 1.0f) << "no duration jumps";
  EXPECT_EQ(Animation::EaseTowards(0.3f, 1, 0.01f, -1), 1.0f);
  // Two half steps land where one whole step does.
  float half = Animation::EaseTowards(Animation::EaseTowards(1, 0, 0.05f, 0.2f), 0, 0.05f, 0.2f);
  // Remaining fractions multiply: each half step leaves e^-1.15, about 0.317, and 0.317 squared is
  // the 0.100 that one whole step leaves.
  EXPECT_NEAR(half, Animation::EaseTowards(1, 0, 0.1f, 0.2f), 1e-6);
}

TEST(Easing, EmphasizedDecelerate) {
  EXPECT_EQ(Easing::EmphasizedDecelerate(0), 0);
  EXPECT_EQ(Easing::EmphasizedDecelerate(1), 1);
  // Matches 1 - (1 - t)^5: 1 - 1/32 at one half, and 1 + 1 at t = 2.
  EXPECT_EQ(Easing::EmphasizedDecelerate(0.5f), 0.96875f);
  EXPECT_EQ(Easing::EmphasizedDecelerate(2), 2) << "not clamped";
}

}  // namespace
}  // namespace tirsane
