/*
 * Checks the progress bar, the progress ring and the skeleton block, first by their computed
 * geometry and then by pixels drawn to small surfaces. Time advances through explicit Update calls
 * in seconds, so rotation and shimmer positions are exact. Tests that change the motion tokens or
 * compare theme colours hold a theme scope in a named local for their whole body. Where a surface
 * is used again after a state change, it is cleared or painted over first.
 */
#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "tirsane/controls/ProgressBar.h"
#include "tirsane/controls/ProgressRing.h"
#include "tirsane/controls/Skeleton.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiElementTestApi.h"
#include "tirsane/theme/ThemeScope.h"

namespace tirsane {
namespace {

using gfx::Rect;

// Reads the theme at the time of the call, so it compares with the colour that is current then.
bool IsAccent(gfx::Color c) {
  return c == Theme::Current()->Colors.Accent;
}

TEST(ProgressBar, ClampsValuesAndRefusesAnInvertedRange) {
  ProgressBar bar;
  EXPECT_FALSE(bar.IsHitTestVisible());
  struct Case {
    float set, stored;
  };
  // The default range is 0 to 100: values outside are held at the nearer end, while fractions
  // inside it are kept.
  for (const Case& c : {Case{150, 100}, Case{-5, 0}, Case{42.5f, 42.5f}, Case{100, 100}}) {
    bar.SetValue(c.set);
    EXPECT_EQ(bar.Value(), c.stored) << c.set;
  }
  bar.SetMinimum(10);
  bar.SetMaximum(5);
  // The two setters accept the inverted range 10 to 5 without complaint; the error comes when a
  // value has to be clamped to it.
  EXPECT_THROW(bar.SetValue(7), base::ArgumentException);
}

TEST(ProgressBar, FillsAtLeastItsHeightAndNothingForAnEmptyRange) {
  testing::ThemeScope theme;
  ProgressBar bar;
  bar.SetBounds(Rect::FromXYWH(0, 0, 200, 8));
  // One percent of 200 would be 2 px, less than the round ends need, so the fill is raised to the
  // height of 8. Zero is the exception and stays empty.
  bar.SetValue(1);
  EXPECT_EQ(bar.FillRect(), Rect::FromXYWH(0, 0, 8, 8)) << "a round cap, not 2 px";
  bar.SetValue(50);
  EXPECT_EQ(bar.FillRect(), Rect::FromXYWH(0, 0, 100, 8));
  bar.SetValue(0);
  EXPECT_TRUE(bar.FillRect().IsEmpty());
  bar.SetValue(100);
  bar.SetMaximum(50);  // shrunk after the value was set
  // The stored 100 now exceeds the maximum of 50; the fill is held to the full track instead of
  // reaching 400.
  EXPECT_EQ(bar.FillRect(), Rect::FromXYWH(0, 0, 200, 8));
  // Range 50 to 50 has no span to divide by, so the fill is empty and not full.
  bar.SetMinimum(50);
  EXPECT_TRUE(bar.FillRect().IsEmpty()) << "Maximum = Minimum draws only the track";

  auto surface = gfx::Surface::Create(200, 8);
  bar.SetMinimum(0);
  bar.SetMaximum(100);
  // Set after the range is valid again. The fill then ends at x 100, which puts the first probe
  // inside it and the second on the bare track.
  bar.SetValue(50);
  bar.Draw(surface->Canvas());
  EXPECT_TRUE(IsAccent(surface->ReadPixel(50, 4)));
  EXPECT_EQ(surface->ReadPixel(150, 4), Theme::Current()->Colors.TrackBackground);
  UiElementTestApi(bar).SetIsEffectivelyEnabled(false);
  bar.Draw(surface->Canvas());
  EXPECT_EQ(surface->ReadPixel(50, 4), Theme::Current()->Colors.AccentDisabled);
}

TEST(ProgressRing, SpinsAt320DegreesASecondUnlessMotionIsReduced) {
  testing::ThemeScope theme;
  ProgressRing ring;
  EXPECT_FALSE(ring.IsHitTestVisible());
  ring.Update(1);
  EXPECT_NEAR(ring.Rotation(), 320, 1e-3);
  ring.Update(0.5f);
  // 320 + 160 = 480, less one turn of 360.
  EXPECT_NEAR(ring.Rotation(), 120, 1e-3) << "wraps below 360";

  Theme::Current()->Motion = MotionTokens::None();
  ring.Update(1);
  EXPECT_NEAR(ring.Rotation(), 120, 1e-3) << "stands still at its last angle";

  // Full motion is restored first, so the ring standing still below is due to the determinate flag
  // alone.
  Theme::Current()->Motion = MotionTokens();
  ring.SetIsIndeterminate(false);
  ring.Update(1);
  EXPECT_NEAR(ring.Rotation(), 120, 1e-3) << "a determinate ring does not spin";
}

TEST(ProgressRing, DeterminateHalfRingRunsClockwiseFromTwelve) {
  testing::ThemeScope theme;
  ProgressRing ring;
  ring.SetIsIndeterminate(false);
  ring.SetValue(50);
  ring.SetBounds(Rect::FromXYWH(0, 0, 40, 40));
  EXPECT_FLOAT_EQ(ring.Fraction(), 0.5f);
  auto surface = gfx::Surface::Create(40, 40);
  ring.Draw(surface->Canvas());
  // Radius 17 around (20, 20): the right half is accent, the left half track.
  EXPECT_TRUE(IsAccent(surface->ReadPixel(37, 20)));
  // Offset (12, -12) from the centre, about 17 away, so it lies on the ring between twelve and
  // three o'clock.
  EXPECT_TRUE(IsAccent(surface->ReadPixel(32, 8)));
  EXPECT_EQ(surface->ReadPixel(2, 20), Theme::Current()->Colors.TrackBackground);
  // The middle stays transparent: the ring is a stroke, not a disc.
  EXPECT_EQ(surface->ReadPixel(20, 20).Alpha(), 0);

  ring.SetMaximum(0);  // empty range: the track alone
  EXPECT_EQ(ring.Fraction(), 0);
  // Without clearing, the accent half drawn earlier could still be seen.
  surface->Canvas().Clear();
  ring.Draw(surface->Canvas());
  EXPECT_EQ(surface->ReadPixel(37, 20), Theme::Current()->Colors.TrackBackground);

  ProgressRing tiny;  // radius 3 − 3 = 0
  tiny.SetBounds(Rect::FromXYWH(0, 0, 6, 6));
  auto small = gfx::Surface::Create(6, 6);
  tiny.Draw(small->Canvas());
  // With no radius left, neither track nor arc may leave a pixel.
  for (uint32_t p : small->ReadPixels()) ASSERT_EQ(gfx::Color(p).Alpha(), 0);
}

TEST(Skeleton, ShimmerCrossesTheBlockAndStopsForReducedMotion) {
  testing::ThemeScope theme;
  Skeleton block;
  EXPECT_FALSE(block.IsHitTestVisible());
  block.SetBounds(Rect::FromXYWH(10, 0, 200, 20));
  EXPECT_EQ(block.BandCentre(), -70) << "enters 80 px left of the block";
  block.Update(0.875f);
  // 0.875 s is half a cycle, so one crossing takes 1.75 s.
  EXPECT_NEAR(block.Phase(), 0.5f, 1e-6);
  // The centre travels the block's width plus 80 on both sides: -70 + 0.5 × 360 = 110.
  EXPECT_NEAR(block.BandCentre(), 110, 1e-3);
  block.Update(0.875f);
  EXPECT_NEAR(block.Phase(), 0, 1e-6);

  // Brings the band back to the middle for drawing. The probe at x 20 is 90 away, outside the
  // band's 80 reach.
  block.Update(0.875f);
  auto surface = gfx::Surface::Create(220, 20);
  block.Draw(surface->Canvas());
  gfx::Color atBand = surface->ReadPixel(110, 10);
  gfx::Color away = surface->ReadPixel(20, 10);
  EXPECT_EQ(away, Theme::Current()->Colors.SurfaceHover);
  EXPECT_NE(atBand, away) << "the highlight brightens the band";

  Theme::Current()->Motion = MotionTokens::None();
  block.Update(0.3f);
  // Reduced motion freezes the phase at its last value; the drawing below shows the band is left
  // out as well.
  EXPECT_NEAR(block.Phase(), 0.5f, 1e-6);
  surface->Canvas().Clear();
  block.Draw(surface->Canvas());
  EXPECT_EQ(surface->ReadPixel(110, 10), Theme::Current()->Colors.SurfaceHover) << "a plain block";
}

}  // namespace
}  // namespace tirsane
