/*
 * Checks that ReadOnlyTable lays its titles and rows out as cells of one inner grid, with the
 * header in row 0 and bold. CellTexts reads the cells back by weight, and the height after Layout
 * shows how many rows were counted.
 */
#include "markup/frames/ReadOnlyTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "tirsane/gfx/Rect.h"

namespace markup {
namespace {

// Texts come back in child order, which is row by row. Children that are not table cells are
// skipped by the cast.
std::vector<std::string> CellTexts(const ReadOnlyTable& table, bool bold) {
  std::vector<std::string> texts;
  for (const auto& child : table.Children().at(0)->Children()) {
    auto* cell = dynamic_cast<const ReadOnlyTable::TableCell*>(child.get());
    if (cell && cell->Bold() == bold) texts.push_back(cell->Text());
  }
  return texts;
}

TEST(ReadOnlyTableTest, ThreeTitlesAndNoRowsShowTheHeaderOnly) {
  ReadOnlyTable table({"Step", "Started", "Result"});
  EXPECT_EQ(CellTexts(table, true), (std::vector<std::string>{"Step", "Started", "Result"}));
  EXPECT_TRUE(CellTexts(table, false).empty());
  table.SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 500, 400));
  table.Layout();
  // Layout replaces the given height of 400 by the table's own: one row of 30 plus 2.
  EXPECT_FLOAT_EQ(table.Bounds().Height(), 30 + 2);
}

TEST(ReadOnlyTableTest, RowsFollowTheHeaderAndMustFillEveryColumn) {
  ReadOnlyTable table({"Step", "Result"});
  table.SetRows({{"Load", "ok"}, {"Check", "2 warnings"}});
  EXPECT_EQ(CellTexts(table, false), (std::vector<std::string>{"Load", "ok", "Check", "2 warnings"}));
  const auto& cells = table.Children().at(0)->Children();
  // The header occupies row 0, so the last of two data rows is row 2.
  EXPECT_EQ(cells.back()->GridRow(), 2);
  EXPECT_EQ(cells.back()->GridColumn(), 1);
  table.SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 500, 400));
  table.Layout();
  EXPECT_FLOAT_EQ(table.Bounds().Height(), 3 * 30 + 2);

  EXPECT_THROW(table.SetRows({{"Load"}}), base::ArgumentException);
  EXPECT_EQ(CellTexts(table, false).size(), 4u) << "a refused row set leaves the table as it was";
}

}  // namespace
}  // namespace markup
