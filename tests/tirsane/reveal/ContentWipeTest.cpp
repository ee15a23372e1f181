/*
 * Checks the strips ContentWipe returns for a partly revealed area: which cells show, in what
 * order, with what alpha and block size. Strips is called with an area, a progress, a style, a
 * direction and a seed, and the tests compare whole lists or single strips. Resolve and Hash are
 * tested alone because random directions and uneven cells must depend on the seed and not on
 * earlier calls.
 */
#include "tirsane/reveal/ContentWipe.h"

#include <gtest/gtest.h>

#include <set>

namespace tirsane::reveal {
namespace {

// Divides evenly into 48 columns and 20 rows of 10 by 10, so the expected edges below are exact.
constexpr gfx::Rect kArea{0, 0, 480, 200};

TEST(ContentWipe, HardLeftToRightHalfwayShowsTheLeftmostColumnsAtFullAlpha) {
  const auto strips = ContentWipe::Strips(kArea, 0.5f, WipeStyle::Hard, WipeDirection::LeftToRight, 7);
  // Half the progress shows 31 of the 48 columns, not 24: the number of columns does not grow
  // linearly with progress.
  ASSERT_EQ(strips.size(), 31u);
  for (std::size_t j = 0; j < strips.size(); ++j) {
    // A column comes back as one strip over the full height, not as 20 separate cells.
    EXPECT_EQ(strips[j].Rect, gfx::Rect::FromLTRB(10.0f * j, 0, 10.0f * (j + 1), 200));
    EXPECT_EQ(strips[j].Alpha, 1);
    EXPECT_EQ(strips[j].Block, 1);
  }
  EXPECT_EQ(ContentWipe::Strips(kArea, 0.5f, WipeStyle::Columns, WipeDirection::LeftToRight, 7), strips);
  // Right to left mirrors it: the rightmost columns show.
  const auto mirrored = ContentWipe::Strips(kArea, 0.5f, WipeStyle::Hard, WipeDirection::RightToLeft, 7);
  ASSERT_EQ(mirrored.size(), 31u);
  EXPECT_EQ(mirrored.back().Rect.Right, 480);
  // 31 columns of 10 counted back from 480 start at 170. The list still runs from left to right.
  EXPECT_EQ(mirrored.front().Rect.Left, 170);
}

TEST(ContentWipe, EndsAndDegenerateBoundsGiveWholeOrNothing) {
  // The ends must be the same for all these styles: one full strip at the end, no strips at the
  // start.
  for (auto style : {WipeStyle::Fade, WipeStyle::Hard, WipeStyle::Gradient, WipeStyle::Pixelate,
                     WipeStyle::Columns, WipeStyle::Scatter}) {
    SCOPED_TRACE(static_cast<int>(style));
    const auto whole = ContentWipe::Strips(kArea, 1, style, WipeDirection::Random, 3);
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_EQ(whole[0], (ContentWipe::WipeStrip{kArea, 1, 1}));
    // Progress above 1 behaves as 1, and below NaN behaves as 0, so neither reaches the strip
    // geometry.
    EXPECT_EQ(ContentWipe::Strips(kArea, 2, style, WipeDirection::Random, 3), whole);
    EXPECT_TRUE(ContentWipe::Strips(kArea, 0, style, WipeDirection::Random, 3).empty());
    EXPECT_TRUE(ContentWipe::Strips(kArea, NAN, style, WipeDirection::Random, 3).empty());
    // Left equals right, so the area has no width and nothing to show.
    EXPECT_TRUE(ContentWipe::Strips(gfx::Rect::FromLTRB(5, 0, 5, 100), 0.5f, style, WipeDirection::Random, 3)
                    .empty());
  }
  const auto fade = ContentWipe::Strips(kArea, 0.5f, WipeStyle::Fade, WipeDirection::LeftToRight, 0);
  ASSERT_EQ(fade.size(), 1u);
  // Fade is one strip over the whole area. Its alpha at 0.5 is 0.75, which an ease-out gives as 1
  // - 0.5 * 0.5.
  EXPECT_EQ(fade[0], (ContentWipe::WipeStrip{kArea, 0.75f, 1}));
  EXPECT_EQ(fade[0].ToString(), "WipeStrip { Rect = " + kArea.ToString() + ", Alpha = 0.75, Block = 1 }");
}

TEST(ContentWipe, GridShapeFollowsTheDirectionAndStyle) {
  // Top to bottom: 20 rows of 48, every cell of a row with one alpha.
  const auto rows = ContentWipe::Strips(kArea, 0.8f, WipeStyle::Gradient, WipeDirection::TopToBottom, 0);
  ASSERT_EQ(rows.size(), 960u);
  // i - i % 48 is the first cell of the row holding cell i: cell 100 is compared with cell 96.
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].Alpha, rows[i - i % 48].Alpha) << i;
  EXPECT_LT(rows.back().Alpha, rows.front().Alpha);
  // Scatter always uses rows, also left to right; its cells fade in over uneven lengths.
  const auto scatter = ContentWipe::Strips(kArea, 0.999f, WipeStyle::Scatter, WipeDirection::LeftToRight, 5);
  ASSERT_EQ(scatter.size(), 960u);
  const auto early = ContentWipe::Strips(kArea, 0.05f, WipeStyle::Scatter, WipeDirection::LeftToRight, 5);
  // Collects the distinct alphas in the leftmost column. More than one shows that cells of the
  // same column progress separately.
  std::set<float> firstColumn;
  for (const auto& strip : early)
    if (strip.Rect.Left == 0) firstColumn.insert(strip.Alpha);
  EXPECT_GT(firstColumn.size(), 1u);
  // With Hard the same direction needs only whole columns, hence 48 strips and not 960.
  EXPECT_EQ(ContentWipe::Strips(kArea, 0.999f, WipeStyle::Hard, WipeDirection::LeftToRight, 5).size(), 48u);
}

TEST(ContentWipe, RadialOrdersStartInTheMiddleOrAtTheCorners) {
  const auto in = ContentWipe::Strips(kArea, 0.1f, WipeStyle::Hard, WipeDirection::InToOut, 0);
  ASSERT_FALSE(in.empty());
  for (const auto& s : in) {
    // The area's centre is 240, 100. Early on, the strips must lie within 60 of it across and 30
    // down.
    EXPECT_NEAR(s.Rect.MidX(), 240, 60);
    EXPECT_NEAR(s.Rect.MidY(), 100, 30);
  }
  const auto out = ContentWipe::Strips(kArea, 0.1f, WipeStyle::Hard, WipeDirection::OutToIn, 0);
  ASSERT_FALSE(out.empty());
  EXPECT_EQ(out.front().Rect.Left, 0);
  EXPECT_EQ(out.front().Rect.Top, 0);
  // 120 and 360 mark off the outer quarters of the width, so nothing near the middle may show yet.
  for (const auto& s : out) EXPECT_TRUE(s.Rect.MidX() < 120 || s.Rect.MidX() > 360) << s.ToString();
}

TEST(ContentWipe, RandomDirectionsResolveBySeedAlone) {
  std::set<WipeDirection> straight, inOut;
  // Negative seeds are included, since a plain remainder of one would be negative and could not
  // select a direction.
  for (std::int32_t seed = -50; seed < 50; ++seed) {
    const auto d = ContentWipe::Resolve(WipeDirection::RandomStraight, seed);
    EXPECT_EQ(d, ContentWipe::Resolve(WipeDirection::RandomStraight, seed));
    // The straight directions are expected to be the enum's values up to 3; reordering the enum
    // would break this check.
    EXPECT_LE(static_cast<int>(d), 3);
    straight.insert(d);
    inOut.insert(ContentWipe::Resolve(WipeDirection::RandomInOut, seed));
    // A random direction must draw exactly what its resolved direction draws with the same seed.
    EXPECT_EQ(ContentWipe::Strips(kArea, 0.4f, WipeStyle::Hard, WipeDirection::RandomStraight, seed),
              ContentWipe::Strips(kArea, 0.4f, WipeStyle::Hard, d, seed));
  }
  EXPECT_EQ(straight.size(), 4u);
  EXPECT_EQ(inOut, (std::set<WipeDirection>{WipeDirection::InToOut, WipeDirection::OutToIn}));
  // Random is not turned into a direction; it comes back unchanged.
  EXPECT_EQ(ContentWipe::Resolve(WipeDirection::Random, 1), WipeDirection::Random);
}

TEST(ContentWipe, HashIsWrappingAndInTheUnitRange) {
  EXPECT_EQ(ContentWipe::Hash(0, 0, 0), 0);
  // 1 × 73856093 = 0x046F7D5D; shifted, multiplied and masked by hand.
  std::uint32_t h = 73856093u;
  h ^= h >> 13;
  h *= 1540483477u;
  h ^= h >> 15;
  // The low 24 bits are divided by 2 to the 24th, so the largest result is 16777215 / 16777216,
  // which a float holds exactly and which stays below 1.
  EXPECT_EQ(ContentWipe::Hash(1, 0, 0), static_cast<float>(h & 0xFFFFFF) / 16777216.0f);
  // Extreme values make the products overflow, and the result must still lie from 0 up to, but not
  // including, 1.
  for (std::int32_t v : {INT32_MIN, -1, INT32_MAX}) {
    const float x = ContentWipe::Hash(v, v, v);
    EXPECT_GE(x, 0);
    EXPECT_LT(x, 1);
  }
}

TEST(ContentWipe, PixelateStartsCoarseAndSharpensAsAPieceCompletes) {
  const auto early = ContentWipe::Strips(kArea, 0.01f, WipeStyle::Pixelate, WipeDirection::LeftToRight, 0);
  ASSERT_FALSE(early.empty());
  EXPECT_GT(early[0].Block, 12);
  // Pixelate shows a piece at full alpha from the start; only its block size changes.
  EXPECT_EQ(early[0].Alpha, 1);
  const auto late = ContentWipe::Strips(kArea, 0.9f, WipeStyle::Pixelate, WipeDirection::LeftToRight, 0);
  EXPECT_EQ(late.front().Block, 1);
  // The leftmost piece has finished at block size 1 while the last one is still coarse.
  EXPECT_GT(late.back().Block, late.front().Block);
}

}  // namespace
}  // namespace tirsane::reveal
