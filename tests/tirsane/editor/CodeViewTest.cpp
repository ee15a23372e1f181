/*
 * Lays out and paints a code view inside a ControlHarness and checks its height, wrapped rows,
 * colours and drawing cost. The view tests set tokenised lines, run a frame so that layout and
 * paint take them in, then read DisplayRows, the bounds, pixels or recorded text runs. Expected
 * widths are measured with the theme's own fixed pitch font instead of assuming a glyph width.
 */
#include <gtest/gtest.h>

#include "base/Utf16.h"
#include "tirsane/controls/ControlHarness.h"
#include "tirsane/editor/CodeView.h"
#include "tirsane/gfx/DrawRecorder.h"
#include "tirsane/text/code/CodeLexers.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {
namespace {

using testing::ControlHarness;

std::string Joined(const CodeLine& row) {
  std::string out;
  for (const auto& span : row) out += span.Text;
  return out;
}

TEST(CodeViewTest, HeightFollowsRowsAndScale) {
  ControlHarness h;
  auto view = h.Add<CodeView>(gfx::Rect::FromXYWH(0, 0, 300, 0));
  h.Frame();
  EXPECT_FLOAT_EQ(view->Bounds().Height(), 1 * 19 + 20);  // no lines still takes one row
  EXPECT_TRUE(view->DisplayRows().empty());

  view->SetLines(CodeLexers::Tokenize("sql", "SELECT 1\nFROM t\n"));
  h.Frame();
  EXPECT_FLOAT_EQ(view->Bounds().Height(), 2 * 19 + 20);

  // The scale reaches the font and the row height but not the padding: 2 * 19 * 1.25 + 20 = 67.5,
  // and a 12.5 font becomes 15.625.
  h.theme.Data().Typography.Scale = 1.25f;
  h.Frame();
  EXPECT_FLOAT_EQ(view->Bounds().Height(), 2 * 19 * 1.25f + 20);
  EXPECT_FLOAT_EQ(h.theme.Data().Typography.FixedPitchFont(view->FontSize()).Size(), 15.625f);
}

TEST(CodeViewTest, WrapsAtCharacterPositions) {
  ControlHarness h;
  auto view = h.Add<CodeView>(gfx::Rect::FromXYWH(0, 0, 224, 0));
  const gfx::Font font = Theme::Current()->Typography.FixedPitchFont(12.5f);
  const float space = 224 - 24;
  const float column = font.MeasureText("x");
  // One string two and a half text spaces wide.
  const int count = static_cast<int>(space / column * 2.5f);
  // The two quotes count towards the length, hence count - 2. At 2.5 rows' worth the third row is
  // only half full, so a small rounding error can't change the number of rows.
  const std::string text = "'" + std::string(static_cast<std::size_t>(count - 2), 'x') + "'";
  view->SetLines({{CodeSpan{CodeKind::String, text}}});
  h.Frame();
  EXPECT_EQ(&view->DisplayRows(), &view->Lines());  // not wrapping: the lines themselves

  view->SetWrap(true);
  h.Frame();
  const auto& rows = view->DisplayRows();
  ASSERT_EQ(rows.size(), 3u);
  std::string whole;
  for (const auto& row : rows) {
    ASSERT_EQ(row.size(), 1u);
    EXPECT_EQ(row[0].Kind, CodeKind::String);
    EXPECT_LE(font.MeasureText(row[0].Text), space + 0.01f);
    whole += row[0].Text;
  }
  EXPECT_EQ(whole, text);
  EXPECT_FLOAT_EQ(view->Bounds().Height(), 3 * 19 + 20);

  // Changing the font size alone keeps the last wrap.
  view->SetFontSize(30);
  // No frame runs after the change, so this reads the rows as the last layout left them.
  EXPECT_EQ(view->DisplayRows().size(), 3u);
}

TEST(CodeViewTest, SecondSpanThatCannotFitStartsANewRow) {
  ControlHarness h;
  auto view = h.Add<CodeView>(gfx::Rect::FromXYWH(0, 0, 224, 0));
  const gfx::Font font = Theme::Current()->Typography.FixedPitchFont(12.5f);
  // Rounding down fills the first row with less than one column to spare, so the two digits can't
  // fit; the number moves down whole instead of being cut.
  const int fill = static_cast<int>(200 / font.MeasureText("x"));
  const std::string first(static_cast<std::size_t>(fill), 'a');
  view->SetLines({{CodeSpan{CodeKind::Identifier, first}, CodeSpan{CodeKind::Number, "12"}}});
  view->SetWrap(true);
  h.Frame();
  const auto& rows = view->DisplayRows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(Joined(rows[0]), first);
  EXPECT_EQ(rows[1], (CodeLine{{CodeKind::Number, "12"}}));
}

TEST(CodeViewTest, NarrowViewsAndSurrogatePairsAreNotSplit) {
  ControlHarness h;
  // A width of 24 leaves 24 - 24 = 0 for text. With no room to wrap into, the view shows its lines
  // as they are even with wrap on.
  auto view = h.Add<CodeView>(gfx::Rect::FromXYWH(0, 0, 24, 0));
  view->SetLines({{CodeSpan{CodeKind::Plain, "a long line that would wrap"}}});
  view->SetWrap(true);
  h.Frame();
  EXPECT_EQ(&view->DisplayRows(), &view->Lines());

  // A row too narrow for one emoji still takes it whole, never half a pair.
  view->SetBounds(gfx::Rect::FromXYWH(0, 0, 26, 0));
  view->SetLines({{CodeSpan{CodeKind::String, "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80"}}});
  h.Frame();
  for (const auto& row : view->DisplayRows()) {
    // Half a surrogate pair has no valid UTF-8 form, so a cut inside an emoji would fail here.
    for (const auto& span : row) EXPECT_TRUE(base::IsValidUtf8(span.Text)) << span.Text.size();
  }
}

TEST(CodeViewTest, ThemeSwitchRecolours) {
  ControlHarness h(200, 60);
  auto view = h.Add<CodeView>(gfx::Rect::FromXYWH(0, 0, 200, 0));
  // Full blocks cover their cells, so pixels of the exact keyword colour exist to be found; thin
  // strokes might show blended edges only.
  view->SetLines({{CodeSpan{CodeKind::Keyword, "\u2588\u2588\u2588"}}});
  auto drawsIn = [&](gfx::Color color) {
    h.Frame();
    for (int y = 10; y < 29; ++y) {
      for (int x = 12; x < 100; ++x) {
        if (h.Pixel(static_cast<float>(x), static_cast<float>(y)) == color) return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(drawsIn(0xFF569CD6));
  // The lines aren't set again: a span carries a kind, not a colour, so the frame inside drawsIn
  // has to resolve it from the new theme.
  Theme::SetCurrent(ThemeData::Light());
  EXPECT_TRUE(drawsIn(0xFF0000FF));
  EXPECT_FALSE(drawsIn(0xFF569CD6));
}

// The font has no glyph for a tab; it shows as four blanks rather than a missing-glyph box.
TEST(CodeViewTest, TabsShowAsBlanks) {
  ControlHarness h(200, 60);
  auto view = h.Add<CodeView>(gfx::Rect::FromXYWH(0, 0, 200, 0));
  view->SetLines({{CodeSpan{CodeKind::Plain, "\tx"}}});
  h.Frame();
  const float column = Theme::Current()->Typography.FixedPitchFont(12.5f).MeasureText(" ");
  const gfx::Color background = h.Pixel(4, 4);
  int inked = 0;
  for (int y = 10; y < 29; ++y) {
    // Stopping at 3.5 columns leaves half a column before the x, so its soft edge isn't counted as
    // ink of the tab.
    for (int x = 12; x < static_cast<int>(12 + 3.5f * column); ++x) {
      inked += h.Pixel(static_cast<float>(x), static_cast<float>(y)) != background;
    }
  }
  EXPECT_EQ(inked, 0);
  bool xDrawn = false;
  for (int y = 10; y < 29 && !xDrawn; ++y) {
    for (int x = static_cast<int>(12 + 4 * column); x < static_cast<int>(12 + 5 * column); ++x) {
      xDrawn = xDrawn || h.Pixel(static_cast<float>(x), static_cast<float>(y)) != background;
    }
  }
  EXPECT_TRUE(xDrawn);
}

// A block of any length costs a frame what the clip shows: the rows in view, and of a long line the part
// that can reach the right edge.
TEST(CodeViewTest, DrawsOnlyWhatTheClipShows) {
  ControlHarness h(800, 600);
  auto view = h.Add<CodeView>(gfx::Rect::FromXYWH(0, 0, 800, 0));
  CodeLines lines;
  lines.reserve(100000);
  for (int i = 0; i < 100000; ++i) lines.push_back({CodeSpan{CodeKind::Plain, "line " + std::to_string(i)}});
  view->SetLines(std::move(lines));
  struct Case {
    float top;
    std::string firstShown;
  };
  // 19 px rows below a padding of 10: the row at y 0 is (0 - top - 10) / 19.
  for (const Case& c : {Case{0, "line 0"}, Case{-1000000, "line 52631"}}) {
    // For a top of -1000000, 999990 / 19 = 52631.05: row 52631 starts at y -1 and is the first one
    // still in view.
    view->SetBounds(gfx::Rect::FromXYWH(0, c.top, 800, 0));
    h.Frame();
    gfx::DrawRecorder recorder;
    h.surface->Canvas().SetRecorder(&recorder);
    h.Frame();
    // The recorder is local to the loop body, so the canvas must let go of it before it goes out
    // of scope.
    h.surface->Canvas().SetRecorder(nullptr);
    ASSERT_FALSE(recorder.Runs().empty()) << c.top;
    // 600 / 19 gives 31 whole rows; two more allow for rows cut at the top and the bottom.
    EXPECT_LE(recorder.Runs().size(), 600u / 19 + 2) << c.top;
    EXPECT_EQ(recorder.Runs().front().Text, c.firstShown);
  }

  view->SetBounds(gfx::Rect::FromXYWH(0, 0, 800, 0));
  view->SetLines({{CodeSpan{CodeKind::String, std::string(2 << 20, 'x')}, CodeSpan{CodeKind::Number, "1"}}});
  gfx::DrawRecorder recorder;
  h.surface->Canvas().SetRecorder(&recorder);
  h.Frame();
  h.surface->Canvas().SetRecorder(nullptr);
  ASSERT_EQ(recorder.Runs().size(), 1u);  // the span past the edge is not drawn
  const float column = Theme::Current()->Typography.FixedPitchFont(12.5f).MeasureText("x");
  // 788 is the width from x 12 to the edge at 800. The run has to reach that edge, yet may hold
  // only about twice the characters needed, out of 2097152.
  EXPECT_GE(recorder.Runs()[0].Text.size(), static_cast<std::size_t>(788 / column));
  EXPECT_LE(recorder.Runs()[0].Text.size(), static_cast<std::size_t>(2 * 788 / column + 17));
}

// Printable ASCII is counted in the fixed pitch's columns rather than shaped; the font agrees.
TEST(CodeViewTest, ColumnsOfPrintableAsciiAreTheFontsWidth) {
  const gfx::Font font = Theme::Current()->Typography.FixedPitchFont(12.5f);
  std::string all;
  // Runs from the space up to but not including 0x7F, a control character: 95 characters in all.
  for (char c = 0x20; c < 0x7F; ++c) all += c;
  EXPECT_NEAR(font.MeasureText(all), static_cast<float>(all.size()) * font.MeasureText("x"), 0.01f);
}

}  // namespace
}  // namespace tirsane
