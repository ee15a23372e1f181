/*
 * Tests the zones page against a fake port holding three rows: a fallback, a plain zone with 1,250
 * postal codes and an override named by three lanes. A test builds the page and runs RequeryAsync
 * on the frame dispatcher so that the rows reach the grid. It then reads texts and refusals
 * through ZoneRecords, or drives the page through its frame. Tasks the page starts itself are
 * collected in the fixture, so a delete can be held open, released and run to its end. Rows are
 * found by position, so the order set up in the fixture matters.
 */
#include <gtest/gtest.h>

#include "../HaulvaneScreenFakes.h"
#include "ZoneFakes.h"
#include "application/relay/RelayException.h"
#include "base/Exceptions.h"
#include "markup/contracts/MainViewAction.h"
#include "markup/contracts/MainViewSection.h"
#include "markup/frames/MainView.h"
#include "markup/frames/MainViewFrame.h"
#include "modules/haulvane/screens/blocks/BulkDelete.h"
#include "modules/haulvane/screens/zones/ZonesPage.h"
#include "tirsane/controls/Button.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/ThemeScope.h"

namespace modules::haulvane {
namespace {

using haulvane_screens_test::RunOn;
using haulvane_zones_test::FakeZones;
using haulvane_zones_test::ZoneOf;
using haulvane_zones_test::ZoneRowOf;

// Only the name is set, because the refusal tests tell their actions apart by it.
markup::MainViewAction ZoneActionNamed(std::string name) {
  markup::MainViewAction action;
  action.Name = std::move(name);
  return action;
}

// GoogleTest makes a new fixture for each test, so the fake's counters and the collected tasks
// start afresh.
class ZonesList : public ::testing::Test {
 protected:
  ZonesList() {
    std::vector<std::string> many;
    // The codes run from 60000 to 61249, clear of both PLN codes, so a query on a code can tell
    // the two zones apart.
    for (int i = 0; i < 1250; ++i) many.push_back(std::to_string(60000 + i));
    zones->Rows = {ZoneRowOf(ZoneOf("FALLBACK", "Everything else", ZoneKind::Fallback), {}),
                   ZoneRowOf(ZoneOf("DAL", "Dallas", ZoneKind::Zone, "Dallas metro"), many),
                   ZoneRowOf(ZoneOf("PLN", "Plano north", ZoneKind::Override), {"75201", "75093"}, 3)};
    // The total is set by hand: 1,250 codes under DAL and 2 under PLN make 1,252. Changing the
    // rows means changing this figure too.
    zones->HeldCodes = 1252;
    zones->Overlapping = {"75201"};
  }
  // Passing false gives the page null for both ports, which is its state without a database. Pages
  // made in one test share the same fake and therefore its counters.
  std::shared_ptr<ZonesPage> Page(bool composed = true) {
    auto page = std::make_shared<ZonesPage>(composed ? zones : nullptr, composed ? zones : nullptr);
    page->SetDispatcher(ui);
    // Keeps the tasks the page starts on its own, such as a delete, so that a test can count them
    // and run them later.
    page->Working.Subscribe([this](base::Task<> task) { work.push_back(task); });
    tirsane::UiElement::Place(*page, tirsane::gfx::Rect::FromXYWH(0, 0, 1280, 820));
    return page;
  }
  // The bounds check in at() makes a load that brought too few rows fail here instead of reading
  // past the end.
  static tirsane::Item RowAt(const ZonesPage& page, std::size_t i) {
    return page.View()->List()->Items().at(i);
  }

  tirsane::testing::ThemeScope theme;
  std::shared_ptr<tirsane::FrameDispatcher> ui = std::make_shared<tirsane::FrameDispatcher>();
  std::shared_ptr<FakeZones> zones = std::make_shared<FakeZones>();
  std::vector<base::Task<>> work;
};

TEST_F(ZonesList, CellsSummariesAndRefusalsReadTheZone) {
  auto page = Page();
  ASSERT_EQ(RunOn(*ui, page->RequeryAsync()), nullptr);
  const auto& records = page->View()->Contract();
  (void)records;
  // These records work on a copy of the listing the page has loaded, which is where the derived
  // figures below come from.
  ZonesPage::ZoneRecords rows(std::make_shared<ZonesPage::Shown>(ZonesPage::Shown{page->Listing()}));
  const auto fallback = RowAt(*page, 0), dallas = RowAt(*page, 1), plano = RowAt(*page, 2);

  // Cells are finished display text: 1250 codes become "1,250", and a value the zone lacks becomes
  // a dash, as in the linked cell of PLN.
  struct Cell {
    const tirsane::Item* Row;
    const char* Key;
    const char* Text;
  } cells[] = {{&fallback, "n", "∅"},
               {&fallback, "codes", "∅"},
               {&fallback, "spans", "everything unzoned"},
               {&fallback, "kind", "fallback"},
               {&dallas, "codes", "1,250"},
               {&dallas, "spans", "—"},
               {&dallas, "basis", "Dallas metro"},
               {&plano, "basis", "—"},
               {&plano, "kind", "override"},
               {&plano, "since", "2026-03-02"},
               {&plano, "linked", "—"},
               {&plano, "lanes", "3"}};
  for (const Cell& c : cells) EXPECT_EQ(rows.Cell(*c.Row, c.Key), c.Text) << c.Key;
  // An unknown column throws instead of giving the dash, which stands for an absent value.
  EXPECT_THROW(rows.Cell(dallas, "colour"), base::ArgumentOutOfRangeException);
  EXPECT_THROW(rows.Cell(tirsane::Item(), "id"), base::ArgumentNullException);

  EXPECT_EQ(rows.Summary(fallback), ZonesPage::ZoneRecords::FallbackSummary);
  // The basis is added only where the zone has one, so the summary of DAL ends with it and that of
  // PLN stops after the lanes.
  EXPECT_EQ(rows.Summary(dallas), "1,250 postal codes. 0 lanes name it. Dallas metro.");
  EXPECT_EQ(rows.Summary(plano), "2 postal codes. 3 lanes name it.");
  EXPECT_EQ(rows.Status(fallback), "fallback");
  // These figures describe the whole listing, not a row. An unknown name gives a dash here, where
  // Cell would throw.
  EXPECT_EQ(rows.Derived("heldCodes", {}), "1,252");
  EXPECT_EQ(rows.Derived("overlapping", {}), "1");
  EXPECT_EQ(rows.Derived("other", {}), "—");

  // A refusal is the text to show, and no value means the action may go ahead. PLN is held back by
  // its 3 lanes, while DAL has none and passes.
  EXPECT_EQ(rows.Refusal(fallback, ZoneActionNamed("delete")),
            "The fallback is the system’s floor. It is never edited or deleted.");
  EXPECT_EQ(rows.Refusal(plano, ZoneActionNamed("delete")),
            "3 lanes and 0 rates name this zone. Repoint them before deleting it.");
  EXPECT_FALSE(rows.Refusal(dallas, ZoneActionNamed("delete")));
  EXPECT_FALSE(rows.Refusal(fallback, ZoneActionNamed("edit")));
  // This refusal follows from the action, as DAL gets it although it may be deleted.
  EXPECT_EQ(rows.Refusal(dallas, ZoneActionNamed("action-1")), ZonesPage::ZoneRecords::RatesElsewhere);
  EXPECT_FALSE(rows.CanBulk(fallback, "delete"));
  EXPECT_FALSE(rows.CanBulk(plano, "delete"));
  EXPECT_TRUE(rows.CanBulk(dallas, "delete"));

  markup::MainViewSection codes;
  // The label says 12 while PLN holds 2 codes: the number in the label does not decide how many
  // rows come back.
  codes.Label = "Postal codes (12)";
  const auto listed = rows.SectionRows(plano, codes);
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0], (std::vector<std::string>{"75201", "—", "2026-04-01"}));
  codes.Label = "Codes";
  EXPECT_TRUE(rows.SectionRows(plano, codes).empty());
  markup::MainViewPair kind;
  kind.Label = "Kind";
  EXPECT_EQ(rows.Pair(plano, kind), "override");
  kind.Label = "Counties";
  EXPECT_EQ(rows.Pair(plano, kind), "—");
}

TEST_F(ZonesList, QueriesMatchNamesAndTheStartOfPostalCodes) {
  auto page = Page();
  ASSERT_EQ(RunOn(*ui, page->RequeryAsync()), nullptr);
  // An empty listing is enough, since Matches is handed the row it has to judge.
  ZonesPage::ZoneRecords rows(std::make_shared<ZonesPage::Shown>());
  const auto plano = RowAt(*page, 2), dallas = RowAt(*page, 1);
  // A postal code matches only from its first digit: 752 finds 75201, but 201, which stands at its
  // end, finds neither zone. Case and surrounding spaces are ignored for names.
  struct Case {
    const char* Query;
    bool Plano;
    bool Dallas;
  } cases[] = {{"752", true, false}, {"201", false, false}, {"  dal ", false, true},
               {"", true, true},     {"pln", true, false},  {"75093", true, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(rows.Matches(plano, c.Query), c.Plano) << c.Query;
    EXPECT_EQ(rows.Matches(dallas, c.Query), c.Dallas) << c.Query;
  }
}

TEST_F(ZonesList, DeleteSendsAtOnceOneAtATimeAndARefusalKeepsTheRow) {
  auto page = Page();
  ASSERT_EQ(RunOn(*ui, page->RequeryAsync()), nullptr);
  page->View()->List()->SetSelectedItem(RowAt(*page, 1));
  // A held delete stays in flight, so the second press meets one that has not finished.
  zones->HoldDeletes = true;
  page->View()->Frame()->ActionInvoked.Invoke("delete");
  page->View()->Frame()->ActionInvoked.Invoke("delete");
  EXPECT_EQ(page->OpenDialog(), nullptr);
  // Two presses give one task and one call to the port. The second press is dropped, not queued
  // for later.
  ASSERT_EQ(work.size(), 1u);
  EXPECT_EQ(zones->Deletes, 1);
  // The delete must be released before its task is run, or the task could not finish.
  zones->HeldDeletes[0]->SetResult();
  ASSERT_EQ(RunOn(*ui, work[0]), nullptr);
  // One load came from the test and the second from the finished delete.
  EXPECT_EQ(zones->Lists, 2);

  zones->HoldDeletes = false;
  zones->DeleteRefusal = "Rates still price this zone.";
  // The list has been loaded again, so the selection is made anew from its current items.
  page->View()->List()->SetSelectedItem(RowAt(*page, 1));
  page->View()->Frame()->ActionInvoked.Invoke("delete");
  ASSERT_EQ(work.size(), 2u);
  ASSERT_EQ(RunOn(*ui, work[1]), nullptr);
  EXPECT_EQ(page->LastDeleteRefusal(), "Rates still price this zone.");
  EXPECT_EQ(page->View()->Frame()->RuleNote()->Text(), "Rates still price this zone.");
  // A refused delete does not reload the list: the count stays at 2 and the row remains.
  EXPECT_EQ(zones->Lists, 2);
  EXPECT_EQ(page->View()->List()->Items().size(), 3u);
}

TEST_F(ZonesList, EmptyStatesAndTheFiguresOfAnUnreachableLoad) {
  auto portless = Page(false);
  EXPECT_EQ(portless->View()->List()->EmptyMessage(),
            "No database is connected, so there are no zones to list.");
  EXPECT_FALSE(portless->View()->Frame()->PrimaryButton()->IsEnabled());
  auto page = Page();
  EXPECT_EQ(page->View()->List()->EmptyMessage(), "No zone yet.");
  ASSERT_EQ(RunOn(*ui, page->RequeryAsync()), nullptr);
  EXPECT_EQ(page->Listing().HeldCodes, 1252);
  EXPECT_THROW(page->Show(nullptr), base::ArgumentNullException);

  struct Unreachable : FakeZones {
    base::Task<std::optional<ZoneListing>> ListAsync(base::CancellationToken) override {
      throw application::RelayUnreachableException({"unreachable", "The install did not answer.", {}, {}});
      // This line is not reached, but co_return makes the function a coroutine, so the exception
      // ends up in the task instead of leaving the call.
      co_return std::nullopt;
    }
  };
  auto down = std::make_shared<Unreachable>();
  auto failing = std::make_shared<ZonesPage>(down, down);
  failing->SetDispatcher(ui);
  // The page absorbs the failure: the requery itself succeeds, the relay's message becomes the
  // empty text and the held codes read 0.
  ASSERT_EQ(RunOn(*ui, failing->RequeryAsync()), nullptr);
  EXPECT_EQ(failing->View()->List()->EmptyMessage(), "The install did not answer.");
  EXPECT_EQ(failing->Listing().HeldCodes, 0);
}

TEST_F(ZonesList, DrawsTheList) {
  auto page = Page();
  ASSERT_EQ(RunOn(*ui, page->RequeryAsync()), nullptr);
  page->View()->List()->SetSelectedItem(RowAt(*page, 2));
  tirsane::UiScene scene;
  haulvane_screens_test::RenderOn(scene, page, 1280, 820, "haulvane-zones.png");
}

}  // namespace
}  // namespace modules::haulvane
