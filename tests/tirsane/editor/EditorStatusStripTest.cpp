/*
 * Checks which texts the status strip composes and which of them it paints. The text tests read
 * ProblemText and Segments from a bare strip, while the painting tests add one to a
 * ControlHarness, run a frame and search the surface's pixels.
 */
#include "tirsane/editor/EditorStatusStrip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tirsane/controls/ControlHarness.h"

namespace tirsane {
namespace {

using Strings = std::vector<std::string>;

TEST(EditorStatusStripTest, ProblemText) {
  // Zero and below share the wording for none, and only 1 takes the singular.
  const std::pair<int, const char*> cases[] = {
      {0, "no problems"}, {-1, "no problems"}, {1, "1 problem"}, {3, "3 problems"}};
  for (const auto& [count, text] : cases) {
    EditorStatusStrip strip;
    strip.SetProblemCount(count);
    EXPECT_EQ(strip.ProblemText(), text) << count;
  }
}

TEST(EditorStatusStripTest, SegmentsLeaveHiddenOnesOut) {
  EditorStatusStrip strip;
  EXPECT_EQ(strip.Segments(), (Strings{"Ln 1, Col 1", "Spaces: 2", "UTF-8", "JSON"}));
  strip.SetIndentSpaces(0);
  strip.SetEncoding("");
  EXPECT_EQ(strip.Segments(), (Strings{"Ln 1, Col 1", "JSON"}));
  strip.SetLine(12);
  strip.SetColumn(40);
  // A segment hidden by an indent of 0 comes back with 4, in its old place after the position.
  strip.SetIndentSpaces(4);
  strip.SetLanguage("");
  EXPECT_EQ(strip.Segments(), (Strings{"Ln 12, Col 40", "Spaces: 4"}));
}

TEST(EditorStatusStripTest, MarkColourFollowsTheCount) {
  for (int count : {0, 2}) {
    testing::ControlHarness h(400, 40);
    auto strip = h.Add<EditorStatusStrip>(gfx::Rect::FromXYWH(0, 0, 400, 28));
    strip->SetProblemCount(count);
    h.Frame();
    const ColorTokens& colors = h.theme.Data().Colors;
    auto inked = [&](gfx::Color colour) {
      int n = 0;
      for (std::uint32_t p : h.surface->ReadPixels()) {
        const gfx::Color c(p);
        if (c.Alpha() > 128 && std::abs(c.Red() - colour.Red()) < 12 &&
            std::abs(c.Green() - colour.Green()) < 12 && std::abs(c.Blue() - colour.Blue()) < 12)
          ++n;
      }
      return n;
    };
    // Both colours are looked for at each count, so the mark has to change colour, not gain a
    // second one.
    EXPECT_EQ(inked(colors.StatusFail) > 0, count > 0) << count;
    EXPECT_EQ(inked(colors.StatusPassText) > 0, count == 0) << count;
  }
}

TEST(EditorStatusStripTest, ASegmentThatDoesNotFitHidesTheRest) {
  // Only the first segment fits; "JSON" alone would, but the walk ends at "Spaces: 2".
  testing::ControlHarness h(400, 40);
  h.scene.SetClearColor(gfx::Colors::Transparent);
  // The width of 1 only lasts until the texts are measured, which needs the strip's own font size.
  auto strip = h.Add<EditorStatusStrip>(gfx::Rect::FromXYWH(0, 0, 1, 28));
  const gfx::Font font = h.theme.Data().Typography.Font(strip->FontSize());
  const float first = font.MeasureText("Ln 1, Col 1");
  // Leaves room for "Spaces: " without its 2, so the second segment misses by one digit.
  const float width =
      14 + first + 22 + font.MeasureText("Spaces: ") + 14 + font.MeasureText("no problems") + 20;
  strip->SetBounds(gfx::Rect::FromXYWH(0, 0, width, 28));
  h.Frame();
  // Ink left of the problem text and its mark: only the first segment.
  int lastInk = -1;
  for (int x = 0; x < static_cast<int>(width - 14 - font.MeasureText("no problems") - 20); ++x) {
    for (int y = 0; y < 28; ++y) {
      if (h.surface->ReadPixel(x, y).Alpha() > 0) lastInk = x;
    }
  }
  EXPECT_GT(lastInk, 14);
  // The extra pixel allows for a soft glyph edge.
  EXPECT_LE(lastInk, 14 + first + 1);
}

}  // namespace
}  // namespace tirsane
