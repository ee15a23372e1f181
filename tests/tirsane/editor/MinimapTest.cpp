#include "tirsane/editor/Minimap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

#include "tirsane/controls/ControlHarness.h"

namespace tirsane {
namespace {

using MinimapLines = std::vector<Minimap::MeasuredLine>;

TEST(MinimapTest, MeasuresIndentAndTrimmedLength) {
  struct Case {
    const char* text;
    MinimapLines lines;
  };
  const Case cases[] = {
      {"abc\n\nabcde", {{0, 3}, {0, 0}, {0, 5}}},
      {"x\n", {{0, 1}, {0, 0}}},
      {"    {\n\t  y  \t", {{4, 1}, {0, 4}}},
      {"      ", {{6, 0}}},
  };
  for (const Case& c : cases) {
    Minimap map;
    map.SetText(c.text);
    EXPECT_EQ(map.MeasuredLines(), c.lines) << c.text;
    // Measured ahead, off the frame, the same lines.
    EXPECT_EQ(Minimap::MeasureLines(c.text), c.lines) << c.text;
    Minimap ahead;
    ahead.SetMeasured(c.text, Minimap::MeasureLines(c.text));
    EXPECT_EQ(ahead.Text(), c.text);
    EXPECT_EQ(ahead.MeasuredLines(), c.lines) << c.text;
  }
}

TEST(MinimapTest, HiddenLinesTakeNoRoom) {
  Minimap map;
  map.SetText("a\nb\nc\nd\ne");
  EXPECT_EQ(map.DrawnLines(), (std::vector<int>{0, 1, 2, 3, 4}));
  map.SetHiddenLines(std::set<int>{1, 2});
  EXPECT_EQ(map.DrawnLines(), (std::vector<int>{0, 3, 4}));
}

// Rows and columns of the surface with any ink, as a rectangle.
gfx::Rect InkBounds(const gfx::Surface& s) {
  gfx::Rect r{1e9f, 1e9f, -1, -1};
  for (int y = 0; y < s.Height(); ++y) {
    for (int x = 0; x < s.Width(); ++x) {
      if (s.ReadPixel(x, y).Alpha() == 0) continue;
      r.Left = std::min(r.Left, static_cast<float>(x));
      r.Top = std::min(r.Top, static_cast<float>(y));
      r.Right = std::max(r.Right, static_cast<float>(x + 1));
      r.Bottom = std::max(r.Bottom, static_cast<float>(y + 1));
    }
  }
  return r;
}

TEST(MinimapTest, BarsSitUnderEachOtherAtTheirIndent) {
  struct Case {
    const char* name;
    const char* text;
    std::optional<std::set<int>> hidden;
    float lineHeight;
    gfx::Rect ink;
  };
  const Case cases[] = {
      // 4.4 … 26.4 covers the pixel centres of columns 4 to 25; 2 px high.
      {"indented line", "    abcdefghijklmnopqrst", std::nullopt, 3, {4, 0, 26, 2}},
      // A blank line draws nothing but keeps its row: the third bar sits at y 6.
      {"blank line", "aaaaaaaaaa\n\naaaaaaaaaa", std::nullopt, 3, {0, 0, 11, 8}},
      // Line 3 closes up under line 0: bars at y 0 and 3.
      {"hidden lines",
       "aaaaaaaaaa\nbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb\nc\naaaaaaaaaa",
       std::set<int>{1, 2},
       3,
       {0, 0, 11, 5}},
      // A bar is never thinner than a pixel: bars at 0 … 1 and 1.5 … 2.5.
      {"thin lines", "aaaaaaaaaa\naaaaaaaaaa", std::nullopt, 1.5f, {0, 0, 11, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::ControlHarness h(100, 60);
    h.scene.SetClearColor(gfx::Colors::Transparent);
    auto map = h.Add<Minimap>(gfx::Rect::FromXYWH(0, 0, 100, 60));
    map->SetText(c.text);
    map->SetHiddenLines(c.hidden);
    map->SetLineHeight(c.lineHeight);
    h.Frame();
    EXPECT_EQ(InkBounds(*h.surface), c.ink);
  }
}

}  // namespace
}  // namespace tirsane
