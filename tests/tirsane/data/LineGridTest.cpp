/*
 * Checks LineGrid, which builds a LineRowEditor for each line and fills its cells from the
 * templates of the columns. The helpers make columns, lines and a text box template, so each test
 * sets up a grid, runs a frame and reads the editors back from its children. Covered are the
 * sharing of widths, the header, the preferred height, and adding and removing lines through the
 * buttons.
 */
#include "tirsane/data/LineGrid.h"

#include <gtest/gtest.h>

#include "tirsane/controls/Button.h"
#include "tirsane/controls/ControlHarness.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/data/LineRowEditor.h"

namespace tirsane {
namespace {

// The item behind each line, held by shared pointer inside an Item.
struct Line {
  std::string Name;
};

// A cell template of text boxes that show the line's name.
std::shared_ptr<const ItemTemplate> NameCell() {
  // The cast yields null for an item of another type, and the box then stays empty.
  return ItemTemplate::FromFactory([](const Item& item, int) {
    auto box = std::make_shared<TextBox>();
    if (const auto* line = item.As<std::shared_ptr<Line>>()) box->SetText((*line)->Name);
    return box;
  });
}

std::shared_ptr<LineColumn> Column(std::string header, GridLength width) {
  auto column = std::make_shared<LineColumn>();
  column->Header = std::move(header);
  column->Width = width;
  column->Cell = NameCell();
  return column;
}

std::vector<Item> Lines(int count) {
  std::vector<Item> lines;
  for (int i = 0; i < count; ++i)
    lines.emplace_back(std::make_shared<Line>(Line{"line " + std::to_string(i)}));
  return lines;
}

// Picks the row editors out of the grid's children, which also include controls such as the add
// button. The pointers own nothing, so ask again after lines change.
const std::vector<LineRowEditor*> Editors(const LineGrid& grid) {
  std::vector<LineRowEditor*> editors;
  for (const auto& child : grid.Children()) {
    if (auto* editor = dynamic_cast<LineRowEditor*>(child.get())) editors.push_back(editor);
  }
  return editors;
}

TEST(LineGrid, StarColumnsShareWhatThePixelColumnsLeaveEqually) {
  struct Case {
    const char* name;
    bool readOnly;
    std::vector<GridLength> widths;
    std::vector<float> expected;
  };
  // An editable row keeps 36 of its 500 pixels for the remove button and 8 between cells. Two
  // stars beside 100 pixels therefore get (464 - 16 - 100) / 2 = 174 each, whatever their weights.
  // Pixel columns are never shrunk: at 600 the star column falls to zero.
  const Case cases[] = {
      {"two stars and 100 px, editable",
       false,
       {GridLength::Star(1), GridLength::Star(1), {100}},
       {174, 174, 100}},
      {"weights 3 and 1 share alike", false, {GridLength::Star(3), GridLength::Star(1)}, {228, 228}},
      {"read-only keeps no room for the remove button", true, {GridLength::Star(1), {100}}, {392, 100}},
      {"pixel columns wider than the room", false, {GridLength::Star(1), {600}}, {0, 600}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::ControlHarness harness;
    auto grid = harness.Add<LineGrid>(gfx::Rect::FromXYWH(20, 10, 500, 300));
    std::vector<std::shared_ptr<LineColumn>> columns;
    for (const GridLength& width : c.widths) columns.push_back(Column("H", width));
    grid->SetColumns(columns);
    grid->SetIsReadOnly(c.readOnly);
    grid->SetRows(Lines(1));
    harness.Frame();
    EXPECT_EQ(grid->Widths(grid->CellRoom(500)), c.expected);
    const auto editors = Editors(*grid);
    ASSERT_EQ(editors.size(), 1u);
    // The walk starts at the grid's left edge and steps by width plus gap, so the placed cells
    // have to agree with Widths, even after a cell of zero width.
    float x = 20;
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_FLOAT_EQ(editors[0]->Cells()[i]->Bounds().Left, x);
      EXPECT_FLOAT_EQ(editors[0]->Cells()[i]->Bounds().Width(), c.expected[i]);
      x += c.expected[i] + 8;
    }
    EXPECT_EQ(editors[0]->RemoveButton() == nullptr, c.readOnly);
  }
}

TEST(LineGrid, HeaderCaptionsStartWhereTheirCellsDo) {
  testing::ControlHarness harness;
  auto grid = harness.Add<LineGrid>(gfx::Rect::FromXYWH(0, 0, 500, 300));
  grid->SetColumns(
      {Column("Item", GridLength::Star(1)), Column("Note", GridLength::Star(1)), Column("Qty", {100})});
  grid->SetRows(Lines(1));
  harness.Frame();
  const auto& cells = Editors(*grid)[0]->Cells();
  EXPECT_FLOAT_EQ(cells[0]->Bounds().Left, 0);
  EXPECT_FLOAT_EQ(cells[1]->Bounds().Left, 182);
  EXPECT_FLOAT_EQ(cells[2]->Bounds().Left, 364);
  // Some caption ink lies in each column's first pixels of the header row, none in the gap before it.
  auto inkNear = [&](float x0) {
    for (float x = x0; x < x0 + 6; ++x) {
      for (float y = 8; y < 22; ++y) {
        if (harness.Pixel(x, y) != harness.Pixel(499, 15)) return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(inkNear(0));
  EXPECT_TRUE(inkNear(182));
  EXPECT_TRUE(inkNear(364));
}

TEST(LineGrid, PreferredHeightCountsHeaderLinesAndTheAddRow) {
  LineGrid grid;
  grid.SetRows(Lines(3));
  // The header and each line take 30 pixels: 30 + 3 * 30 = 120. The add-row counts only with a
  // line factory set and the grid editable. No columns or bounds are needed for this.
  EXPECT_FLOAT_EQ(grid.PreferredHeight(), 120);
  grid.SetNewRow([] { return Item(std::make_shared<Line>()); });
  EXPECT_FLOAT_EQ(grid.PreferredHeight(), 150);
  grid.SetIsReadOnly(true);
  EXPECT_FLOAT_EQ(grid.PreferredHeight(), 120);
}

TEST(LineGrid, AddsAndRemovesLinesThroughItsButtons) {
  testing::ControlHarness harness;
  auto grid = harness.Add<LineGrid>(gfx::Rect::FromXYWH(0, 0, 500, 300));
  grid->SetColumns({Column("Item", GridLength::Star(1))});
  auto lines = Lines(2);
  grid->SetRows(lines);
  int changed = 0;
  grid->SetLinesChanged([&] { ++changed; });
  grid->SetNewRow([] { return Item(std::make_shared<Line>(Line{"new"})); });
  grid->Rebuild();
  harness.Frame();
  EXPECT_TRUE(grid->AddButton()->IsVisible());
  // The button sits 2 pixels below the last line, 30 + 2 * 30 + 2 = 92, and directly under the
  // header at 32 once all lines are gone.
  EXPECT_FLOAT_EQ(grid->AddButton()->Bounds().Top, 92);

  harness.Click(testing::Centre(grid->AddButton()->Bounds()));
  ASSERT_EQ(grid->Rows().size(), 3u);
  EXPECT_EQ(changed, 1);
  // The new line is in Rows at once, but its editor is looked up only after a frame.
  harness.Frame();
  EXPECT_EQ(dynamic_cast<TextBox&>(*Editors(*grid)[2]->Cells()[0]->Children().at(0)).Text(), "new");

  // This line is not in the grid, so nothing is removed and the handler is not called.
  grid->Remove(Item(std::make_shared<Line>()));
  EXPECT_EQ(changed, 1);
  for (int i = 0; i < 3; ++i) {
    // The first editor is fetched anew in each pass, since the previous one went with its line.
    // Three removals after one addition make four changes.
    harness.Click(testing::Centre(Editors(*grid)[0]->RemoveButton()->Bounds()));
    harness.Frame();
  }
  EXPECT_TRUE(grid->Rows().empty());
  EXPECT_EQ(changed, 4);
  EXPECT_TRUE(Editors(*grid).empty());
  EXPECT_FLOAT_EQ(grid->AddButton()->Bounds().Top, 32);

  grid->SetIsReadOnly(true);
  harness.Frame();
  EXPECT_FALSE(grid->AddButton()->IsVisible());
  // A direct call is refused as well, so read-only does not rest on the hidden button alone.
  grid->AddLine();
  EXPECT_TRUE(grid->Rows().empty());
}

TEST(LineGrid, AColumnWithoutACellTemplateGetsAnEmptyPlaceholder) {
  testing::ControlHarness harness;
  auto grid = harness.Add<LineGrid>(gfx::Rect::FromXYWH(0, 0, 500, 300));
  auto open = std::make_shared<LineColumn>();
  grid->SetColumns({open, Column("Item", GridLength::Star(1))});
  grid->SetRows(Lines(1));
  harness.Frame();
  const auto& cells = Editors(*grid)[0]->Cells();
  // The placeholder keeps cells and columns matched by index. The column's default width acts as a
  // star, so both get (464 - 8) / 2 = 228 and the second cell starts at 236.
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_TRUE(cells[0]->Children().empty());
  EXPECT_FLOAT_EQ(cells[1]->Bounds().Left, 236);
}

}  // namespace
}  // namespace tirsane
