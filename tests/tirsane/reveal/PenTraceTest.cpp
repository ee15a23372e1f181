/*
 * Checks the geometry of the frame and line traces as lists of segments, without drawing anything.
 * Four pens leave the middles of the left and right sides, go round the corners and meet at the
 * middles of the top and bottom; a line has two pens, one from each end. Segments are grouped by
 * pen, so the fixed indices below depend on that order.
 */
#include "tirsane/reveal/PenTrace.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tirsane::reveal {
namespace {

void ExpectPoint(gfx::Point actual, gfx::Point expected) {
  EXPECT_NEAR(actual.X, expected.X, 1e-4);
  EXPECT_NEAR(actual.Y, expected.Y, 1e-4);
}

TEST(PenTrace, SquareWithSharpCornersHalfwayReachesTheCorners) {
  // A pen goes 50 along the side and 50 across, so half of its 100 ends exactly on a corner, with
  // one segment per pen.
  const auto half = PenTrace::TraceFrame(gfx::Rect::FromLTRB(0, 0, 100, 100), 0.5f, 0);
  ASSERT_EQ(half.size(), 4u);
  const gfx::Point corners[] = {{0, 0}, {0, 100}, {100, 0}, {100, 100}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(half[i].Start.Y, 50);
    ExpectPoint(half[i].End, corners[i]);
  }
  const auto full = PenTrace::TraceFrame(gfx::Rect::FromLTRB(0, 0, 100, 100), 1, 0);
  // Two segments per pen now, so the odd indices hold where each pen stops.
  ASSERT_EQ(full.size(), 8u);
  ExpectPoint(full[1].End, {50, 0});
  ExpectPoint(full[3].End, {50, 100});
  ExpectPoint(full[5].End, {50, 0});
  ExpectPoint(full[7].End, {50, 100});
}

TEST(PenTrace, RoundedFrameWalksTheArcAndClampsTheRadius) {
  // Radius 10 on 100 × 60: straight 20, the 8-point arc, then straight 40 to the middle.
  const auto full = PenTrace::TraceFrame(gfx::Rect::FromLTRB(0, 0, 100, 60), 1, 10);
  // Four pens of 1 + 8 + 1 segments; index 8 is the last step of the first pen's arc.
  ASSERT_EQ(full.size(), 40u);
  ExpectPoint(full[0].End, {0, 10});
  ExpectPoint(full[8].End, {10, 0});
  ExpectPoint(full[9].End, {50, 0});
  // A radius beyond half the shorter side is half of it; on a square the first step is then empty.
  const auto square = PenTrace::TraceFrame(gfx::Rect::FromLTRB(0, 0, 40, 40), 1, 100);
  ASSERT_FALSE(square.empty());
  ExpectPoint(square[0].Start, {0, 20});
  // The clamped radius of 20 uses up the whole half side, so the trace opens with an eighth of the
  // quarter turn, 90 / 8 = 11.25 degrees.
  EXPECT_NEAR(square[0].End.Y, 20 - 20 * std::sin(11.25f * 3.14159265f / 180), 1e-3);
  EXPECT_NEAR(PenTrace::PenLength(gfx::Rect::FromLTRB(0, 0, 40, 40), 20), 20 * 3.14159265f / 2, 1e-3);
}

TEST(PenTrace, NothingIsTracedForFlatRectanglesOrNoProgress) {
  EXPECT_TRUE(PenTrace::TraceFrame(gfx::Rect::FromLTRB(0, 0, 0, 10), 1, 0).empty());
  EXPECT_TRUE(PenTrace::TraceFrame(gfx::Rect::FromLTRB(0, 0, 10, 10), 0, 0).empty());
  // NaN fails every ordered comparison, so it needs its own case beside zero.
  EXPECT_TRUE(PenTrace::TraceFrame(gfx::Rect::FromLTRB(0, 0, 10, 10), NAN, 0).empty());
  EXPECT_TRUE(PenTrace::TraceLine({1, 1}, {1, 1}, 1).empty());
  EXPECT_TRUE(PenTrace::TraceLine({0, 0}, {10, 0}, 0).empty());
  EXPECT_TRUE(PenTrace::Corner(0, 0, 0, 0, 90).empty());
}

TEST(PenTrace, LineGrowsFromBothEndsAndMeetsInTheMiddle) {
  const auto full = PenTrace::TraceLine({0, 5}, {100, 5}, 1);
  ASSERT_EQ(full.size(), 2u);
  ExpectPoint(full[0].End, {50, 5});
  ExpectPoint(full[1].Start, {100, 5});
  ExpectPoint(full[1].End, {50, 5});
  // Progress above 1 counts as 1; otherwise the two halves would cross.
  const auto past = PenTrace::TraceLine({0, 5}, {100, 5}, 3);
  ExpectPoint(past[0].End, {50, 5});
  const auto quarter = PenTrace::TraceLine({0, 5}, {100, 5}, 0.5f);
  ExpectPoint(quarter[0].End, {25, 5});
  ExpectPoint(quarter[1].End, {75, 5});
}

TEST(PenTrace, CornerPointsStartOneEighthInAndEndOnTheEndAngle) {
  const auto arc = PenTrace::Corner(0, 0, 10, 180, 270);
  ASSERT_EQ(arc.size(), 8u);
  // The start angle itself is left out: 180 + 11.25 = 191.25 degrees, which atan2 gives as
  // -168.75.
  EXPECT_NEAR(std::atan2(arc[0].Y, arc[0].X) * 180 / 3.14159265f, -168.75f, 1e-3);
  ExpectPoint(arc[7], {0, -10});
}

}  // namespace
}  // namespace tirsane::reveal
