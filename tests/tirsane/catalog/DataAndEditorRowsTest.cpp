/*
 * Checks what the data, text and code controls compute from values written through their catalogue
 * rows, and which of their lists can be edited in place. The table test hands its cases to
 * ExpectReads, which uses a new target for each. The tests after it keep a target over several
 * steps and use AsReference to call the C++ object directly where a state is set up or compared
 * outside the rows. The last test only reads the names in the control table and builds nothing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "CatalogTargets.h"
#include "tirsane/catalog/DynamicList.h"
#include "tirsane/catalog/ToolkitControlTable.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/FactsGrid.h"
#include "tirsane/data/LineGrid.h"
#include "tirsane/data/Notebook.h"
#include "tirsane/data/NotebookCell.h"
#include "tirsane/editor/Minimap.h"

namespace tirsane {
namespace {

using testing::CatalogClass;
using testing::Enum;
using testing::Get;
using testing::MakeOwner;
using testing::Set;

// The name must be one that CatalogClass finds, because the descriptor is dereferenced at once.
DynamicValue Make(const std::string& owner) {
  return MakeOwner(*CatalogClass(owner));
}

// Copies the items out, so the result does not follow later changes to the list. A value that is
// no list gives an empty vector, the same as an empty list, so a test that must tell them apart
// asks IsNone first.
std::vector<DynamicValue> Items(const DynamicValue& list) {
  std::vector<DynamicValue> items;
  if (const auto* l = list.AsList())
    for (std::size_t i = 0; i < (*l)->Count(); ++i) items.push_back((*l)->ItemAt(i));
  return items;
}

// Writes through the rows, then one computed read, as the data, text and code controls define them.
TEST(DataAndEditorRows, SetterEffectsAndComputedReads) {
  // Negative counts become 0, so -4 selected is not bulk. A finished Markdown cell has an empty
  // gutter mark, while another finished cell shows its count, [12], or [ ] when it has none. The
  // caret stays within the text: for "hello" -5 gives 0 and 1000000 gives 5, and the selection
  // start follows it. JsonView counts the empty line after a final break, so two breaks make three
  // lines and empty text still makes one. A Minimap without text draws none.
  const std::vector<testing::RowCase> cases{
      {"FootStrip", {{"SelectedCount", std::int32_t{-4}}}, "SelectedCount", std::int32_t{0}},
      {"FootStrip", {{"SelectedCount", std::int32_t{-4}}}, "IsBulk", false},
      {"FootStrip", {{"SelectedCount", std::int32_t{2}}}, "IsBulk", true},
      {"FootStrip", {{"SelectedCount", std::int32_t{2}}}, "CountText", "2 selected"},
      {"FootStrip", {}, "DeleteIsEnabled", true},
      {"FootStrip", {}, "DeleteText", "Delete"},
      {"NotebookCell",
       {{"Kind", Enum("NotebookCellKind", "Markdown")}, {"State", Enum("NotebookCellState", "Done")}},
       "GutterMark",
       ""},
      {"NotebookCell",
       {{"State", Enum("NotebookCellState", "Done")}, {"ExecutionCount", std::int32_t{12}}},
       "GutterMark",
       "[12]"},
      {"NotebookCell", {{"State", Enum("NotebookCellState", "Done")}}, "GutterMark", "[ ]"},
      {"NotebookCell", {{"State", Enum("NotebookCellState", "Queued")}}, "GutterMark", "[ ]"},
      {"NotebookCell", {{"Kind", Enum("NotebookCellKind", "Markdown")}}, "IsRunnable", false},
      {"NotebookCell", {{"State", Enum("NotebookCellState", "Running")}}, "IsRunnable", true},
      {"TextArea", {{"Text", "hello"}, {"CaretIndex", std::int32_t{-5}}}, "CaretIndex", std::int32_t{0}},
      {"TextArea", {{"Text", "hello"}, {"CaretIndex", std::int32_t{1000000}}}, "CaretIndex", std::int32_t{5}},
      {"TextArea",
       {{"Text", "hello"}, {"CaretIndex", std::int32_t{1000000}}},
       "SelectionStartIndex",
       std::int32_t{5}},
      {"CodeView", {}, "FontSize", 12.5f},
      {"CodeView", {}, "LineHeight", 19.0f},
      {"CodeView", {}, "Wrap", false},
      {"EditorStatusStrip", {{"ProblemCount", std::int32_t{-3}}}, "ProblemText", "no problems"},
      {"EditorStatusStrip", {{"ProblemCount", std::int32_t{2}}}, "ProblemText", "2 problems"},
      {"JsonView", {}, "LineCount", std::int32_t{1}},
      {"JsonView", {{"Text", ""}}, "LineCount", std::int32_t{1}},
      {"JsonView", {{"Text", "{\n}\n"}}, "LineCount", std::int32_t{3}},
      {"Minimap", {}, "DrawnLineCount", std::int32_t{0}},
      {"Minimap", {{"Text", "a\nb"}}, "DrawnLineCount", std::int32_t{2}},
      {"DataGrid",
       {{"EmptyMessage", "No rows"}, {"FilteredEmptyMessage", "Nothing matches"}},
       "ShownEmptyMessage",
       "No rows"},
      {"DataGridColumn", {}, "Id", ""},
      {"LineColumn", {}, "Cell", DynamicValue()},
  };
  testing::ExpectReads(cases);
}

TEST(DataAndEditorRows, ListReadsFollowTheControl) {
  // The status strip's segments and the minimap's hidden lines, as lists.
  const DynamicValue strip = Make("EditorStatusStrip");
  // A new strip shows four segments, in this order.
  EXPECT_EQ(Items(Get(strip, "EditorStatusStrip", "Segments")),
            (std::vector<DynamicValue>{"Ln 1, Col 1", "Spaces: 2", "UTF-8", "JSON"}));
  // An indent of 0 and an empty encoding remove their segments altogether, so the list shrinks to
  // two and keeps no blank entries.
  Set(strip, "EditorStatusStrip", "IndentSpaces", std::int32_t{0});
  Set(strip, "EditorStatusStrip", "Encoding", "");
  EXPECT_EQ(Items(Get(strip, "EditorStatusStrip", "Segments")),
            (std::vector<DynamicValue>{"Ln 1, Col 1", "JSON"}));

  const DynamicValue minimap = Make("Minimap");
  // Before any lines are hidden the property reads as none, not as an empty list. Items would
  // return an empty vector for both, hence the direct check.
  EXPECT_TRUE(Get(minimap, "Minimap", "HiddenLines").IsNone());
  Set(minimap, "Minimap", "Text", "a\nb");
  minimap.AsReference<Minimap>()->SetHiddenLines(std::set<int>{0});
  EXPECT_EQ(Items(Get(minimap, "Minimap", "HiddenLines")), (std::vector<DynamicValue>{std::int32_t{0}}));
  EXPECT_EQ(Get(minimap, "Minimap", "DrawnLineCount"), DynamicValue(std::int32_t{1}));
  EXPECT_EQ(Items(Get(minimap, "Minimap", "DrawnLines")), (std::vector<DynamicValue>{std::int32_t{1}}));

  // Computed heights.
  const DynamicValue facts = Make("FactsGrid");
  facts.AsReference<FactsGrid>()->Show({{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}, {"e", "5"}});
  EXPECT_EQ(Get(facts, "FactsGrid", "PreferredHeight"), DynamicValue(110.0f));
  const auto pairs = Items(Get(facts, "FactsGrid", "Facts"));
  // The size and the pair are asserted, not just expected, because the lines below index the
  // vector and dereference the pair.
  ASSERT_EQ(pairs.size(), 5u);
  ASSERT_NE(pairs[0].AsPair(), nullptr);
  EXPECT_EQ(pairs[0].AsPair()->first, DynamicValue("a"));
  EXPECT_EQ(pairs[0].AsPair()->second, DynamicValue("1"));
  EXPECT_EQ(pairs[0].ToString(), "(a, 1)");

  const DynamicValue lines = Make("LineGrid");
  Set(lines, "LineGrid", "RowHeight", 30.0f);
  // Rows is the grid's own list, so the loop adds to the grid directly and no Set follows.
  auto rows = *Get(lines, "LineGrid", "Rows").AsList();
  for (int i = 0; i < 4; ++i) rows->Append(DynamicValue(std::int32_t{i}));
  // Four rows of 30 make 120, yet the grid asks for 150: its height takes in one row height more
  // than the rows in its list.
  EXPECT_EQ(Get(lines, "LineGrid", "PreferredHeight"), DynamicValue(150.0f));
}

// What Get returns for a list property is backed by the control's own collection. Appending
// through the catalogue must show up in the C++ accessor, here as one column, without writing the
// property back.
TEST(DataAndEditorRows, OwnListsAreEditedInPlace) {
  const DynamicValue grid = Make("DataGrid");
  (*Get(grid, "DataGrid", "Columns").AsList())->Append(Make("DataGridColumn"));
  EXPECT_EQ(grid.AsReference<DataGrid>()->Columns().size(), 1u);

  const DynamicValue lines = Make("LineGrid");
  (*Get(lines, "LineGrid", "Columns").AsList())->Append(Make("LineColumn"));
  EXPECT_EQ(lines.AsReference<LineGrid>()->Columns().size(), 1u);

  // The notebook's cell rectangles are (rectangle, cell) pairs built from its own list.
  const DynamicValue notebook = Make("Notebook");
  // Kept in a local so that the pair read at the end can be compared with this very cell.
  const DynamicValue cell = Make("NotebookCell");
  (*Get(notebook, "Notebook", "Cells").AsList())->Append(cell);
  auto book = notebook.AsReference<Notebook>();
  ASSERT_EQ(book->Cells().size(), 1u);
  // The notebook needs bounds before Layout, and the rectangles are read after it, since they
  // depend on both.
  book->SetBounds(gfx::Rect::FromXYWH(0, 0, 400, 300));
  book->Layout();
  const auto rects = Items(Get(notebook, "Notebook", "CellRects"));
  // Equal sizes show that the list mirrors the notebook's own rectangles, and the check for an
  // empty list then makes index 0 valid.
  ASSERT_EQ(rects.size(), book->CellRects().size());
  ASSERT_FALSE(rects.empty());
  // The name of a pair's type is put together from the names of its two parts.
  EXPECT_EQ(rects[0].Type()->Name(), "(rectangle, NotebookCell)");
  EXPECT_EQ(rects[0].AsPair()->first, DynamicValue::Boxed(book->CellRects()[0].Rect));
  EXPECT_EQ(rects[0].AsPair()->second, cell);
}

TEST(DataAndEditorRows, NewControlsAreInTheListInOrder) {
  std::vector<std::string> names;
  for (const auto& row : ToolkitControlTable::Controls()) names.emplace_back(row.Name);
  // A missing name gives the size of the list, one past the last index. Below, a position under
  // that size means listed, and a position equal to it means absent, as for Notebook.
  const auto at = [&](const std::string& name) {
    return std::find(names.begin(), names.end(), name) - names.begin();
  };
  for (const char* name :
       {"CodeView", "DataGrid", "EditorStatusStrip", "FactsGrid", "FilterStrip", "FootStrip", "JsonView",
        "LayerPanel", "MapView", "MapWarningsStrip", "Minimap", "PostalCodePicker", "StreetView", "TextArea"})
    EXPECT_LT(at(name), static_cast<std::ptrdiff_t>(names.size())) << name;
  EXPECT_EQ(at("Notebook"), static_cast<std::ptrdiff_t>(names.size()));
  // The shapes follow the separator as one run.
  const std::vector<std::string> shapes = {"Line", "Rectangle",  "Arrow",  "RegularPolygon",
                                           "Arc",  "VectorPath", "Ellipse"};
  // Line must stand one place after Separator and Ellipse seven places after it. If Separator and
  // a shape were both missing the check would still fail, because the expected position would lie
  // beyond the size.
  for (std::size_t i = 0; i < shapes.size(); ++i)
    EXPECT_EQ(at(shapes[i]), at("Separator") + 1 + static_cast<std::ptrdiff_t>(i));
}

}  // namespace
}  // namespace tirsane
