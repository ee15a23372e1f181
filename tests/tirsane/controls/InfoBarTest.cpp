/*
 * Checks an info bar in two settings: its line wrapping alone, with just a theme and a font, then
 * its height and closing inside a stacked page. WrapLines takes a width and gives back lines that
 * tell how many of their leading UTF-16 units belong to the title. The second test runs frames
 * after its changes before it reads bounds, since the stack and the bar get their rectangles
 * there.
 */
#include <gtest/gtest.h>

#include "ControlHarness.h"
#include "base/Utf16.h"
#include "tirsane/controls/InfoBar.h"
#include "tirsane/layout/StackPanel.h"

namespace tirsane {
namespace {

using gfx::Rect;
using testing::ControlHarness;

TEST(InfoBar, WrapsTitleAndMessageAndKnowsWhichPartIsTitle) {
  testing::ThemeScope theme;
  InfoBar bar;
  bar.SetTitle("Customs hold");
  bar.SetMessage("Release the paperwork before the cut-off");
  gfx::Font font = Theme::Current()->Typography.Font(13);
  struct Case {
    const char* name;
    float width;
  };
  // Just wide enough for "paperwork" alone; the extra half unit keeps rounding from forcing a
  // break inside the word.
  const float widest = bar.WrapLines(2000, font).empty() ? 0 : font.MeasureText("paperwork") + 0.5f;
  for (const Case& c : {Case{"one line", 2000}, Case{"narrow", 120}, Case{"a word or two a line", widest}}) {
    auto lines = bar.WrapLines(c.width, font);
    std::string joined;
    int titleUnits = 0;
    bool titleOver = false;
    for (const auto& line : lines) {
      // One space stands for the one dropped at the line break; a break inside a word would leave
      // a stray space and fail the comparison below.
      joined += (joined.empty() ? "" : " ") + line.Text;
      EXPECT_TRUE(!titleOver || line.TitleLength == 0) << c.name << ": a message-only line";
      titleUnits += line.TitleLength;
      // Units past the title part mean the message has begun, so a later line must report 0.
      if (line.TitleLength < base::Utf16Length(line.Text)) titleOver = true;
    }
    EXPECT_EQ(joined, "Customs hold Release the paperwork before the cut-off") << c.name;
    // Title words joined on their lines: "Customs hold" is 12 units, less a space when they split.
    EXPECT_GE(titleUnits, 11) << c.name;
    EXPECT_LE(titleUnits, 12) << c.name;
  }
  EXPECT_EQ(bar.WrapLines(2000, font).size(), 1u);
  EXPECT_EQ(bar.WrapLines(2000, font)[0].TitleLength, 12);
  // Eight words on seven lines: exactly one line holds two of them.
  EXPECT_EQ(bar.WrapLines(widest, font).size(), 7u);

  // A title with a word wider than the bar (a ten-thousand-character install name) breaks inside the
  // word: every line fits, and the title's lines stay the title's.
  std::string host = "install-" + std::string(10000 - 8, 'x') + ".example.test";
  bar.SetTitle("Can't reach " + host);
  bar.SetMessage("Check your connection.");
  auto lines = bar.WrapLines(400, font);
  ASSERT_GT(lines.size(), 20u);
  std::string title;
  for (const auto& line : lines) {
    EXPECT_LE(font.MeasureText(line.Text), 400) << line.Text.substr(0, 30);
    // No space is put back here: the one after "reach" is lost at its line break, and breaks
    // inside the host name drop nothing.
    title += base::Utf16Substring(line.Text, 0, line.TitleLength);
  }
  EXPECT_EQ(lines.front().Text, "Can't reach");
  EXPECT_EQ(title, "Can't reach" + host);
  EXPECT_TRUE(std::string_view(lines.back().Text).ends_with("Check your connection.")) << lines.back().Text;

  bar.SetTitle("");
  bar.SetMessage("");
  ASSERT_EQ(bar.WrapLines(100, font).size(), 1u) << "no words: one empty line";
  EXPECT_EQ(bar.WrapLines(0, font)[0].Text, "");
}

TEST(InfoBar, MeasuresItsHeightAndCloses) {
  ControlHarness h;
  auto stack = h.Add<StackPanel>(Rect::FromXYWH(0, 0, 400, 600));
  auto bar = std::make_shared<InfoBar>();
  bar->SetTitle("Heads up");
  bar->SetMessage("The yard closes early on Friday, and the gate is shut from noon.");
  bar->SetBounds(Rect::FromXYWH(0, 0, 400, 34));
  auto after = std::make_shared<Panel>();
  after->SetBounds(Rect::FromXYWH(0, 0, 400, 20));
  stack->AddChild(bar);
  stack->AddChild(after);
  int closed = 0;
  bar->Closed.Subscribe([&] { ++closed; });
  h.Frame();
  EXPECT_EQ(bar->Bounds().Height(), bar->MeasuredHeight(400));
  EXPECT_GE(bar->Bounds().Height(), 34) << "one line is at least 34 tall";
  // 316 with the close zone, 339 without it.
  EXPECT_EQ(bar->TextWidth(400), 400 - 16 - 17 - 12 - 23 - 16);
  bar->SetIsClosable(false);
  EXPECT_EQ(bar->TextWidth(400), 400 - 16 - 17 - 12 - 16) << "without the ✕ the text gains 23";
  bar->SetWrapMessage(true);
  h.Frame();
  h.Frame();
  EXPECT_GT(bar->Bounds().Height(), 34);
  EXPECT_EQ(bar->MeasuredHeight(400), bar->Bounds().Height());

  h.Click({bar->Bounds().Right - 20, bar->Bounds().MidY()});
  EXPECT_TRUE(bar->IsOpen()) << "not closable: the corner does nothing";
  bar->SetIsClosable(true);
  h.Click({bar->Bounds().Left + 20, bar->Bounds().MidY()});
  EXPECT_TRUE(bar->IsOpen()) << "only the close zone closes";
  // The same point that did nothing while the bar was not closable; the count below also shows
  // that the two earlier clicks raised nothing.
  h.Click({bar->Bounds().Right - 20, bar->Bounds().MidY()});
  EXPECT_FALSE(bar->IsOpen());
  EXPECT_EQ(closed, 1);
  h.Frame();
  h.Frame();
  EXPECT_EQ(bar->Bounds().Height(), 0);
  // At height 0 the stack still keeps its one spacing between the bar's top and the next child.
  EXPECT_EQ(after->Bounds().Top, bar->Bounds().Top + stack->Spacing()) << "a closed bar takes no room";
  EXPECT_FALSE(bar->HitTest({bar->Bounds().Left + 5, bar->Bounds().Top}));
}

}  // namespace
}  // namespace tirsane
