/*
 * Checks the arithmetic that turns a pattern's fixed columns and gap into section widths and
 * column counts, with its failure messages, and the rule for naming a record's id field. The
 * static functions use the shipped record form pattern, while Read takes tracks or a pattern given
 * by the test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/Exceptions.h"
#include "markup/contracts/RecordFormGrid.h"
#include "markup/frames/RecordForm.h"
#include "markup/patterns/PatternDocument.h"

namespace markup {
namespace {

using tirsane::GridLength;
using tirsane::GridUnitType;

GridLength Px(float width) {
  return {width, GridUnitType::Pixel};
}

TEST(RecordFormGridTest, SpansAndColumnsOfTheRecordFormPattern) {
  EXPECT_EQ(RecordFormGrid::MaxColumns(), 3);
  EXPECT_EQ(RecordFormGrid::Gap(), 12);
  struct Span {
    int span;
    float width;
  };
  // A span of n is n columns of 338 with n - 1 gaps of 12 between them: 2 * 338 + 12 = 688. Spans
  // outside 1 to 3 are pulled to the nearest end.
  for (const Span& c :
       {Span{1, 338}, Span{2, 688}, Span{3, 1038}, Span{0, 338}, Span{-5, 338}, Span{7, 1038}})
    EXPECT_EQ(RecordFormGrid::SpanWidth(c.span), c.width) << c.span;
  struct Columns {
    float width;
    int columns;
  };
  // A column count starts at its span width plus 32: 688 + 32 = 720 for two and 1038 + 32 = 1070
  // for three. Narrower widths still give one column.
  for (const Columns& c : {Columns{1069.9f, 2}, Columns{1070, 3}, Columns{719.9f, 1}, Columns{720, 2},
                           Columns{0, 1}, Columns{-1, 1}, Columns{1e9f, 3}})
    EXPECT_EQ(RecordFormGrid::ColumnsFor(c.width), c.columns) << c.width;
}

TEST(RecordFormGridTest, ReadingTakesTheFixedColumnsOnly) {
  const auto geometry =
      RecordFormGrid::Read({Px(300), GridLength::Star(1), {0, GridUnitType::Auto}, Px(300)}, 8);
  EXPECT_EQ(geometry.ColumnWidth, 300);
  EXPECT_EQ(geometry.Gap, 8);
  // Star and auto tracks are passed over, which leaves the two of 300: 2 * 300 + 8 = 608, and two
  // columns fit from 608 + 32 = 640.
  EXPECT_EQ(geometry.MaxColumns, 2);
  EXPECT_EQ(geometry.SpanWidth(2), 608);
  EXPECT_EQ(geometry.ColumnsFor(640), 2);

  // The pattern's track texts go through the pattern rules: "auto" is fixed but not in pixels.
  PatternDocument pattern;
  pattern.Grid.Columns = {"300", "2*", "300"};
  pattern.Grid.Gap = 10;
  // Two fixed columns remain, so a span of 5 counts as 2: 2 * 300 + 10 = 610.
  EXPECT_EQ(RecordFormGrid::Read(pattern).SpanWidth(5), 610);

  struct Case {
    const char* name;
    std::vector<std::optional<std::string>> columns;
    std::string message;
  };
  for (const Case& c : std::vector<Case>{
           {"disagreeing columns",
            {"338", "338", "300", "*"},
            "entity-main-form's section columns disagree (338, 338, 300); a record's column is one number."},
           {"no fixed column", {"*", "auto"}, "entity-main-form states no fixed section column."},
           {"no column", {}, "entity-main-form states no fixed section column."},
       }) {
    SCOPED_TRACE(c.name);
    // The same pattern is reused with just its columns replaced, so each error comes from the
    // columns alone.
    pattern.Grid.Columns = c.columns;
    try {
      RecordFormGrid::Read(pattern);
      ADD_FAILURE() << "no error";
    } catch (const base::InvalidOperationException& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
}

TEST(RecordFormGridTest, IdFieldForTakesOnlyAWholeIdentifier) {
  struct Case {
    std::optional<std::string> holds;
    std::string field;
  };
  // A name is taken over when all of it is an ASCII identifier that does not start with a digit.
  // Otherwise the field is "_id"; even a trailing line break, as in "abc\n", is enough to refuse
  // it.
  for (const Case& c : std::vector<Case>{{"order_id", "order_id"},
                                         {"_x9", "_x9"},
                                         {"order id", "_id"},
                                         {"2nd", "_id"},
                                         {"abc\n", "_id"},
                                         {"", "_id"},
                                         {"é", "_id"},
                                         {std::nullopt, "_id"}})
    EXPECT_EQ(RecordForm::IdFieldFor(c.holds), c.field) << c.holds.value_or("none");
}

}  // namespace
}  // namespace markup
