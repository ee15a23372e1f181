/*
 * Checks how a yard page turns a board into blocks, tiles, a picker and a list of facts, and how
 * it deals with reads that fail or finish out of order. YardBoardOf builds the boards, filling the
 * blocks through Tile, and they reach the page straight through Show or through a read of the fake
 * queries. YardFixture joins page, fake and dispatcher and collects the tasks raised through
 * Working, which a test has to run with RunOn before it looks at the outcome.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "application/relay/RelayException.h"
#include "base/DateTimeOffset.h"
#include "base/TimeSpan.h"
#include "modules/haulvane/screens/BoardFakes.h"
#include "modules/haulvane/screens/boards/YardPage.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Card.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/InfoBar.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/theme/Theme.h"

namespace haulvane_screens_test {
namespace {

using hv::YardPage;

// The number settles the dot and the default days, so expected values can be worked out by hand:
// Tile(B, 1, true) gives B-01, unit MSKU4410101 and 1 day, since 1 % 4 is 1. Leaving out days
// means that default, not an unknown stay.
hv::YardTile Tile(hv::YardBlock block, int number, bool occupied, std::optional<int> days = std::nullopt) {
  const char letter = static_cast<char>('A' + static_cast<int>(block));
  hv::YardTile tile{.Position =
                        std::string(1, letter) + "-" + (number < 10 ? "0" : "") + std::to_string(number)};
  if (occupied) {
    tile.Unit = "MSKU" + std::to_string(4410000 + static_cast<int>(block) * 100 + number);
    tile.Detail = std::string(block == hv::YardBlock::C ? "empty · 40HC" : "loaded · 40HC · Elbe");
    // Five is tested before seven, so 35 would be Warn, while 7 and 14 are Fail.
    tile.Dot = number % 5 == 0 ? hv::YardDot::Warn : number % 7 == 0 ? hv::YardDot::Fail : hv::YardDot::Pass;
    tile.GatedInAt = base::DateTimeOffset(2025, 3, 13, 14, 30, 0, base::TimeSpan::Zero());
    tile.DaysInPosition = days ? days : std::optional<std::int32_t>(number % 4);
  } else {
    tile.Detail = std::string("");
    tile.Dot = hv::YardDot::Muted;
  }
  return tile;
}

// Tiles are built once for the whole board, whatever the number of yards: zero yards with four
// tiles per block still gives four filled blocks, and zero tiles gives four blocks with empty
// lists.
hv::YardBoard YardBoardOf(int yards, int tilesPerBlock, bool withYard = true) {
  hv::YardBoard board;
  std::vector<hv::Yard> all;
  for (int i = 0; i < yards; ++i)
    all.push_back({.Id = "Y-" + std::to_string(i + 1),
                   .Name = std::string(i == 0 ? "Waltershof yard" : "Billwerder yard")});
  for (auto& yard : all)
    yard.Blocks =
        ListOf(std::vector<hv::YardBlockSize>{{.Block = hv::YardBlock::A, .Positions = tilesPerBlock},
                                              {.Block = hv::YardBlock::B, .Positions = tilesPerBlock},
                                              {.Block = hv::YardBlock::C, .Positions = tilesPerBlock},
                                              {.Block = hv::YardBlock::D, .Positions = tilesPerBlock}});
  board.Yards = ListOf(all);
  // The last yard is the current one, so two yards give Y-2 at picker index 1. The empty check
  // keeps back() off an empty vector.
  if (withYard && !all.empty()) board.Yard = all.back();
  std::vector<hv::YardBlockView> blocks;
  for (hv::YardBlock block : {hv::YardBlock::A, hv::YardBlock::B, hv::YardBlock::C, hv::YardBlock::D}) {
    std::vector<hv::YardTile> tiles;
    for (int n = 1; n <= tilesPerBlock; ++n) tiles.push_back(Tile(block, n, n % 3 != 0));
    blocks.push_back({.Block = block, .Tiles = ListOf(tiles)});
  }
  board.Blocks = ListOf(blocks);
  return board;
}

struct YardFixture {
  std::shared_ptr<FakeYardQueries> yards = std::make_shared<FakeYardQueries>();
  std::shared_ptr<tirsane::FrameDispatcher> ui = std::make_shared<tirsane::FrameDispatcher>();
  std::shared_ptr<YardPage> page = std::make_shared<YardPage>(yards);
  std::vector<base::Task<>> work;
  // Declared last so that it is destroyed first, before the vector its handler fills and the page
  // it listens to. The handler captures this, so a fixture has to stay where it was built.
  base::EventSubscription working =
      page->Working.SubscribeScoped([this](base::Task<> task) { work.push_back(task); });
  YardFixture() { page->SetDispatcher(ui); }
};

TEST(YardPageTest, StartsEmptyWithTheGeographicNoteStanding) {
  YardFixture f;
  EXPECT_EQ(f.page->HeaderLine()->Text(), "");
  EXPECT_TRUE(f.page->Blocks()->Children().empty());
  EXPECT_FALSE(f.page->YardPicker()->IsVisible());
  EXPECT_EQ(f.page->DetailTitle()->Text(), "Pick a position to read it.");
  EXPECT_EQ(f.page->Info()->Title(), "Geographic view not drawn");
  EXPECT_TRUE(f.page->Info()->IsOpen());
  EXPECT_FALSE(f.page->Info()->IsClosable());
}

TEST(YardPageTest, ThePickerShowsOnlyForSeveralYardsAndRefillingItStartsNoLoad) {
  YardFixture f;
  f.page->Show(YardBoardOf(1, 4), "");
  EXPECT_FALSE(f.page->YardPicker()->IsVisible());
  f.page->Show(YardBoardOf(2, 4), "Waltershof yard · 5 drivers on duty");
  EXPECT_TRUE(f.page->YardPicker()->IsVisible());
  EXPECT_EQ(f.page->YardPicker()->SelectedIndex(), 1);
  EXPECT_TRUE(f.work.empty());
  EXPECT_EQ(f.page->FooterLine()->Text(), "Waltershof yard · 5 drivers on duty");
  f.yards->board = YardBoardOf(2, 4);
  // A change of selection starts the read that the refill above did not, and its task arrives
  // through Working. Index 0 is Y-1, the id the query has to receive.
  f.page->YardPicker()->SetSelectedIndex(0);
  ASSERT_EQ(f.work.size(), 1u);
  ASSERT_EQ(RunOn(*f.ui, f.work[0]), nullptr);
  EXPECT_EQ(f.yards->asked.back(), "Y-1");
}

TEST(YardPageTest, ABoardWithoutAYardSaysSo) {
  YardFixture f;
  // This board still holds four blocks of four tiles, so it is the absent yard, not a lack of
  // tiles, that leaves the page bare.
  f.page->Show(YardBoardOf(0, 4, false), "");
  EXPECT_EQ(f.page->HeaderLine()->Text(),
            "No yard exists yet. A yard is its own record; none is created for you.");
  EXPECT_TRUE(f.page->Blocks()->Children().empty());
  EXPECT_TRUE(f.page->Tiles().empty());
}

TEST(YardPageTest, PickedPositionsReadTheirFacts) {
  YardFixture f;
  hv::YardBoard board = YardBoardOf(1, 6);
  EXPECT_EQ(f.page->Blocks()->Children().size(), 0u);
  f.page->Show(board, "");
  EXPECT_EQ(f.page->Blocks()->Children().size(), 8u);
  EXPECT_EQ(f.page->HeaderLine()->Text(), board.Header());

  // Every third position is open, so A-03 has no unit and its facts stop at four. An occupied tile
  // adds Gated in and Storage at indexes 4 and 5.
  f.page->Tiles().at("A-03").Button->Clicked.Invoke();
  ASSERT_EQ(f.page->Facts().size(), 4u);
  EXPECT_EQ(f.page->Facts()[1], (std::pair<std::string, std::string>{"Unit", "\u2014"}));
  EXPECT_EQ(f.page->Facts()[2], (std::pair<std::string, std::string>{"Detail", "No unit in this position."}));
  EXPECT_EQ(f.page->Facts()[3], (std::pair<std::string, std::string>{"Yard", "Waltershof yard"}));
  EXPECT_EQ(f.page->DetailTitle()->Text(), "A-03 \u00b7 open");
  EXPECT_EQ(f.page->Tiles().at("A-03").Card->BorderColor(), tirsane::Theme::Current()->Colors.Accent);

  // Only 1 takes the singular. Without a day count the number is left out and the text begins with
  // the space that would follow it.
  const struct {
    std::optional<int> days;
    const char* storage;
  } storage[] = {{1, "1 day in position \u00b7 rate not drawn"},
                 {0, "0 days in position \u00b7 rate not drawn"},
                 {12, "12 days in position \u00b7 rate not drawn"},
                 {std::nullopt, " days in position \u00b7 rate not drawn"}};
  for (const auto& c : storage) {
    hv::YardBoard one = YardBoardOf(1, 0);
    std::vector<hv::YardTile> tiles = {Tile(hv::YardBlock::B, 1, true, c.days)};
    // Tile reads nullopt as a request for the default, here 1, so an unknown stay has to be made
    // by clearing the field afterwards.
    if (!c.days) tiles[0].DaysInPosition.reset();
    one.Blocks = ListOf(std::vector<hv::YardBlockView>{{.Block = hv::YardBlock::B, .Tiles = ListOf(tiles)}});
    f.page->Show(one, "");
    f.page->Pick(std::string("B-01"));
    ASSERT_EQ(f.page->Facts().size(), 6u);
    EXPECT_EQ(f.page->Facts()[5].first, "Storage");
    EXPECT_EQ(f.page->Facts()[5].second, c.storage);
    EXPECT_EQ(f.page->Facts()[4].first, "Gated in");
    EXPECT_FALSE(f.page->Facts()[4].second.empty());
  }
  f.page->Show(YardBoardOf(1, 6), "");
  EXPECT_EQ(f.page->Picked()->Position, "B-01");  // the pick survives a reload that keeps its position
  f.page->Show(YardBoardOf(1, 0), "");
  EXPECT_EQ(f.page->DetailTitle()->Text(), "Pick a position to read it.");
}

TEST(YardPageTest, AnUnreachableInstallEmptiesTheBoardAndOtherFaultsLeaveIt) {
  YardFixture f;
  f.yards->board = YardBoardOf(1, 3);
  ASSERT_EQ(RunOn(*f.ui, f.page->RequeryAsync()), nullptr);
  EXPECT_FALSE(f.page->Tiles().empty());
  f.yards->holdBoards = true;
  auto failing = f.page->RequeryAsync();
  // back() is the read just started, so it has to be taken after RequeryAsync has queued it.
  f.yards->held.back().SetException(std::make_exception_ptr(
      application::RelayException(application::RelayFault{.Code = "not_permitted", .Message = "No."})));
  // This fault leaves the task and reaches the caller, while the unreachable one below is absorbed
  // by the page, which puts its message in the footer.
  EXPECT_NE(RunOn(*f.ui, failing), nullptr);
  EXPECT_FALSE(f.page->Tiles().empty());
  auto unreachable = f.page->RequeryAsync();
  f.yards->held.back().SetException(std::make_exception_ptr(application::RelayUnreachableException(
      application::RelayFault{.Code = "unreachable", .Message = "The install did not answer."})));
  ASSERT_EQ(RunOn(*f.ui, unreachable), nullptr);
  EXPECT_TRUE(f.page->Tiles().empty());
  EXPECT_EQ(f.page->FooterLine()->Text(), "The install did not answer.");
  EXPECT_EQ(f.page->HeaderLine()->Text(), "");
  // Index 1 is the second read, made without an id: it asks for the yard already on show.
  EXPECT_EQ(f.yards->asked[1], "Y-1");
}

TEST(YardPageTest, TheLaterStartedReadWinsWhenReadsFinishOutOfOrder) {
  YardFixture f;
  f.yards->holdBoards = true;
  auto first = f.page->RequeryAsync(std::string("Y-1"));
  auto second = f.page->RequeryAsync(std::string("Y-2"));
  // The later read answers first with 4 x 5 = 20 tiles. The earlier one then brings 4 x 1 = 4,
  // which must not replace them.
  f.yards->held[1].SetResult(std::optional(YardBoardOf(2, 5)));
  ASSERT_EQ(RunOn(*f.ui, second), nullptr);
  f.yards->held[0].SetResult(std::optional(YardBoardOf(1, 1)));
  ASSERT_EQ(RunOn(*f.ui, first), nullptr);
  EXPECT_EQ(f.page->Tiles().size(), 20u);
}

TEST(YardPageTest, DrawsFourBlocksWithOneTilePicked) {
  YardFixture f;
  f.page->Show(YardBoardOf(2, 12), "Billwerder yard \u00b7 5 drivers on duty \u00b7 ledger: Operations");
  f.page->Pick(std::string("B-04"));
  tirsane::UiScene scene;
  RenderOn(scene, f.page, 1400, 900, "haulvane-yard.png");
  // Bounds are compared after the render: neighbours in a block lie side by side without touching,
  // and the picked tile keeps the standard width.
  EXPECT_GT(f.page->Tiles().at("A-02").Card->Bounds().Left, f.page->Tiles().at("A-01").Card->Bounds().Right);
  EXPECT_EQ(f.page->Tiles().at("B-04").Card->Bounds().Width(), YardPage::TileWidth);
}

}  // namespace
}  // namespace haulvane_screens_test
