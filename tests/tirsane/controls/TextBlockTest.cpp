/*
 * Covers wrapping, height, alignment, selection and drawing of a text block. Most tests go through
 * LaidOut, which sets the text and a width and then runs Layout; the wrapped lines are read
 * through TextBlockTestApi. Widths are measured with the font the block uses by default, so a case
 * can sit exactly on a wrap limit or just beside it. Pointer, key and state changes are made on
 * the block directly, without a scene sending them, and drawing is judged by the pixels left on a
 * surface.
 */
#include "tirsane/controls/TextBlock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

#include "TextTestSupport.h"
#include "tirsane/controls/TextBlockTestApi.h"
#include "tirsane/controls/TextSpan.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiElementTestApi.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/text/GlyphFallback.h"
#include "tirsane/theme/ThemeScope.h"

namespace tirsane {
namespace {

// Measures at size 13, the size the blocks here have unless a test sets another, through the theme
// current at the time of the call. A width taken before the typography scale changes therefore no
// longer fits the text afterwards.
float TextBlockWidth(const std::string& text) {
  return GlyphFallback::Measure(text, Theme::Current()->Typography.Font(13));
}

// The height of 1 is a placeholder that Layout replaces with the height of the lines. Later tests
// rely on the corner at (10, 20) when they turn line numbers into pixel rows.
std::shared_ptr<TextBlock> LaidOut(const std::string& text, float width) {
  auto block = std::make_shared<TextBlock>();
  block->SetText(text);
  block->SetBounds(gfx::Rect::FromXYWH(10, 20, width, 1));
  block->Layout();
  return block;
}

TEST(TextSpan, IsARecord) {
  TextSpan span{2, 3, 0xFF112233};
  EXPECT_EQ(span, (TextSpan{2, 3, 0xFF112233}));
  EXPECT_NE(span, (TextSpan{2, 4, 0xFF112233}));
  // The colour prints as eight hex digits with alpha first.
  EXPECT_EQ(span.ToString(), "TextSpan { Start = 2, Length = 3, Color = #FF112233 }");
}

TEST(TextBlock, WrapsAtSpaces) {
  testing::ThemeScope theme;
  struct Case {
    const char* name;
    std::string text;
    float width;
    std::vector<std::string> lines;
  };
  const float pair = TextBlockWidth("alpha beta");
  // A width of zero or less gives no lines at all, just like an empty text. A line exactly as wide
  // as the block still fits, and one unit less breaks it. Runs of spaces shrink to one and vanish
  // at the ends, yet a paragraph that is empty or holds only spaces keeps its own empty line.
  const Case cases[] = {
      {"empty text", "", 200, {}},
      {"zero width", "alpha beta", 0, {}},
      {"negative width", "alpha beta", -5, {}},
      {"fits exactly", "alpha beta", pair, {"alpha beta"}},
      {"one pixel short", "alpha beta", pair - 1, {"alpha", "beta"}},
      {"empty paragraph kept", "alpha\n\nbeta", 200, {"alpha", "", "beta"}},
      {"spaces collapse", "   alpha    beta   ", 200, {"alpha beta"}},
      {"blank paragraph", "alpha\n   \nbeta", 200, {"alpha", "", "beta"}},
  };
  for (const Case& c : cases) {
    auto block = LaidOut(c.text, c.width);
    EXPECT_EQ(TextBlockTestApi(*block).Lines(), c.lines) << c.name;
  }
}

// A word wider than the line used to stand alone on it, and one too wide for the drawing library's
// surfaces left its line blank: it breaks, and every line of it is drawn.
TEST(TextBlock, AVeryLongWordBreaksAndEveryLineIsDrawn) {
  testing::ThemeScope theme;
  std::string address = "https://platform.example.test/";
  // Pads the address to exactly 10000 characters without a single space, so it can only be broken
  // inside the word.
  address += std::string(10000 - address.size(), 'x');
  auto block = LaidOut("Administration calls " + address + " for everything it shows.", 560);
  const auto& lines = TextBlockTestApi(*block).Lines();
  ASSERT_GT(lines.size(), 100u);
  EXPECT_EQ(lines.front(), "Administration calls");
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. The
  // long word begins on a fresh line and does not fill the space left after "calls".
  EXPECT_EQ(lines[1].rfind("https://platform.example.test/x", 0), 0u) << lines[1];
  // The surface is made from the laid out height, so even the last line has rows to be read from.
  auto surface = gfx::Surface::Create(600, static_cast<int>(std::ceil(block->Bounds().Bottom)) + 4);
  block->Draw(surface->Canvas());
  const float lineHeight = block->LineHeight();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int top = static_cast<int>(20 + static_cast<float>(i) * lineHeight);
    int ink = 0;
    // Reading every second column is enough to find glyphs and halves the slow pixel reads. More
    // than 10 inked samples must turn up in each line's band of rows.
    for (int y = top; y < static_cast<int>(top + lineHeight); ++y)
      for (int x = 10; x < 580; x += 2) ink += surface->ReadPixel(x, y).Alpha() > 0 ? 1 : 0;
    EXPECT_GT(ink, 10) << "line " << i << " is blank: " << lines[i].substr(0, 40);
  }
}

TEST(TextBlock, TakesTheHeightOfItsLinesAndAtLeastOne) {
  testing::ThemeScope theme;
  // One line is 13 * 1.4 = 18.2 high. A block with no lines still takes that height, whether its
  // text is empty or its width is zero.
  const float line = 13 * 1.4f;
  EXPECT_FLOAT_EQ(LaidOut("", 200)->Bounds().Height(), line);
  EXPECT_FLOAT_EQ(LaidOut("alpha beta", 0)->Bounds().Height(), line);
  EXPECT_FLOAT_EQ(LaidOut("a\nb\nc", 200)->Bounds().Height(), 3 * line);

  // The typography scale multiplies the line height and forces a re-wrap.
  auto block = LaidOut("alpha beta", TextBlockWidth("alpha beta"));
  EXPECT_EQ(TextBlockTestApi(*block).LineCount(), 1);
  // The glyphs grow by half while the width stays as it was, so "alpha beta" no longer fits and
  // breaks in two: 2 * 13 * 1.5 * 1.4 = 54.6. A wrap kept from the old scale would leave one line.
  theme.Data().Typography.Scale = 1.5f;
  block->Layout();
  EXPECT_EQ(TextBlockTestApi(*block).LineCount(), 2);
  EXPECT_FLOAT_EQ(block->Bounds().Height(), 2 * 13 * 1.5f * 1.4f);
}

TEST(TextBlock, RewrapsOnlyForWidthChangesAboveHalfAPixel) {
  testing::ThemeScope theme;
  const float pair = TextBlockWidth("alpha beta");
  auto block = LaidOut("alpha beta", pair + 0.4f);
  EXPECT_EQ(TextBlockTestApi(*block).LineCount(), 1);
  // 0.45 narrower: too narrow in truth, but within the tolerance, so the old wrap stays.
  block->SetBounds(gfx::Rect::FromXYWH(10, 20, pair - 0.05f, 1));
  block->Layout();
  EXPECT_EQ(TextBlockTestApi(*block).LineCount(), 1);
  // This is 1.4 narrower than the width the text was wrapped at, which is beyond the tolerance, so
  // the lines are built again.
  block->SetBounds(gfx::Rect::FromXYWH(10, 20, pair - 1, 1));
  block->Layout();
  EXPECT_EQ(TextBlockTestApi(*block).LineCount(), 2);
}

TEST(TextBlock, AlignmentNeverStartsLeftOfTheEdge) {
  testing::ThemeScope theme;
  // Each call draws on a new surface, so pictures can be compared whole and no ink carries over
  // from another alignment.
  auto draw = [](Alignment alignment, float width) {
    auto surface = gfx::Surface::Create(300, 30);
    TextBlock block;
    block.SetText("Wide words here");
    block.SetColor(0xFFFFFFFF);
    block.SetTextAlignment(alignment);
    block.SetBounds(gfx::Rect::FromXYWH(20, 0, width, 1));
    block.Layout();
    block.Draw(surface->Canvas());
    return surface;
  };
  const float full = TextBlockWidth("Wide words here");
  auto start = draw(Alignment::Start, full + 100);
  auto stretch = draw(Alignment::Stretch, full + 100);
  EXPECT_EQ(start->ReadPixels(), stretch->ReadPixels()) << "Stretch reads as Start";
  auto end = draw(Alignment::End, full + 100);
  // The block is 100 wider than its text, so End moves the first ink by 100 and Center by 50. The
  // tolerance of 2 allows for rounding to whole pixels.
  EXPECT_NEAR(testing::FirstInkColumn(*end) - testing::FirstInkColumn(*start), 100, 2);
  auto centre = draw(Alignment::Center, full + 100);
  EXPECT_NEAR(testing::FirstInkColumn(*centre) - testing::FirstInkColumn(*start), 50, 2);

  // One character wider than the element: it overflows to the right, never to the left.
  for (Alignment a : {Alignment::Center, Alignment::End}) {
    auto surface = gfx::Surface::Create(300, 30);
    TextBlock block;
    block.SetText("W");
    block.SetColor(0xFFFFFFFF);
    block.SetTextAlignment(a);
    // The "W" is wider than 5, so centring or end alignment alone would give a negative offset.
    // The first ink must still be at 20 or just after it.
    block.SetBounds(gfx::Rect::FromXYWH(20, 0, 5, 1));
    block.Layout();
    block.Draw(surface->Canvas());
    EXPECT_GE(testing::FirstInkColumn(*surface), 20);
    EXPECT_LE(testing::FirstInkColumn(*surface), 22);
  }
}

TEST(TextBlock, DragSelectsAcrossAWrapAndCopiesALineBreak) {
  testing::ThemeScope theme;
  UiScene scene;
  auto clipboard = std::make_shared<testing::MemoryClipboard>();
  scene.SetClipboard(clipboard);

  auto block = LaidOut("alpha   beta gamma", TextBlockWidth("alpha beta") + 2);
  // The three spaces in the source are one space here. Selected text is taken from these wrapped
  // lines, not from the raw string.
  ASSERT_EQ(TextBlockTestApi(*block).Lines(), (std::vector<std::string>{"alpha beta", "gamma"}));
  UiElementTestApi(*block).SetScene(&scene);
  block->SetSelectable(true);
  EXPECT_TRUE(block->IsFocusable());

  const gfx::Rect b = block->Bounds();
  const float line = block->LineHeight();
  // One unit past "alpha be" is still nearest to the boundary after the "e", and half a line down
  // lies in the first line.
  block->OnPointerDown({{b.Left + TextBlockWidth("alpha be") + 1, b.Top + line / 2}});
  UiElementTestApi(*block).SetIsPressed(true);
  // One and a half lines down is the middle of the second line. The selection runs from after "be"
  // to after "gam", and the wrap between them is copied as a line break although the source has a
  // space there.
  block->OnPointerMove({{b.Left + TextBlockWidth("gam") + 1, b.Top + line * 1.5f}});
  EXPECT_EQ(block->SelectedText(), "ta\ngam");
  EXPECT_TRUE(block->HasSelection());

  EXPECT_TRUE(block->OnKeyDown({Key::C, KeyModifiers::Control}));
  EXPECT_EQ(clipboard->Content, "ta\ngam");
  EXPECT_TRUE(block->OnKeyDown({Key::C, KeyModifiers::Super}));
  EXPECT_FALSE(block->OnKeyDown({Key::C, KeyModifiers::None})) << "a plain C is not a copy";
  // Control+A is left unhandled: unlike the text box, the block has no key for selecting
  // everything.
  EXPECT_FALSE(block->OnKeyDown({Key::A, KeyModifiers::Control}));

  // Far left of the first line and far right of the last clamp to the ends.
  block->OnPointerDown({{b.Left - 50, b.Top - 40}});
  block->OnPointerMove({{b.Right + 500, b.Top + line * 9}});
  EXPECT_EQ(block->SelectedText(), "alpha beta\ngamma");

  block->SetText("alpha   beta gamma");
  EXPECT_TRUE(block->HasSelection()) << "an equal text keeps the selection";
  block->SetText("other");
  EXPECT_FALSE(block->HasSelection());
}

TEST(TextBlock, SelectionNeedsSelectableAndCopyIsHandledWithoutAClipboard) {
  testing::ThemeScope theme;
  auto block = LaidOut("alpha beta", 300);
  // The block is pressed from the start, so the missing selection can only be due to it not being
  // selectable.
  UiElementTestApi(*block).SetIsPressed(true);
  block->OnPointerDown({{block->Bounds().Left, block->Bounds().Top + 2}});
  block->OnPointerMove({{block->Bounds().Right, block->Bounds().Top + 2}});
  EXPECT_FALSE(block->HasSelection());
  EXPECT_FALSE(block->OnKeyDown({Key::C, KeyModifiers::Control}));

  block->SetSelectable(true);
  block->OnPointerDown({{block->Bounds().Left, block->Bounds().Top + 2}});
  block->OnPointerMove({{block->Bounds().Right, block->Bounds().Top + 2}});
  EXPECT_EQ(block->SelectedText(), "alpha beta");
  // The key counts as handled because there is a selection to copy, even though no clipboard can
  // be reached.
  EXPECT_TRUE(block->OnKeyDown({Key::C, KeyModifiers::Control})) << "no scene: still handled";

  // Turning the option off drops the existing selection as well as the ability to take focus.
  block->SetSelectable(false);
  EXPECT_FALSE(block->HasSelection());
  EXPECT_FALSE(block->IsFocusable());
}

TEST(TextBlock, HitTestingNeverSplitsASurrogatePair) {
  testing::ThemeScope theme;
  auto block = LaidOut("a\xF0\x9F\x98\x80z", 300);  // a, U+1F600, z: indices 0, 1-2, 3
  block->SetSelectable(true);
  const gfx::Rect b = block->Bounds();
  std::set<int> seen;
  // Steps in half units from before the text to past its end, so each index the block can return
  // turns up. Index 2 lies between the two halves of the pair and must be missing; 4 is the end of
  // the text.
  for (float x = b.Left - 2; x < b.Left + TextBlockWidth("a\xF0\x9F\x98\x80z") + 4; x += 0.5f) {
    seen.insert(block->IndexAt({x, b.Top + 2}));
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 3, 4}));
}

TEST(TextBlock, DrawsNothingWithoutLinesAndDisabledInTheDisabledColour) {
  testing::ThemeScope theme;
  auto surface = gfx::Surface::Create(200, 40);
  auto block = LaidOut("", 200);
  block->Draw(surface->Canvas());
  // Here -1 means that no column holds ink.
  EXPECT_EQ(testing::FirstInkColumn(*surface), -1);

  block = LaidOut("MMMM", 200);
  // The larger size gives strokes with enough pixels of the full colour to count, and needs a new
  // Layout before drawing.
  block->SetFontSize(20);
  block->Layout();
  block->Draw(surface->Canvas());
  EXPECT_GT(testing::CountNear(*surface, theme.Data().Colors.TextMuted), 20) << "muted by default";
  // The surface is used again, so ink from the first drawing has to go before colours are counted
  // a second time.
  surface->Canvas().Clear();
  block->SetColor(0xFFFF0000);
  // The disabled colour wins even over a colour set by hand. Neither change affects wrapping, so
  // the block is drawn without another Layout.
  UiElementTestApi(*block).SetIsEffectivelyEnabled(false);
  block->Draw(surface->Canvas());
  EXPECT_EQ(testing::CountNear(*surface, 0xFFFF0000), 0);
  EXPECT_GT(testing::CountNear(*surface, theme.Data().Colors.TextDisabled), 20);
}

}  // namespace
}  // namespace tirsane
