/*
 * Checks the timeline of FormReveal, which traces a window outline, then dividers, then blocks,
 * and finally brings in the chrome and content. Begin fixes the stage times from the geometry it
 * is given, Update advances the clock, and the progress and opacity getters are read at chosen
 * instants. Helpers build simple lines and boxes, and StartOf finds by small steps when a value
 * begins to rise. The last tests cover changed geometry, null input, the stroke's paint and the
 * pixels drawn.
 */
#include "tirsane/reveal/FormReveal.h"

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/reveal/RevealGates.h"

namespace tirsane::reveal {
namespace {

// Horizontal lines at y 10, 20, 30 and so on. They all have length, so none is dropped as
// degenerate and count is what the timeline sees.
std::vector<LineSegment> Rules(int count) {
  std::vector<LineSegment> rules;
  for (int i = 0; i < count; ++i)
    rules.push_back({{0, 10.0f * static_cast<float>(i + 1)}, {100, 10.0f * static_cast<float>(i + 1)}});
  return rules;
}

// Boxes 15 high placed every 20, so they do not overlap and none is empty.
std::vector<gfx::Rect> Boxes(int count) {
  std::vector<gfx::Rect> boxes;
  for (int i = 0; i < count; ++i)
    boxes.push_back(gfx::Rect::FromXYWH(0, 20.0f * static_cast<float>(i), 50, 15));
  return boxes;
}

constexpr gfx::Rect kWindow{0, 0, 200, 100};

// The instant at which one progress value leaves 0.
float StartOf(FormReveal& reveal, auto progress) {
  // Steps through up to 10 s in steps of 1 ms, longer than the longest timeline here, and returns
  // the time just before the step that raised the value, or -1 if it never rose. It runs the
  // reveal forward, so callers begin again before measuring the next value.
  for (int step = 0; step < 10000; ++step) {
    reveal.Update(0.001f);
    if (progress() > 0) return reveal.Elapsed() - 0.001f;
  }
  return -1;
}

TEST(FormReveal, TimelineOfEachStageFollowsTheCountsOfWhatIsTraced) {
  struct Case {
    const char* name;
    gfx::Rect window;
    int dividers, blocks;
    // First row, step by step: the window takes 1.8, dividers start 0.25 later at 2.05, follow
    // each other by 0.22 and take 0.9, so the third ends at 2.05 + 0.44 + 0.9 = 3.39. Blocks start
    // at 3.64, follow by 0.2 and take 1.1, giving 3.64 + 0.6 + 1.1 = 5.34. The closing part adds
    // 2.45, giving 7.79. A stage with nothing to trace adds neither its pause nor its time.
    float dividersDone, blocksDone, duration;
  } cases[] = {
      {"window, 3 dividers, 4 blocks", kWindow, 3, 4, 3.39f, 5.34f, 7.79f},
      {"window alone", kWindow, 0, 0, 1.8f, 1.8f, 4.25f},
      {"2 dividers, no window", {}, 2, 0, 1.37f, 1.37f, 3.82f},
      {"blocks alone", {}, 0, 2, 0, 1.55f, 4.0f},
      {"nothing", {}, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FormReveal reveal;
    reveal.Begin(c.window, Rules(c.dividers), Boxes(c.blocks));
    EXPECT_NEAR(reveal.DividersDone(), c.dividersDone, 1e-5);
    EXPECT_NEAR(reveal.BlocksDone(), c.blocksDone, 1e-5);
    EXPECT_NEAR(reveal.Duration(), c.duration, 1e-5);
    EXPECT_EQ(reveal.IsRunning(), c.duration > 0);
  }
}

TEST(FormReveal, StagesStartStaggeredAndChromeSwitchesOnBeforeTheFade) {
  FormReveal reveal;
  reveal.Begin(kWindow, Rules(3), Boxes(4));
  EXPECT_NEAR(StartOf(reveal, [&] { return reveal.DividerProgress(0); }), 2.05f, 0.002f);
  // Begin restarts the clock, which the previous measurement has moved on.
  reveal.Begin(kWindow, Rules(3), Boxes(4));
  EXPECT_NEAR(StartOf(reveal, [&] { return reveal.DividerProgress(2); }), 2.49f, 0.002f);
  reveal.Begin(kWindow, Rules(3), Boxes(4));
  EXPECT_NEAR(StartOf(reveal, [&] { return reveal.BlockProgress(0); }), 3.64f, 0.002f);
  reveal.Begin(kWindow, Rules(3), Boxes(4));
  // The chrome comes on 0.45 after the last traced line is done: 5.34 + 0.45 here, 1.8 + 0.45 for
  // the window alone.
  EXPECT_NEAR(StartOf(reveal, [&] { return reveal.ChromeOpacity(); }), 5.79f, 0.002f);
  EXPECT_EQ(reveal.LineOpacity(), 1);

  FormReveal window;
  window.Begin(kWindow, Rules(0), Boxes(0));
  EXPECT_NEAR(StartOf(window, [&] { return window.ChromeOpacity(); }), 2.25f, 0.002f);
  EXPECT_NEAR(window.WindowProgress(), 1, 1e-6);
  window.Begin(kWindow, Rules(0), Boxes(0));
  window.Update(0.9f);
  EXPECT_NEAR(window.WindowProgress(), 0.5f, 1e-6);

  FormReveal lines;
  lines.Begin({}, Rules(2), Boxes(0));
  // Without a window the dividers wait only their own 0.25 from the start.
  EXPECT_NEAR(StartOf(lines, [&] { return lines.DividerProgress(0); }), 0.25f, 0.002f);
  lines.Begin({}, Rules(2), Boxes(0));
  EXPECT_NEAR(StartOf(lines, [&] { return lines.DividerProgress(1); }), 0.47f, 0.002f);
  // An index outside the dividers, past the end or negative, reads as 0 and does not fail.
  EXPECT_EQ(lines.DividerProgress(2), 0);
  EXPECT_EQ(lines.DividerProgress(-1), 0);
}

TEST(FormReveal, ContentFadesInWithAnEaseOutAndTheLinesVanishAtTheEnd) {
  FormReveal reveal;
  reveal.Begin(kWindow, Rules(3), Boxes(4));
  // 1.45 after the blocks is halfway through a fade that runs from 0.45 to 2.45. The ease-out
  // turns 0.5 into 1 - 0.5 * 0.5 = 0.75.
  reveal.Update(reveal.BlocksDone() + 1.45f);
  EXPECT_NEAR(reveal.ContentOpacity(), 0.75f, 1e-4);
  EXPECT_EQ(reveal.ChromeOpacity(), 1);
  EXPECT_EQ(reveal.LineOpacity(), 1);
  reveal.Update(10);
  EXPECT_FALSE(reveal.IsRunning());
  // The clock stops at the duration, however far the last update goes beyond it.
  EXPECT_EQ(reveal.Elapsed(), reveal.Duration());
  EXPECT_EQ(reveal.ContentOpacity(), 1);
  EXPECT_EQ(reveal.LineOpacity(), 0);
}

TEST(FormReveal, NothingToRevealIsFinishedAtOnce) {
  FormReveal reveal;
  // Degenerate geometry is dropped, leaving nothing.
  std::vector<LineSegment> dot{{{5, 5}, {5, 5}}};
  std::vector<gfx::Rect> flat{gfx::Rect::FromXYWH(0, 0, 10, 0)};
  // A window without width, a line without length and a box without height are all dropped, so the
  // form must show in full at once and not wait for a reveal that never runs.
  reveal.Begin(gfx::Rect::FromXYWH(0, 0, 0, 50), dot, flat);
  EXPECT_EQ(reveal.Duration(), 0);
  EXPECT_FALSE(reveal.IsRunning());
  EXPECT_EQ(reveal.ContentOpacity(), 1);
  EXPECT_EQ(reveal.ChromeOpacity(), 1);
  EXPECT_EQ(reveal.LineOpacity(), 0);
  EXPECT_TRUE(reveal.Dividers().empty());
  EXPECT_TRUE(reveal.Blocks().empty());
  EXPECT_EQ(reveal.Window(), gfx::Rect{});
}

TEST(FormReveal, SpeedTwoPlaysTheWholeRevealInHalfTheTime) {
  FormReveal reveal;
  reveal.SetSpeed(2);
  reveal.Begin(kWindow, Rules(3), Boxes(4));
  // At double speed 7.79 s of timeline take 3.895 s. The two updates end just before and just
  // after that, at 3.885 and 3.905.
  reveal.Update(7.79f / 2 - 0.01f);
  EXPECT_TRUE(reveal.IsRunning());
  reveal.Update(0.02f);
  EXPECT_FALSE(reveal.IsRunning());
}

TEST(FormReveal, ReaimTakesNewGeometryOnlyWhenTheCountsMatch) {
  FormReveal reveal;
  reveal.Begin(kWindow, Rules(2), Boxes(1));
  reveal.Update(1);
  // Three dividers against the two begun with: the call is refused as a whole, so even the new
  // window is not taken.
  EXPECT_FALSE(reveal.Reaim(gfx::Rect::FromXYWH(0, 0, 300, 100), Rules(3), Boxes(1)));
  EXPECT_EQ(reveal.Window(), kWindow);
  EXPECT_EQ(reveal.Dividers(), Rules(2));

  auto moved = Rules(2);
  moved[0].End.X = 300;
  EXPECT_TRUE(reveal.Reaim(gfx::Rect::FromXYWH(0, 0, 300, 100), moved, Boxes(1)));
  EXPECT_EQ(reveal.Dividers(), moved);
  EXPECT_EQ(reveal.Window().Right, 300);
  // New geometry does not restart the reveal; the clock stays where it was.
  EXPECT_FLOAT_EQ(reveal.Elapsed(), 1);
  EXPECT_TRUE(reveal.IsRunning());
}

TEST(FormReveal, MissingSequencesAreArgumentErrors) {
  FormReveal reveal;
  auto rules = Rules(1);
  auto boxes = Boxes(1);
  // The pointer overloads make a missing sequence distinct from an empty one: empty is valid
  // input, null throws.
  EXPECT_THROW(reveal.Begin(kWindow, nullptr, &boxes), base::ArgumentException);
  EXPECT_THROW(reveal.Reaim(kWindow, &rules, nullptr), base::ArgumentException);
  EXPECT_THROW(RevealStroke().Configure(nullptr, 1), base::ArgumentException);
}

TEST(FormReveal, StrokeTakesTheLineOpacityAsItsAlpha) {
  RevealStroke stroke;
  stroke.Color = gfx::Color(0xFF102030);
  stroke.Width = 2;
  gfx::Paint paint;
  EXPECT_EQ(stroke.Configure(&paint, 1).Color.Argb, 0xFF102030u);
  EXPECT_EQ(paint.Style, gfx::PaintStyle::Stroke);
  EXPECT_EQ(paint.Cap, gfx::StrokeCap::Round);
  EXPECT_EQ(paint.StrokeWidth, 2);
  // Opacity changes only the alpha byte; red, green and blue stay as set.
  EXPECT_EQ(stroke.Configure(&paint, 0).Color.Argb, 0x00102030u);
  // 0.5 * 255 is 127.5, cut down to 127 and not rounded up. Opacity above 1 is treated as 1.
  EXPECT_EQ(stroke.Configure(&paint, 0.5f).Color.Alpha(), 127);
  EXPECT_EQ(stroke.Configure(&paint, 7).Color.Alpha(), 255);
}

TEST(FormReveal, DrawsTheTracedLinesButNotBlocksWithoutAWindowOrDivider) {
  auto surface = gfx::Surface::Create(40, 30);
  FormReveal reveal;
  reveal.Stroke().Color = gfx::Color(0xFFFF0000);
  reveal.SetBounds(gfx::Rect::FromXYWH(0, 0, 40, 30));
  reveal.Begin(gfx::Rect::FromXYWH(5, 5, 30, 20), Rules(0), Boxes(0));
  // 1.8 is exactly the time the window outline needs, so its top edge is complete when drawn.
  reveal.Update(1.8f);
  reveal.Draw(surface->Canvas());
  EXPECT_GT(surface->ReadPixel(20, 5).Alpha(), 100);
  EXPECT_GT(surface->ReadPixel(20, 5).Red(), 200);
  // The centre of the window stays empty, since only the outline is stroked.
  EXPECT_EQ(surface->ReadPixel(20, 15).Alpha(), 0);

  auto blank = gfx::Surface::Create(40, 30);
  FormReveal blocks;
  blocks.SetBounds(gfx::Rect::FromXYWH(0, 0, 40, 30));
  blocks.Begin({}, Rules(0), std::vector<gfx::Rect>{gfx::Rect::FromXYWH(5, 5, 30, 20)});
  // A single block ends at 0.25 + 1.1 = 1.35, so at 1.5 its progress is complete, yet without a
  // window or divider no pixel may be painted.
  blocks.Update(1.5f);
  EXPECT_EQ(blocks.BlockProgress(0), 1);
  blocks.Draw(blank->Canvas());
  for (std::uint32_t pixel : blank->ReadPixels()) ASSERT_EQ(pixel, 0u);
}

TEST(RevealGates, StaggeredEndOfNoItemsIsTheStart) {
  // With no items the end is the start itself, with no duration added. With three it is 1 + 2 *
  // 0.2 + 1 = 2.4, as the last item waits two intervals.
  EXPECT_FLOAT_EQ(RevealGates::StaggeredEnd(1, 0, 0.2f, 1), 1);
  EXPECT_FLOAT_EQ(RevealGates::StaggeredEnd(1, 3, 0.2f, 1), 2.4f);
}

}  // namespace
}  // namespace tirsane::reveal
