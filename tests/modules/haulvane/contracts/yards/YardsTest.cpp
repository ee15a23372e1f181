/*
 * Checks the sums and texts worked out from yard records: positions, occupancy, block summaries,
 * the board header, labels, position ids and the refusal to delete a yard in use. Two helpers
 * build yards from block sizes and block views from tile counts, so the expected numbers can be
 * read off the test's own arguments. Each test stands alone and compares with exact strings.
 */
#include "modules/haulvane/contracts/yards/Yards.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "modules/haulvane/contracts/NullArgument.h"
#include "modules/haulvane/contracts/yards/YardBoard.h"
#include "modules/haulvane/contracts/yards/YardPosition.h"
#include "modules/haulvane/contracts/yards/YardRow.h"
#include "modules/haulvane/contracts/yards/YardRules.h"

namespace modules::haulvane {
namespace {

// The sizes are copied into a list of optionals because the yard's block list allows empty
// entries.
Yard YardOf(const char* name, std::vector<YardBlockSize> blocks) {
  std::vector<std::optional<YardBlockSize>> held(blocks.begin(), blocks.end());
  return Yard{.Name = name, .Blocks = base::wire::MakeList(std::move(held))};
}

// The first `occupied` tiles hold a unit and the rest hold none: 12 tiles with 3 occupied gives
// units at indexes 0 to 2. Asking for more occupied than there are tiles yields only full tiles.
YardBlockView ViewOf(YardBlock block, int tiles, int occupied) {
  std::vector<std::optional<YardTile>> held;
  for (int i = 0; i < tiles; ++i)
    held.push_back(YardTile{.Unit = i < occupied ? base::wire::NullableText("U") : std::nullopt});
  return YardBlockView{.Block = block, .Tiles = base::wire::MakeList(std::move(held))};
}

TEST(Yards, PositionsAndOccupancyAddUp) {
  EXPECT_EQ(YardOf("N", {{YardBlock::A, 20}, {YardBlock::B, 12}}).Positions(), 32);
  EXPECT_EQ(YardOf("N", {}).Positions(), 0);
  // Default records, to which no list was given, count as zero instead of failing.
  EXPECT_EQ(Yard{}.Positions(), 0);
  EXPECT_EQ(YardBlockView{}.Occupied(), 0);
  EXPECT_EQ(YardBoard{}.Occupied(), 0);
  EXPECT_EQ(YardRow{}.Occupied(), 0);
  EXPECT_EQ(YardRow{}.Positions(), 0);
}

TEST(Yards, BlockSummariesAndTheBoardHeader) {
  // A block of one position uses the singular.
  EXPECT_EQ(ViewOf(YardBlock::C, 1, 0).Summary(), "1 position \xC2\xB7 0 occupied");
  // The storage note needs both block B and at least one unit: B with 0 occupied and A with 3
  // occupied go without it.
  EXPECT_EQ(ViewOf(YardBlock::B, 12, 3).Summary(),
            "12 positions \xC2\xB7 3 occupied \xC2\xB7 storage accruing");
  EXPECT_EQ(ViewOf(YardBlock::B, 12, 0).Summary(), "12 positions \xC2\xB7 0 occupied");
  EXPECT_EQ(ViewOf(YardBlock::A, 12, 3).Summary(), "12 positions \xC2\xB7 3 occupied");
  EXPECT_EQ(YardBlockView{}.Summary(), "0 positions \xC2\xB7 0 occupied");
  // The empty third entry adds nothing to the occupancy, so the sum is 2 + 3 = 5.
  const YardBoard board{.Yard = YardOf("North", {{YardBlock::A, 20}, {YardBlock::B, 12}}),
                        .Blocks = base::wire::MakeList<std::optional<YardBlockView>>(
                            {ViewOf(YardBlock::A, 20, 2), ViewOf(YardBlock::B, 12, 3), std::nullopt})};
  EXPECT_EQ(board.Occupied(), 5);
  EXPECT_EQ(board.Header(),
            "North \xC2\xB7 32 positions \xC2\xB7 5 occupied \xC2\xB7 storage accrues per day in position");
  // The position count comes from the yard's block sizes and the occupancy from the board's block
  // views, so a board without views still reports its one position.
  EXPECT_EQ(YardBoard{.Yard = YardOf("Tiny", {{YardBlock::D, 1}})}.Header(),
            "Tiny \xC2\xB7 1 positions \xC2\xB7 0 occupied \xC2\xB7 storage accrues per day in position");
  // Without a yard there is no header at all, although these blocks hold 5 units.
  EXPECT_EQ(YardBoard{.Blocks = board.Blocks}.Header(), "");
}

TEST(Yards, LabelsAndPositionIds) {
  EXPECT_EQ(Yards::Label(YardBlock::A), "Import loaded");
  EXPECT_EQ(Yards::Label(YardBlock::D), "Chassis and gensets");
  EXPECT_EQ(Yards::Label(static_cast<YardBlock>(9)), "9");
  // Numbers are padded to two digits and longer ones are kept whole: 7 becomes 07, and 100 stays
  // 100.
  EXPECT_EQ(Yards::PositionId(YardBlock::D, 7), "D-07");
  EXPECT_EQ(Yards::PositionId(YardBlock::B, 12), "B-12");
  EXPECT_EQ(Yards::PositionId(YardBlock::C, 100), "C-100");
  EXPECT_EQ((YardPosition{.YardId = "Y1", .Position = "A-03"}.Id()), "Y1:A-03");
}

TEST(YardRules, AYardHoldingUnitsIsNotDeleted) {
  const auto refusal = [](std::vector<std::pair<YardBlock, std::int32_t>> occupied) {
    const YardRow row{.OccupiedBy = base::wire::MakeEnumMap(std::move(occupied))};
    return YardRules::DeleteRefusal(&row);
  };
  // The count is summed over the blocks, 2 + 3 = 5.
  EXPECT_EQ(refusal({{YardBlock::A, 2}, {YardBlock::C, 3}}),
            "5 units are in this yard. Gate them out before deleting it.");
  EXPECT_EQ(refusal({}), std::nullopt);
  // Blocks listed with a count of zero do not stand in the way; only the total matters.
  EXPECT_EQ(refusal({{YardBlock::A, 0}, {YardBlock::B, 0}}), std::nullopt);
  const YardRow none;
  EXPECT_EQ(YardRules::DeleteRefusal(&none), std::nullopt);
  // The null argument must be reported under the parameter's name, which is what the helper hands
  // back.
  EXPECT_EQ(test::NullArgumentName([] { YardRules::DeleteRefusal(nullptr); }), "row");
}

}  // namespace
}  // namespace modules::haulvane
