/*
 * Drives the yard list page and the yard editor against FakeYards, with loads, deletes and saves
 * run to completion on a FrameDispatcher through RunOn. RunOn gives back null when the task did
 * not fault, so the checks compare it with nullptr. Tests of the page fill the fake's rows first,
 * then call Page(), which loads them, and afterwards raise events and read the dialog, the rule
 * note or what the fake recorded. The text helpers are checked directly, without a page.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "markup/contracts/MainViewSection.h"
#include "markup/frames/CollectionTab.h"
#include "markup/frames/MainView.h"
#include "markup/frames/MainViewFrame.h"
#include "markup/frames/RecordForm.h"
#include "markup/frames/RecordFormFrame.h"
#include "modules/haulvane/screens/network/NetworkFakes.h"
#include "modules/haulvane/screens/network/YardEditorPage.h"
#include "modules/haulvane/screens/network/YardsPage.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/controls/TabControl.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/data/DataGrid.h"

namespace haulvane_network_test {
namespace {

// The blocks argument gives the capacity per block, and occupied gives the units now standing
// there. A block left out of occupied has no entry in the map, which the section rows must show as
// 0.
YardRow YardOf(std::string id, std::string name, std::vector<std::pair<YardBlock, int>> blocks,
               std::vector<std::pair<YardBlock, int>> occupied = {}) {
  Yard yard;
  yard.Id = std::move(id);
  yard.Name = std::move(name);
  yard.PlaceLocode = "USLAX";
  auto sizes = std::make_shared<std::vector<std::optional<YardBlockSize>>>();
  for (const auto& [block, positions] : blocks) {
    YardBlockSize size;
    size.Block = block;
    size.Positions = positions;
    sizes->push_back(size);
  }
  yard.Blocks = sizes;
  YardRow row;
  row.Yard = yard;
  row.Place = "Los Angeles";
  row.OccupiedBy = base::wire::MakeEnumMap<YardBlock, std::int32_t>(
      std::vector<std::pair<YardBlock, std::int32_t>>(occupied.begin(), occupied.end()));
  return row;
}

class YardsPageTest : public ::testing::Test {
 protected:
  std::shared_ptr<YardsPage> Page() {
    auto page = std::make_shared<YardsPage>(yards, yards);
    // The dispatcher has to be set before the requery, because RunOn drives that same dispatcher
    // until the load is done.
    page->SetDispatcher(dispatcher);
    tirsane::UiElement::Place(*page, tirsane::gfx::Rect::FromXYWH(0, 0, 1200, 760));
    EXPECT_EQ(RunOn(*dispatcher, page->RequeryAsync()), nullptr);
    return page;
  }
  static void Select(const YardsPage& page, std::size_t index) {
    const auto& list = page.View()->List();
    list->SetSelectedItem(list->Items().at(index));
  }

  std::shared_ptr<FakeYards> yards = std::make_shared<FakeYards>();
  std::shared_ptr<tirsane::FrameDispatcher> dispatcher = std::make_shared<tirsane::FrameDispatcher>();
  YardRow empty = YardOf("Y0", "Bare lot", {});
  // Positions are 20 + 12 = 32, of which 5 are taken, all in block B; the expected texts below
  // come from these numbers.
  YardRow busy = YardOf("Y1", "Carson", {{YardBlock::A, 20}, {YardBlock::B, 12}}, {{YardBlock::B, 5}});
};

TEST_F(YardsPageTest, Cells) {
  YardsPage::YardRecords records;
  EXPECT_EQ(records.Cell(empty, "blocks"), "\u2014");
  EXPECT_EQ(records.Cell(busy, "blocks"), "A \u00b7 B");
  EXPECT_EQ(records.Cell(busy, "positions"), "32");
  EXPECT_EQ(records.Cell(busy, "occupied"), "5");
  EXPECT_EQ(records.Cell(busy, "changedAt"), "\u2014");
  EXPECT_EQ(records.Status(busy), "5 of 32");
  EXPECT_EQ(records.Summary(busy), "Carson at Los Angeles. 32 positions in 2 blocks, 5 occupied.");
  EXPECT_EQ(records.Derived("positions", {tirsane::Item(busy), tirsane::Item(busy)}), "64");
  // An unknown derived key gives a dash, while an unknown cell key throws.
  EXPECT_EQ(records.Derived("else", {}), "\u2014");
  // Spaces around the term are trimmed and case is ignored; the term may match the yard name or
  // the place.
  EXPECT_TRUE(records.Matches(busy, " carS "));
  EXPECT_TRUE(records.Matches(busy, "angeles"));
  EXPECT_FALSE(records.Matches(busy, "oakland"));
  EXPECT_THROW(records.Cell(busy, "nope"), base::ArgumentOutOfRangeException);

  markup::MainViewSection blocks;
  blocks.Label = "Blocks ({n})";
  EXPECT_TRUE(records.SectionRows(empty, blocks).empty());
  const auto rows = records.SectionRows(busy, blocks);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"A", "Import loaded", "0 of 20"}));
  EXPECT_EQ(rows[1], (std::vector<std::string>{"B", "Storage", "5 of 12"}));
}

TEST_F(YardsPageTest, AnOccupiedYardIsNeverDeleted) {
  yards->rows = {busy, empty};
  auto page = Page();
  YardsPage::YardRecords records;
  EXPECT_FALSE(records.CanBulk(busy, "delete"));
  EXPECT_TRUE(records.CanBulk(busy, "clear"));
  EXPECT_TRUE(records.CanBulk(empty, "delete"));
  // Row 0 is the occupied yard, so the delete action must be stopped before a dialog opens. Row 1
  // is empty, and there the question appears.
  Select(*page, 0);
  page->View()->Frame()->ActionInvoked.Invoke("delete");
  EXPECT_EQ(page->OpenDialog(), nullptr);

  Select(*page, 1);
  page->View()->Frame()->ActionInvoked.Invoke("delete");
  ASSERT_NE(page->OpenDialog(), nullptr);
  EXPECT_EQ(page->OpenDialog()->Title(), "Delete Y0 \u00b7 Bare lot?");

  // The loaded row shows no units, yet the port may still refuse. Its answer has to show in the
  // rule note and in LastDeleteRefusal, and the task must not fault.
  yards->deleteRefusal = "3 units are in this yard. Gate them out before deleting it.";
  ASSERT_EQ(RunOn(*dispatcher, page->DeleteAsync(empty, nullptr)), nullptr);
  EXPECT_EQ(page->View()->Frame()->RuleNote()->Text(), *yards->deleteRefusal);
  EXPECT_EQ(page->LastDeleteRefusal(), yards->deleteRefusal);
}

TEST_F(YardsPageTest, BulkDeleteGoesThroughTheOneRowDelete) {
  yards->rows = {empty, YardOf("Y5", "Spare", {})};
  auto page = Page();
  // Bulk delete asks through a dialog that the test reads from the scene, so the page is made the
  // root of one here.
  tirsane::UiScene scene;
  scene.SetRoot(page);
  auto surface = tirsane::gfx::Surface::Create(1200, 760);
  scene.Render(surface->Canvas(), 0);
  std::vector<base::Task<>> work;
  auto sub = page->Working.SubscribeScoped([&](const base::Task<>& task) { work.push_back(task); });
  page->View()->BulkInvoked.Invoke("delete", page->View()->List()->Items());
  ASSERT_EQ(scene.Dialogs().size(), 1u);
  auto dialog = std::dynamic_pointer_cast<tirsane::Dialog>(scene.Dialogs()[0].Element);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->Title(), "Delete 2 yards?");
  // The last button confirms. One click must start a single task that deletes both rows in list
  // order, not one task for each row.
  dialog->Buttons().back()->Clicked.Invoke();
  ASSERT_EQ(work.size(), 1u);
  ASSERT_EQ(RunOn(*dispatcher, work[0]), nullptr);
  EXPECT_EQ(yards->deleted, (std::vector<std::string>{"Y0", "Y5"}));
}

TEST_F(YardsPageTest, TheSecondActionOpensTheBoard) {
  yards->rows = {busy};
  auto page = Page();
  std::vector<std::string> opened;
  auto sub = page->OpenRequested.SubscribeScoped([&](const std::string& id) { opened.push_back(id); });
  page->View()->Frame()->ActionInvoked.Invoke("action-1");
  // Without a selected row the action has no yard to name and raises nothing.
  EXPECT_TRUE(opened.empty());
  Select(*page, 0);
  page->View()->Frame()->ActionInvoked.Invoke("action-1");
  EXPECT_EQ(opened, std::vector<std::string>{"Y1"});
}

TEST_F(YardsPageTest, BlockCells) {
  // B with 12 gives B-01 to B-12, numbers padded to two digits. Text that is no number, zero and
  // negative counts give no run, though the block's use is still shown. A lower-case b is not
  // recognised, while the numeral 7 is accepted and printed as itself in both columns.
  struct Case {
    std::optional<std::string> block, positions;
    std::string holds, run;
  } cases[] = {
      {"B", "12", "Storage", "B-01 \u2026 B-12"},
      {"B", "x", "Storage", "\u2014"},
      {"A", "0", "Import loaded", "\u2014"},
      {"D", "-3", "Chassis and gensets", "\u2014"},
      {"", "4", "\u2014", "\u2014"},
      {std::nullopt, "4", "\u2014", "\u2014"},
      {"b", "4", "\u2014", "\u2014"},
      {"7", "2", "7", "7-01 \u2026 7-02"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.block.value_or("(none)") + " / " + c.positions.value_or("(none)"));
    EXPECT_EQ(YardEditorPage::BlockCell(c.block, c.positions, "holds"), c.holds);
    EXPECT_EQ(YardEditorPage::BlockCell(c.block, c.positions, "positionIds"), c.run);
  }
  // The positions column is typed in and not computed, so there is no cell text for it.
  EXPECT_FALSE(YardEditorPage::BlockCell("A", "1", "positions").has_value());
}

TEST_F(YardsPageTest, TheEditorRefusesABlockRowWithoutALetter) {
  yards->places = {PlaceOf("USLAX", "Los Angeles")};
  auto editor = std::make_shared<YardEditorPage>(yards, busy, yards);
  ASSERT_EQ(RunOn(*dispatcher, editor->LoadAsync()), nullptr);
  EXPECT_EQ(editor->Name()->Text(), "Carson");
  EXPECT_EQ(editor->PlacePicker()->SelectedId(), "USLAX");
  ASSERT_NE(editor->Blocks(), nullptr);
  ASSERT_EQ(editor->Blocks()->Values().size(), 2u);

  std::vector<markup::CollectionTab::Line> lines = editor->Blocks()->Values();
  // A line with a count but an empty block letter must stop the save before it reaches the port,
  // even though the two lines before it are valid.
  lines.push_back({{"block", ""}, {"positions", "4"}});
  editor->Blocks()->Show(&lines);
  ASSERT_EQ(RunOn(*dispatcher, editor->SaveAsync()), nullptr);
  EXPECT_TRUE(yards->saved.empty());
  EXPECT_EQ(editor->LastRefusal(), YardEditorPage::BlockRefusal);

  // Once the letter is valid, a count that cannot be read does not block the save: "lots" goes out
  // as 0 positions. The line keeps its place, so it is the third block sent.
  lines.back() = {{"block", "C"}, {"positions", "lots"}};
  editor->Blocks()->Show(&lines);
  bool closed = false;
  auto sub = editor->Closed.SubscribeScoped([&](bool saved) { closed = saved; });
  ASSERT_EQ(RunOn(*dispatcher, editor->SaveAsync()), nullptr);
  ASSERT_EQ(yards->saved.size(), 1u);
  const Yard& sent = yards->saved[0];
  EXPECT_EQ(sent.Id, "Y1");
  ASSERT_EQ(sent.Blocks->size(), 3u);
  EXPECT_EQ((*sent.Blocks)[2]->Block, YardBlock::C);
  EXPECT_EQ((*sent.Blocks)[2]->Positions, 0);
  EXPECT_TRUE(closed);
}

TEST_F(YardsPageTest, Pictures) {
  yards->rows = {busy, empty,
                 YardOf("Y2", "Wilmington", {{YardBlock::A, 40}, {YardBlock::C, 30}, {YardBlock::D, 8}})};
  auto page = Page();
  Select(*page, 0);
  SavePage(page, "haulvane-yards.png");
  yards->places = {PlaceOf("USLAX", "Los Angeles")};
  auto editor = std::make_shared<YardEditorPage>(yards, busy, yards);
  ASSERT_EQ(RunOn(*dispatcher, editor->LoadAsync()), nullptr);
  editor->Form()->Frame()->Tabs()->SetSelectedIndex(1);
  SavePage(editor, "haulvane-yard-editor.png");
}

}  // namespace
}  // namespace haulvane_network_test
