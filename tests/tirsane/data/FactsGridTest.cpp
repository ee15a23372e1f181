/*
 * Checks that FactsGrid stacks its label and value pairs in rows of 22 pixels, adds height for
 * wrapped values, and copes with too little width or no pairs. PreferredHeight is also read before
 * any frame, while child bounds are read only after harness.Frame() has laid the grid out.
 */
#include "tirsane/data/FactsGrid.h"

#include <gtest/gtest.h>

#include "tirsane/controls/ControlHarness.h"
#include "tirsane/controls/TextBlock.h"

namespace tirsane {
namespace {

TEST(FactsGrid, RowsAreOneLineHighPlusALinePerWrappedLine) {
  testing::ControlHarness harness;
  auto facts = harness.Add<FactsGrid>(gfx::Rect::FromXYWH(10, 10, 300, 200));
  facts->Show({{"Name", "Rotterdam"}, {"Kind", "Port"}, {"State", "Open"}});
  EXPECT_EQ(facts->PreferredHeight(), 66);

  const std::string longValue = "A value long enough to wrap onto three lines in a column of this width";
  facts->SetLabelWidth(104);
  facts->Show({{"Name", longValue}, {"Kind", "Port"}});
  harness.Frame();
  auto* value = dynamic_cast<TextBlock*>(facts->Children()[1].get());
  ASSERT_NE(value, nullptr);
  const float line = FactsGrid::SingleLineHeight(*value);
  const float lines = value->Bounds().Height() / line;
  ASSERT_GE(lines, 3);
  // The first text line is already part of the 22 pixels, so three lines of 15 pixels would give
  // 22 + 2 * 15 = 52.
  const float row = 22 + (lines - 1) * line;
  // Child 2 opens the second row, so its top is the grid's own top of 10 plus the first row's
  // height.
  EXPECT_FLOAT_EQ(facts->Children()[2]->Bounds().Top, 10 + row);
  EXPECT_FLOAT_EQ(facts->PreferredHeight(), row + 22);
}

TEST(FactsGrid, NarrowUnplacedAndEmptyGrids) {
  FactsGrid unplaced;
  unplaced.Show({{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}, {"e", "5"}});
  EXPECT_EQ(unplaced.PreferredHeight(), 110);

  testing::ControlHarness harness;
  auto narrow = harness.Add<FactsGrid>(gfx::Rect::FromXYWH(0, 0, 100, 100));
  narrow->Show({{"Name", "Rotterdam"}});
  harness.Frame();
  for (const auto& child : narrow->Children()) EXPECT_TRUE(child->Bounds().IsEmpty());

  auto empty = harness.Add<FactsGrid>(gfx::Rect::FromXYWH(0, 200, 300, 100));
  empty->Show({{"Name", "Rotterdam"}});
  empty->Show({});
  harness.Frame();
  EXPECT_EQ(empty->PreferredHeight(), 0);
  EXPECT_TRUE(empty->Children().empty());
}

}  // namespace
}  // namespace tirsane
