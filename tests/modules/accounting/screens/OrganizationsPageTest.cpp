/*
 * Drives the organizations list page together with the detail blade beside it, using one fake
 * store and a fake host. A requery loads the roster into the list, selecting an item fills the
 * blade, and the blade's actions lead to archiving, a notice or a request for the editor. Work
 * started by an action is collected as tasks and run on the frame dispatcher. Tests set the fake's
 * roster before the requery, since the list shows what that load returned.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "markup/frames/BladeSummary.h"
#include "markup/frames/MainViewFrame.h"
#include "modules/accounting/screens/AccountingScreenFakes.h"
#include "modules/accounting/screens/BladeReading.h"
#include "modules/accounting/screens/parties/OrganizationsPage.h"
#include "tirsane/controls/SearchBox.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/DataGridColumn.h"
#include "tirsane/data/FilterStrip.h"
#include "tirsane/data/FootStrip.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiScene.h"

namespace accounting_screens_test {
namespace {

using tirsane::gfx::Rect;
using Facts = std::vector<std::pair<std::string, std::string>>;

class OrganizationsPageTest : public ::testing::Test {
 protected:
  std::shared_ptr<OrganizationsPage> Page() {
    // The same fake serves as both of the first two arguments, so one object records all the store
    // calls the page makes.
    auto page = std::make_shared<OrganizationsPage>(organizations, organizations, host);
    page->SetDispatcher(dispatcher);
    tirsane::UiElement::Place(*page, Rect::FromXYWH(0, 0, 1200, 760));
    work.push_back(
        page->Working.SubscribeScoped([this](const base::Task<>& task) { tasks.push_back(task); }));
    return page;
  }
  // Returns the exception the task ended with, or null on success, so callers compare the result
  // with nullptr.
  std::exception_ptr Run(const base::Task<>& task) { return RunOn(*dispatcher, task); }
  // Selects through the list, as a user would. A name that is not listed leaves the selection
  // unchanged without failing, and with duplicate names the last match wins.
  void Select(OrganizationsPage& page, const std::string& name) {
    for (const auto& item : page.List()->Items())
      if (item.As<Organization>()->Name == name) page.List()->SetSelectedItem(item);
  }
  // Asks each column for its text without rendering the grid. A column that returns no value reads
  // as an empty string, so a test cannot tell the two apart.
  std::vector<std::string> Cells(const OrganizationsPage& page, const Organization& organization) {
    std::vector<std::string> cells;
    const tirsane::Item item(organization);
    for (const auto& column : page.List()->Columns())
      cells.push_back(column->ValueSelector(item).value_or(""));
    return cells;
  }

  std::shared_ptr<tirsane::FrameDispatcher> dispatcher = std::make_shared<tirsane::FrameDispatcher>();
  std::shared_ptr<FakeOrganizations> organizations = std::make_shared<FakeOrganizations>();
  std::shared_ptr<FakeHost> host = std::make_shared<FakeHost>();
  std::vector<base::Task<>> tasks;
  std::vector<base::EventSubscription> work;
};

TEST_F(OrganizationsPageTest, CellsShowEnabledRolesTheirMoneyAndTheFirstTerms) {
  auto page = Page();
  const Organization both = Org("O-1", "Acme",
                                {Role(PartyRoleKind::Customer, true, "Net 30", "1200.5"),
                                 Role(PartyRoleKind::Vendor, false, "Net 15", "-50")});
  // The vendor role is disabled, so it is missing from the roles cell and its -50 shows as a dash.
  // The terms come from the first role.
  EXPECT_EQ(Cells(*page, both),
            (std::vector<std::string>{"Acme", "Customer", "1,200.50", "\u2014", "Net 30", "Active"}));
  const Organization none = Org("O-2", "Birch", {}, PartyStatus::Inactive);
  EXPECT_EQ(Cells(*page, none),
            (std::vector<std::string>{"Birch", "\u2014", "\u2014", "\u2014", "\u2014", "Inactive"}));
  const Organization disabled = Org("O-3", "Cedar", {Role(PartyRoleKind::Vendor, false, std::nullopt)});
  // Having only disabled roles differs from having none: the roles cell is empty here, while an
  // organization without roles shows a dash.
  EXPECT_EQ(Cells(*page, disabled)[1], "");
  EXPECT_EQ(Cells(*page, disabled)[4], "\u2014");
}

TEST_F(OrganizationsPageTest, TheBladeReadsTheListedRecord) {
  organizations->roster = {Org("O-1", "Acme",
                               {Role(PartyRoleKind::Customer, true, "Net 30", "0"),
                                Role(PartyRoleKind::Vendor, true, "Net 15", "0")}),
                           Org("O-2", "Birch")};
  auto page = Page();
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  EXPECT_EQ(page->CountText(), "2 organizations");
  // Roles are counted, not records split up: Acme counts as both a customer and a vendor, and
  // Birch as neither.
  EXPECT_EQ(page->Foot()->Text(), "2 organizations \u00B7 1 customer \u00B7 1 vendor");
  Select(*page, "Acme");
  // Read only after the selection is made, and a new reading is taken for the next one, because
  // the blade's content changes with it.
  BladeReading acme(*page->Frame());
  EXPECT_EQ(acme.title, "Acme");
  EXPECT_EQ(acme.badge, "Active");
  EXPECT_EQ(acme.facts, (Facts{{"Status", "Active"},
                               {"Customer", "Active \u00B7 Net 30"},
                               {"Customer balance", "0.00"},
                               {"Vendor", "Active \u00B7 Net 15"},
                               {"Vendor balance", "0.00"}}));
  Select(*page, "Birch");
  BladeReading birch(*page->Frame());
  // Without roles a single line stands in for the terms and balance lines.
  EXPECT_EQ(birch.facts, (Facts{{"Status", "Active"}, {"Roles", "none yet"}}));
  EXPECT_EQ(page->Frame()->Summary()->Text(), "no roles yet");
  // The blade is filled from the record already in the list, so selecting must not fetch anything
  // by id.
  EXPECT_TRUE(organizations->idCalls.empty());
}

TEST_F(OrganizationsPageTest, TheThirdSegmentAsksForInactiveAndSaysSoWhenEmpty) {
  auto page = Page();
  page->Filters()->Segments()->SetSelectedIndex(2);
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  // The segment's index reaches the store as the status filter of the latest roster call.
  EXPECT_EQ(static_cast<int>(organizations->rosterCalls.back().second), 2);
  EXPECT_EQ(page->List()->EmptyMessage(), "No inactive organizations.");
  page->Filters()->Segments()->SetSelectedIndex(1);
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  EXPECT_EQ(page->List()->EmptyMessage(), "No active organizations.");
}

TEST_F(OrganizationsPageTest, TheSelectionFollowsTheNameNotTheId) {
  organizations->roster = {Org("O-1", "Acme"), Org("O-2", "Birch")};
  auto page = Page();
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  Select(*page, "Birch");
  // Birch returns with another id and another position, so only a match by name can keep it
  // selected.
  organizations->roster = {Org("O-9", "Birch"), Org("O-1", "Acme")};
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  ASSERT_TRUE(page->Selected());
  EXPECT_EQ(*page->Selected()->Id, "O-9");
  // The reverse case: the id O-9 stays but the name changes, and the selection is dropped.
  organizations->roster = {Org("O-9", "Birch Ports"), Org("O-1", "Acme")};
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  EXPECT_FALSE(page->Selected());
}

TEST_F(OrganizationsPageTest, ArchiveFollowsTheRuleAndReportsTheStoresAnswer) {
  organizations->roster = {Org("O-1", "Acme", {Role(PartyRoleKind::Customer, true, "Net 30", "1200")}),
                           Org("O-2", "Birch")};
  auto page = Page();
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  Select(*page, "Acme");
  // A value here means archiving is barred, and its text is also shown on the disabled action.
  const auto rule = page->ArchiveRule();
  ASSERT_TRUE(rule);
  EXPECT_EQ(BladeReading(*page->Frame()).actions[1],
            (BladeReading::Action{"archive", "Archive", false, *rule}));
  // Invoked past the disabled action, to show that the page applies the rule itself and never
  // reaches the store.
  page->Frame()->ActionInvoked.Invoke("archive");
  EXPECT_TRUE(organizations->archived.empty());

  Select(*page, "Birch");
  organizations->archiveRefusal = "Birch has open bills.";
  page->Frame()->ActionInvoked.Invoke("archive");
  // Cleared before any task has run, so the first archive must already have taken its refusal when
  // it was invoked.
  organizations->archiveRefusal.reset();
  organizations->held = true;
  page->Frame()->ActionInvoked.Invoke("archive");
  // An empty answer from the store means the archive went through; a text would be the reason for
  // refusing it.
  organizations->heldArchives.front().SetResult(std::nullopt);
  for (const auto& task : tasks) ASSERT_EQ(Run(task), nullptr);
  EXPECT_TRUE(host->questions.empty());
  ASSERT_EQ(host->notices.size(), 2u);
  EXPECT_EQ(host->notices[0].Text, "Birch has open bills.");
  EXPECT_EQ(host->notices[0].Severity, 2);
  EXPECT_EQ(host->notices[1].Text, "Birch archived.");
  EXPECT_EQ(host->notices[1].Severity, 1);
  // The archive finishes later, on the dispatcher, and its notice must still be raised on the
  // thread that runs the dispatcher, here the test's own.
  EXPECT_EQ(host->notices[1].Thread, std::this_thread::get_id());

  page->Frame()->ActionInvoked.Invoke("merge");
  EXPECT_EQ(host->notices.back().Text, "Merge posts a trail on both records \u2014 not drawn yet.");
  EXPECT_EQ(host->notices.back().Severity, 0);
}

TEST_F(OrganizationsPageTest, NewAndEditOpenTheEditor) {
  organizations->roster = {Org("O-1", "Acme")};
  auto page = Page();
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  std::vector<std::pair<std::string, bool>> opened;
  auto s = page->EditorRequested.SubscribeScoped(
      [&](const Organization& o, bool isNew) { opened.emplace_back(o.Id.value_or("<none>"), isNew); });
  page->Frame()->PrimaryInvoked.Invoke();
  Select(*page, "Acme");
  page->Frame()->ActionInvoked.Invoke("edit");
  EXPECT_EQ(opened, (std::vector<std::pair<std::string, bool>>{{"", true}, {"O-1", false}}));
}

TEST_F(OrganizationsPageTest, DrawsTenOrganizationsWithOneOfBothRolesSelected) {
  const char* names[] = {"Acme Freight",   "Birch Ports",   "Cedar Lines", "Delta Haul",   "Elm Storage",
                         "Fjord Shipping", "Granite Yards", "Harbor Fuel", "Iris Customs", "Juniper Tires"};
  for (int i = 0; i < 10; ++i) {
    std::vector<PartyRole> roles;
    // Indexes 2, 5 and 8 are not customers and odd ones are not vendors. Acme Freight at 0
    // therefore has both roles, while Juniper Tires at 9 is a customer only and Fjord Shipping at
    // 5 has no role.
    if (i % 3 != 2) roles.push_back(Role(PartyRoleKind::Customer, true, "Net 30", i % 2 ? "1840.25" : "0"));
    if (i % 2 == 0) roles.push_back(Role(PartyRoleKind::Vendor, true, "Net 15", "312.10"));
    organizations->roster.push_back(Org("O-" + std::to_string(i + 1), names[i], roles,
                                        i == 7 ? PartyStatus::Inactive : PartyStatus::Active));
  }
  auto page = Page();
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  Select(*page, "Acme Freight");
  tirsane::UiScene scene;
  scene.SetRoot(page);
  tirsane::UiElement::Place(*page, Rect::FromXYWH(0, 0, 1224, 820));
  auto surface = tirsane::gfx::Surface::Create(1224, 820);
  // Each nesting level of the form measures from the level below's last frame: a few frames settle it.
  for (float elapsed : {0.5f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f}) scene.Render(surface->Canvas(), elapsed);
  surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/accounting-organizations.png");
  // One status line plus two lines, terms and balance, for each of the two roles: 1 + 2 * 2 = 5.
  EXPECT_EQ(BladeReading(*page->Frame()).facts.size(), 5u);
}

}  // namespace
}  // namespace accounting_screens_test
