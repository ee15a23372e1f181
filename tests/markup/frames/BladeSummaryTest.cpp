/*
 * Checks how a summary text wraps to two lines, elides what is left over and keeps its own row in
 * the surrounding grid as high as its lines. The first test drives one element through short, long
 * and empty texts, with a Layout after each SetText because the lines and the row are read after
 * it. The second calls the static Wrap directly with edge cases.
 */
#include "markup/frames/BladeSummary.h"

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/theme/Theme.h"

namespace markup {
namespace {

using tirsane::GridLength;
using tirsane::GridUnitType;

TEST(BladeSummaryTest, WrapsToTwoLinesAndSizesItsRow) {
  tirsane::Grid pane;
  pane.SetRows({GridLength{22, GridUnitType::Pixel}, GridLength{16, GridUnitType::Pixel}});
  auto summary = std::make_shared<BladeSummary>(&pane);
  // Row 1 is the one the summary resizes, in steps of 16 pixels: 16 for one line, 32 for two, and
  // still 16 when the text is empty and there are no lines.
  summary->SetGridRow(1);
  tirsane::UiElement::Place(*summary, tirsane::gfx::Rect::FromXYWH(0, 0, 120, 16));

  summary->SetText("Due today");
  summary->Layout();
  EXPECT_EQ(summary->Lines(), (std::vector<std::string>{"Due today"}));
  EXPECT_EQ(pane.Rows()[1], (GridLength{16, GridUnitType::Pixel}));

  summary->SetText("Collected at the north gate and carried on to the depot by the night shift");
  summary->Layout();
  ASSERT_EQ(summary->Lines().size(), 2u);
  EXPECT_TRUE(summary->Lines()[1].ends_with("…"));
  EXPECT_EQ(summary->Text().rfind(summary->Lines()[0], 0), 0u);  // whole words first
  EXPECT_EQ(pane.Rows()[1], (GridLength{32, GridUnitType::Pixel}));

  summary->SetText("");
  summary->Layout();
  EXPECT_TRUE(summary->Lines().empty());
  EXPECT_EQ(pane.Rows()[1], (GridLength{16, GridUnitType::Pixel}));

  EXPECT_THROW(BladeSummary(nullptr), base::ArgumentNullException);
}

TEST(BladeSummaryTest, WrapEdges) {
  const auto font = tirsane::Theme::Current()->Typography.Font(12);
  const std::string word(80, 'w');
  // No blank to break at: one elided line.
  auto lines = BladeSummary::Wrap(word, font, 100);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].ends_with("…"));
  // A first word wider than the width stays whole; the rest is elided below it.
  lines = BladeSummary::Wrap(word + " tail", font, 100);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], word);
  // A width of 0 gives the text back whole instead of eliding it.
  EXPECT_EQ(BladeSummary::Wrap("whole text", font, 0), (std::vector<std::string>{"whole text"}));
}

}  // namespace
}  // namespace markup
