/*
 * Checks how a rich text block breaks runs into positioned segments, and how selection, copying,
 * links and drawing build on them. Most tests lay out a block without a scene and read the
 * segments through a test accessor. Segment positions are relative to the block's left edge, so
 * pointer tests add the bounds before pressing. Those tests call the pointer handlers directly and
 * set the pressed flag by hand where a drag is needed. Expected widths are measured with the
 * theme's fonts, not written as numbers.
 */
#include "tirsane/controls/RichTextBlock.h"

#include <gtest/gtest.h>

#include <memory>

#include "TextTestSupport.h"
#include "tirsane/controls/RichTextBlockTestApi.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiElementTestApi.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/text/GlyphFallback.h"
#include "tirsane/theme/ThemeScope.h"

namespace tirsane {
namespace {

using Style = RichTextStyle;

// Runs, wrapping and bounds are set before Layout, which uses them all. A height of 1 suffices
// because Layout replaces it with the height of the lines, and the offset (10, 20) exposes code
// that mixes up block and scene coordinates.
std::shared_ptr<RichTextBlock> LaidOut(RichTextRuns runs, float width, bool wrap = true) {
  auto block = std::make_shared<RichTextBlock>();
  block->SetRuns(std::move(runs));
  block->SetWrap(wrap);
  block->SetBounds(gfx::Rect::FromXYWH(10, 20, width, 1));
  block->Layout();
  return block;
}

// Size 13 is the block's default, so these widths match segments of a block whose font size was
// not changed.
float Regular(const std::string& text) {
  return GlyphFallback::Measure(text, Theme::Current()->Typography.Font(13));
}

TEST(RichTextBlock, RunsWithoutSpacesSitSideBySide) {
  testing::ThemeScope theme;
  auto block = LaidOut({{"word "}, {"second", Style::Bold}, {"!"}}, 400);
  const auto& segments = RichTextBlockTestApi(*block).Segments();
  ASSERT_EQ(segments.size(), 3u);
  EXPECT_EQ(block->LineCountForTest(), 1);
  // "second" and "!" have no space between them, so the second starts exactly where the first
  // ends, in spite of the style change.
  EXPECT_FLOAT_EQ(segments[2].X, segments[1].X + segments[1].Width);
  EXPECT_GT(segments[1].X, segments[0].Width);  // the space is advanced over, not drawn
  EXPECT_FLOAT_EQ(block->Bounds().Height(), 13 * 1.5f);
}

TEST(RichTextBlock, FlowsLinesLikeTheTable) {
  testing::ThemeScope theme;
  struct Case {
    const char* name;
    RichTextRuns runs;
    float width;
    bool wrap;
    int lines;
    std::vector<std::string> segments;
  };
  // A word moves whole: "alpha b" leaves room for one letter of "beta", yet all of it wraps. The
  // blank at a break belongs to no segment, and an empty line adds to the line count without a
  // segment. Without wrapping a run keeps its blanks in one segment.
  const Case cases[] = {
      {"line feed without wrap", {{"a\nb"}}, 400, false, 2, {"a", "b"}},
      {"no wrap keeps the run whole", {{"alpha beta gamma delta"}}, 20, false, 1, {"alpha beta gamma delta"}},
      {"wraps at the width", {{"alpha beta"}}, Regular("alpha b"), true, 2, {"alpha", "beta"}},
      {"long word overflows alone", {{"a enormously b"}}, Regular("a b"), true, 3, {"a", "enormously", "b"}},
      {"empty pieces add lines", {{"a\n\nb"}}, 400, true, 3, {"a", "b"}},
      {"no runs", {}, 400, true, 0, {}},
      {"zero width", {{"a"}}, 0, true, 0, {}},
  };
  for (const auto& c : cases) {
    auto block = LaidOut(c.runs, c.width, c.wrap);
    EXPECT_EQ(block->LineCountForTest(), c.lines) << c.name;
    std::vector<std::string> texts;
    for (const auto& segment : RichTextBlockTestApi(*block).Segments()) texts.push_back(segment.Text);
    EXPECT_EQ(texts, c.segments) << c.name;
  }
}

TEST(RichTextBlock, CodeUsesTheFixedPitchFontAtTwelveThirteenths) {
  testing::ThemeScope theme;
  auto block = LaidOut({{"abc", Style::Code | Style::Bold}}, 400);
  // 13 × 12 / 13 = 12. The run is also bold, yet its width is that of the plain fixed-pitch font.
  const float expected = GlyphFallback::Measure("abc", Theme::Current()->Typography.FixedPitchFont(12));
  EXPECT_FLOAT_EQ(RichTextBlockTestApi(*block).Segments()[0].Width, expected);
}

// A chip reaches 3 px past its word: a space next to a chip is kept clear of it, so neither the words
// around a code run nor two words of one code run touch; with no space between, they still meet.
TEST(RichTextBlock, CodeChipsKeepTheirSpacesClear) {
  testing::ThemeScope theme;
  // Gives six segments, because both "inline code" and the plain runs are split at blanks.
  auto block = LaidOut({{"struck, "}, {"inline code", Style::Code}, {" and"}, {"`x`", Style::Code}, {"!"}}, 400);
  const auto& s = RichTextBlockTestApi(*block).Segments();
  ASSERT_EQ(s.size(), 6u);
  const float space = Regular(" ");
  // A blank inside a code run has the width of the code font, not that of the surrounding text.
  const float mono = Theme::Current()->Typography.FixedPitchFont(12).MeasureText(" ");
  // The distance between a segment and the one before it, so i starts at 1.
  const auto gap = [&](std::size_t i) { return s[i].X - (s[i - 1].X + s[i - 1].Width); };
  EXPECT_FLOAT_EQ(gap(1), space + 3);      // "struck," | chip "inline"
  // Both neighbours are chips, so 3 px are added for each of them.
  EXPECT_FLOAT_EQ(gap(2), mono + 6);       // chip "inline" | chip "code"
  EXPECT_FLOAT_EQ(gap(3), space + 3);      // chip "code" | "and"
  EXPECT_FLOAT_EQ(gap(4), 0);              // "and" meets chip "`x`"
  EXPECT_FLOAT_EQ(gap(5), 0);              // and "!" meets it
  // The extra clearance is drawing space only; the copied text has single blanks, and none where
  // the words meet.
  EXPECT_EQ(RichTextBlockTestApi(*block).SelectionText(), "struck, inline code and`x`!");
}

TEST(RichTextBlock, TextKeepsTheSelectionAnEqualRunListClearsIt) {
  testing::ThemeScope theme;
  auto block = LaidOut({{"alpha beta"}}, 400);
  block->SetSelectable(true);
  const gfx::Rect b = block->Bounds();
  block->OnPointerDown({{b.Left, b.Top + 2}});
  // No scene dispatches the press here, so the flag that makes the following move a drag is set by
  // hand.
  UiElementTestApi(*block).SetIsPressed(true);
  // The block is 400 wide and the text much shorter, so a point at the far right selects up to the
  // end.
  block->OnPointerMove({{b.Right - 1, b.Top + 2}});
  EXPECT_EQ(block->SelectedText(), "alpha beta");
  block->SetText("alpha beta");
  EXPECT_EQ(block->SelectedText(), "alpha beta");
  // Assigning runs drops the selection even when the list is equal, whereas SetText with the same
  // text leaves it alone.
  block->SetRuns(block->Runs());
  EXPECT_FALSE(block->HasSelection());
}

TEST(RichTextBlock, SelectionAcrossAWrapCopiesALineBreak) {
  testing::ThemeScope theme;
  // Declared before the block, which receives its address, so it is destroyed after the block.
  UiScene scene;
  auto clipboard = std::make_shared<testing::MemoryClipboard>();
  scene.SetClipboard(clipboard);
  // The width holds "alpha beta" and 15 more, too little for the blank and "gamma", which wraps to
  // the second line.
  auto block = LaidOut({{"alpha "}, {"beta", Style::Italic}, {" gamma"}}, Regular("alpha beta") + 15);
  UiElementTestApi(*block).SetScene(&scene);
  block->SetSelectable(true);
  const gfx::Rect b = block->Bounds();
  const float line = block->LineHeight();
  ASSERT_EQ(block->LineCountForTest(), 2);
  // One pixel into "beta" is closer to the front of its first letter, so the selection starts
  // before the "b".
  block->OnPointerDown({{b.Left + Regular("alpha ") + 1, b.Top + line / 2}});
  UiElementTestApi(*block).SetIsPressed(true);
  block->OnPointerMove({{b.Right + 50, b.Top + line * 1.5f}});
  // The blank at the wrap is replaced by the line break; it is not copied as well.
  EXPECT_EQ(block->SelectedText(), "beta\ngamma");
  EXPECT_TRUE(block->OnKeyDown({Key::C, KeyModifiers::Control}));
  EXPECT_EQ(clipboard->Content, "beta\ngamma");
}

TEST(RichTextBlock, ATwoWordLinkIsTwoHitBoxes) {
  testing::ThemeScope theme;
  auto block = LaidOut({{"go "}, {"two words", Style::Link, "https://x"}}, 400);
  std::vector<std::string> clicked;
  block->LinkClicked.Subscribe([&](const std::string& url) { clicked.push_back(url); });
  const auto& segments = RichTextBlockTestApi(*block).Segments();
  ASSERT_EQ(segments.size(), 3u);
  const gfx::Rect b = block->Bounds();
  const float y = b.Top + 4;
  auto clickAt = [&](float x) {
    block->OnPointerDown({{b.Left + x, y}});
    // OnClick has no position of its own; the link comes from the press before it.
    block->OnClick();
  };
  clickAt(segments[1].X + 1);
  clickAt(segments[1].X + segments[1].Width + 1);  // the space between the words
  clickAt(segments[2].X + 1);
  clickAt(segments[0].X + 1);
  // The blank between the two words and the plain "go" add nothing, so four clicks report two
  // links.
  EXPECT_EQ(clicked, (std::vector<std::string>{"https://x", "https://x"}));
  // A drag that started on the link still clicks it.
  block->OnPointerDown({{b.Left + segments[2].X + 1, y}});
  block->OnPointerMove({{b.Left + 1, y}});
  block->OnClick();
  EXPECT_EQ(clicked.size(), 3u);
}

TEST(RichTextBlock, AnExplicitColourSurvivesDisabling) {
  testing::ThemeScope theme;
  auto block = std::make_shared<RichTextBlock>();
  block->SetRuns({{"MMMM", Style::None, std::nullopt, gfx::Color(0xFFFF0000)}, {" MMMM"}});
  // Large letters leave enough solid pixels for the counts; at this size a line is 45 high and
  // fits the surface of 60.
  block->SetFontSize(30);
  block->SetBounds(gfx::Rect::FromXYWH(0, 0, 400, 1));
  block->Layout();
  UiElementTestApi(*block).SetIsEffectivelyEnabled(false);
  auto surface = gfx::Surface::Create(400, 60);
  block->Draw(surface->Canvas());
  EXPECT_GT(testing::CountNear(*surface, 0xFFFF0000, 40), 20);
  // The second run has no colour of its own and takes the disabled one.
  EXPECT_GT(testing::CountNear(*surface, Theme::Current()->Colors.TextDisabled, 40), 20);
}

TEST(RichTextBlock, RunsAreRecords) {
  const RichTextRun run{"a", Style::Bold | Style::Link, "u", std::nullopt};
  EXPECT_EQ(run, (RichTextRun{"a", Style::Bold | Style::Link, "u", std::nullopt}));
  EXPECT_NE(run, (RichTextRun{"a", Style::Bold, "u", std::nullopt}));
  // Combined styles are joined by a comma, and a missing colour prints as nothing, which leaves
  // the two blanks before the brace.
  EXPECT_EQ(run.ToString(), "RichTextRun { Text = a, Style = Bold, Link, LinkUrl = u, Color =  }");
}

}  // namespace
}  // namespace tirsane
