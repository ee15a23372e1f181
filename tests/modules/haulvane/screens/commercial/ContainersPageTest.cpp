/*
 * Tests the containers page on two levels: its record source alone, for cells, totals, search and
 * refusals, and the whole page over the fake ports, for loading, notices and actions. AContainer
 * builds a complete row that tests then alter, and the fixture's Page wires a page to the
 * dispatcher and gathers the events it raises. Page tests script the list, run a requery to its
 * end, select a row and then read the blade. A requery puts in new rows, so they select again
 * after each one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "markup/contracts/MainViewContract.h"
#include "markup/frames/MainView.h"
#include "markup/frames/MainViewFrame.h"
#include "modules/haulvane/screens/commercial/CommercialFakes.h"
#include "modules/haulvane/screens/commercial/CommercialPageShots.h"
#include "modules/haulvane/screens/commercial/ContainersPage.h"
#include "tirsane/controls/Button.h"
#include "tirsane/data/DataGrid.h"

namespace haulvane_commercial_test {
namespace {

using ContainerSource = ContainersPage::ContainerRecords;

// The last free day is fixed at 14 March 2025 and lfdDays is given separately, so the two need not
// agree: a test sets the count it wants without depending on today's date.
ContainerRow AContainer(std::string number, std::optional<std::int32_t> lfdDays, const char* perDiem = "85") {
  ContainerRow row;
  row.Container = Container{};
  row.Container->Num = std::move(number);
  row.Container->Size = "40HC";
  row.Container->Mbl = "MAEU778812";
  // Set together with Line below. An id whose Line is missing reads differently from an empty id,
  // and the search test uses both.
  row.Container->SteamshipLineOrganizationId = "ORG-L1";
  row.Container->CustomerOrganizationId = "ORG-1";
  row.Container->LastFreeDay = base::DateOnly(2025, 3, 14);
  row.Container->PerDiem = base::Decimal::Parse(perDiem);
  row.Container->Status = ContainerStatus::Available;
  row.Line = OrganizationSummary{};
  row.Line->Name = "Line One";
  row.Customer = OrganizationSummary{};
  row.Customer->Name = "Acme Imports";
  row.LfdDays = lfdDays;
  return row;
}

class ContainersPageTest : public ::testing::Test {
 protected:
  // The same fake serves as query and command port; without ports both are null. Each page made
  // here reports into the same vectors, so a test with two pages sees their events together.
  std::shared_ptr<ContainersPage> Page(bool withPorts = true) {
    auto page = withPorts ? std::make_shared<ContainersPage>(containers, containers)
                          : std::make_shared<ContainersPage>(nullptr, nullptr);
    page->SetDispatcher(dispatcher);
    // A scoped subscription lasts as long as its object, so each is stored; dropped here, the
    // page's events would reach nobody.
    subscriptions.push_back(
        page->Working.SubscribeScoped([this](const base::Task<>& t) { tasks.push_back(t); }));
    // An absent container is the request for a new one and is recorded as "new".
    subscriptions.push_back(page->EditorRequested.SubscribeScoped(
        [this](const std::optional<Container>& c) { editors.push_back(c ? c->Num.value_or("") : "new"); }));
    subscriptions.push_back(page->AppointmentRequested.SubscribeScoped(
        [this](const std::string& n) { appointments.push_back(n); }));
    return page;
  }
  std::exception_ptr Run(const base::Task<>& task) { return RunOn(*dispatcher, task); }
  // Needs at least one loaded row, as the first item is taken unchecked.
  void SelectFirst(ContainersPage& page) {
    page.View()->List()->SetSelectedItem(page.View()->List()->Items()[0]);
  }

  std::shared_ptr<tirsane::FrameDispatcher> dispatcher = std::make_shared<tirsane::FrameDispatcher>();
  std::shared_ptr<FakeContainers> containers = std::make_shared<FakeContainers>();
  std::vector<base::Task<>> tasks;
  std::vector<std::string> editors, appointments;
  // Declared last so that it is destroyed first, before the vectors its handlers write to.
  std::vector<base::EventSubscription> subscriptions;
};

TEST_F(ContainersPageTest, TheLastFreeDayCountsExposureAndWarns) {
  ContainerSource records;
  const ContainerSource::Rows rows = {
      tirsane::Item(AContainer("A", -2, "85")), tirsane::Item(AContainer("B", 0, "60")),
      tirsane::Item(AContainer("C", 3, "50")), tirsane::Item(AContainer("D", std::nullopt, "40"))};
  // Minus two and zero count as at or past the day; three and the missing count do not.
  EXPECT_EQ(records.Derived("atOrPastLfd", rows), "2");
  // Exposure takes only rows already past the day, so the 60 of the row due today is left out. It
  // is a daily rate: the 85 is not multiplied by the two days.
  EXPECT_EQ(records.Derived("exposure", rows), "85.00");
  EXPECT_EQ(ContainerSource::CellOf(AContainer("B", 0), "lfdCell"), "14 Mar \u00B7 today");
  ContainerRow none = AContainer("D", std::nullopt);
  // AContainer fills in the date even when the day count is missing, so it has to be cleared to
  // get the dash.
  none.Container->LastFreeDay.reset();
  EXPECT_EQ(ContainerSource::CellOf(none, "lfd"), "\u2014");
  EXPECT_EQ(ContainerSource::CellOf(none, "lfdCell"), "\u2014");

  containers->list.Set({AContainer("ABCU1234567", -1, "85")});
  auto page = Page();
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  SelectFirst(*page);
  EXPECT_EQ(NoticeReading(*page->View()->Frame()).title, "Past its last free day");
  EXPECT_EQ(NoticeReading(*page->View()->Frame()).text, "Per diem is running at 85.00 a day.");
  // Zero is the last free day itself, so the notice has to close again after the earlier row
  // opened it.
  containers->list.Set({AContainer("ABCU1234567", 0, "85")});
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  SelectFirst(*page);
  EXPECT_EQ(NoticeReading(*page->View()->Frame()).title, "");
}

TEST_F(ContainersPageTest, SearchReadsANumberAsTheInstallKeysIt) {
  ContainerSource records;
  // The ends are trimmed and the inner space is dropped for the number, so the search becomes
  // ABCU123, which starts ABCU1234567.
  EXPECT_TRUE(records.Matches(tirsane::Item(AContainer("ABCU1234567", 1)), " abcu 123 "));
  ContainerRow other = AContainer("MSCU7654321", 1);
  // This number does not match, but the name contains the search with its space kept, so both
  // readings of the text must be tried.
  other.Customer->Name = "ABCU 123 Holdings";
  EXPECT_TRUE(records.Matches(tirsane::Item(other), " abcu 123 "));
  EXPECT_FALSE(records.Matches(tirsane::Item(AContainer("MSCU7654321", 1)), "abcu 123"));
  // A search of blanks filters nothing out.
  EXPECT_TRUE(records.Matches(tirsane::Item(AContainer("MSCU7654321", 1)), "  "));
  ContainerRow lineless = AContainer("X", 1);
  // The id is still set, so the line is known but not found. Emptying the id below means there is
  // no line at all.
  lineless.Line.reset();
  EXPECT_EQ(ContainerSource::CellOf(lineless, "ssl"), "not in Accounting");
  lineless.Container->SteamshipLineOrganizationId = "";
  EXPECT_EQ(ContainerSource::CellOf(lineless, "ssl"), "\u2014");
  EXPECT_EQ(records.Summary(tirsane::Item(AContainer("X", 1))),
            "40HC Line One equipment on MAEU778812, consigned to Acme Imports.");
}

TEST_F(ContainersPageTest, AHeldContainerAsksForNoAppointment) {
  ContainerRow held = AContainer("HLDU1000001", 2);
  held.Container->Status = ContainerStatus::Held;
  containers->list.Set({held});
  auto page = Page();
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  SelectFirst(*page);
  // Raised on the frame directly, without a button, so the page's own handler has to hold the
  // request back.
  page->View()->Frame()->ActionInvoked.Invoke("action-1");
  EXPECT_TRUE(appointments.empty());
  // The same steps with an available container do ask, which shows that the empty list above comes
  // from the hold and not from a missing subscription.
  containers->list.Set({AContainer("OKAY1000002", 2)});
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  SelectFirst(*page);
  page->View()->Frame()->ActionInvoked.Invoke("action-1");
  EXPECT_EQ(appointments, std::vector<std::string>{"OKAY1000002"});

  ContainerSource records;
  // Taken from the loaded document, so the refusals are judged with the actions as shipped.
  markup::MainViewAction book, remove;
  for (const auto& action : page->View()->Contract().Blade().Actions) {
    if (action.Name == "action-1") book = action;
    if (action.Name == "delete") remove = action;
  }
  EXPECT_EQ(records.Refusal(tirsane::Item(held), book),
            "The container is held. A terminal appointment waits until it is released.");
  ContainerRow ordered = AContainer("ORDU1", 1);
  ordered.Orders = ListOf<Order>({Order{}});
  EXPECT_EQ(records.Refusal(tirsane::Item(ordered), remove),
            "The container is on an open order. It cannot be deleted while that order is open.");
  // The order is still on the row; the returned status alone lifts the refusal.
  ordered.Container->Status = ContainerStatus::Returned;
  EXPECT_EQ(records.Refusal(tirsane::Item(ordered), remove), std::nullopt);
}

TEST_F(ContainersPageTest, ALoadProblemLeavesCreatingAlone) {
  // The failed read still ends the requery without a fault: the message goes to the empty list,
  // and creating stays possible.
  containers->list.failure = Unreachable("The install is down.");
  auto page = Page();
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  EXPECT_EQ(page->View()->List()->EmptyMessage(), "The install is down.");
  EXPECT_EQ(NoticeReading(*page->View()->Frame()).title, "Accounting not composed");
  EXPECT_TRUE(page->View()->Frame()->PrimaryButton()->IsEnabled());
  page->View()->Frame()->PrimaryInvoked.Invoke();
  EXPECT_EQ(editors, std::vector<std::string>{"new"});

  // Without ports there is nothing to create with, so the button is disabled and raising its event
  // does nothing. The editor count stays at 1, the entry left by the first page.
  auto bare = Page(false);
  EXPECT_FALSE(bare->View()->Frame()->PrimaryButton()->IsEnabled());
  bare->View()->Frame()->PrimaryInvoked.Invoke();
  EXPECT_EQ(editors.size(), 1u);
}

TEST_F(ContainersPageTest, OnlyTheLatestStartedLoadShows) {
  // Holds both loads open so that the test chooses the order in which they finish.
  containers->list.held = true;
  auto page = Page();
  auto older = page->RequeryAsync();
  auto newer = page->RequeryAsync();
  // The second load is answered first and the first one afterwards, so a page that showed whatever
  // arrived last would end on OLDU0000001.
  containers->list.pending[1].SetResult(ListOf<ContainerRow>({AContainer("NEWU0000001", 1)}));
  containers->list.pending[0].SetResult(ListOf<ContainerRow>({AContainer("OLDU0000001", 1)}));
  // The overtaken load must also end, and without a fault, even though its rows are dropped.
  ASSERT_EQ(Run(older), nullptr);
  ASSERT_EQ(Run(newer), nullptr);
  ASSERT_EQ(page->View()->Source().size(), 1u);
  EXPECT_EQ(page->View()->Source()[0].As<ContainerRow>()->Container->Num, "NEWU0000001");
}

// Draws a picture for a person to look at. Nothing compares the image, so only the load is checked
// here.
TEST_F(ContainersPageTest, DrawsTheContainers) {
  std::vector<ContainerRow> rows;
  const char* numbers[] = {"ABCU1234567", "MSCU7654321", "TGHU4455667", "CMAU9988776",
                           "HLXU3322110", "OOLU5566778", "EGHU1122334"};
  for (int i = 0; i < 7; ++i) {
    // Day counts run from 2 down to -4 and the dates from 16 to 10 March, so they agree: the third
    // row has 0 days on 14 March.
    ContainerRow row = AContainer(numbers[i], 2 - i, i % 2 ? "85" : "120");
    row.Container->LastFreeDay = base::DateOnly(2025, 3, 16 - i);
    // Cycles through five status values, with the sixth row starting over at the first.
    row.Container->Status = static_cast<ContainerStatus>(i % 5);
    rows.push_back(row);
  }
  containers->list.Set(rows);
  auto page = Page();
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  // The fifth row is two days past its last free day, so the picture includes the blade with its
  // notice open.
  page->View()->List()->SetSelectedItem(page->View()->List()->Items()[4]);
  CommercialPageShots::Save(page, "haulvane-containers.png");
}

}  // namespace
}  // namespace haulvane_commercial_test
