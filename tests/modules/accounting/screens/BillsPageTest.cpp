/*
 * Drives the bills page through fake ports: a test fills the roster, runs a requery, selects or
 * ticks rows, raises the frame's events and reads back the blade, the foot, the notices and the
 * recorded calls. Work the page starts by itself is announced through Working and gathered in
 * `tasks`, which Settle then drains; a requery the test starts is waited for with RunOn. An empty
 * `tasks` is therefore the sign that the page ignored an event.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "markup/frames/MainViewFrame.h"
#include "modules/accounting/screens/BladeReading.h"
#include "modules/accounting/screens/BookFakes.h"
#include "modules/accounting/screens/documents/BillsPage.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/FilterStrip.h"
#include "tirsane/data/FootStrip.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiScene.h"

namespace accounting_screens_test {
namespace {

using tirsane::gfx::Rect;
using Action = BladeReading::Action;

// The due date is fixed two days after the date the page is given. The vendor's id and name
// differ, so a test can tell which of them is shown.
BillSummary Bill(std::string number, BillStatus status, bool document, const char* amount = "100.00",
                 BillKind kind = BillKind::Invoice) {
  return BillSummary{.Number = std::move(number),
                     .Vendor = "ORG-7",
                     .Due = base::DateOnly(2025, 3, 20),
                     .Amount = Money(amount),
                     .Status = status,
                     .Kind = kind,
                     .HasDocument = document,
                     .VendorName = "Harbour Fuel"};
}

class BillsPageTest : public ::testing::Test {
 protected:
  // One FakeBills serves as both of the page's bill ports, so queries and commands are recorded in
  // the same object. The date passed in stands for today, which keeps wording such as "in 2 days"
  // the same on whatever day the test runs.
  std::shared_ptr<BillsPage> Page() {
    auto page = std::make_shared<BillsPage>(bills, bills, host, base::DateOnly(2025, 3, 18));
    page->SetDispatcher(dispatcher);
    tirsane::UiElement::Place(*page, Rect::FromXYWH(0, 0, 1200, 760));
    // The subscription is kept in the fixture so that it lasts as long as the test; its handler
    // stores a copy of each task the page announces.
    work.push_back(
        page->Working.SubscribeScoped([this](const base::Task<>& task) { tasks.push_back(task); }));
    return page;
  }
  // If no row has this number, the selection stays as it was and no failure is raised.
  void Select(BillsPage& page, const std::string& number) {
    for (const auto& item : page.List()->Items())
      if (item.As<BillSummary>()->Number == number) page.List()->SetSelectedItem(item);
  }
  void Settle() { SettleAll(*dispatcher, tasks); }

  std::shared_ptr<tirsane::FrameDispatcher> dispatcher = std::make_shared<tirsane::FrameDispatcher>();
  std::shared_ptr<FakeBills> bills = std::make_shared<FakeBills>();
  std::shared_ptr<FakeHost> host = std::make_shared<FakeHost>();
  std::vector<base::Task<>> tasks;
  // Declared after `tasks`, so it is destroyed first: the handlers that write to `tasks` are gone
  // before the vector is.
  std::vector<base::EventSubscription> work;
};

TEST_F(BillsPageTest, TheBladeOffersWhatEachBillAllows) {
  bills->roster = {Bill("B-1", BillStatus::ToApprove, false), Bill("B-2", BillStatus::Paid, true),
                   Bill("B-3", BillStatus::ToApprove, true), Bill("B-4", BillStatus::Approved, true)};
  auto page = Page();
  ASSERT_EQ(RunOn(*dispatcher, page->RequeryAsync()), nullptr);
  // Expected for each bill below that is not approved, the paid one included: the action stays in
  // view but disabled, with the reason beside it.
  const Action scheduleLater{"schedule", "Schedule", false, "A bill is scheduled once it is approved."};
  struct Case {
    const char* number;
    std::vector<Action> actions;
  } cases[] = {
      {"B-1",
       {{"attach", "Attach document", true, ""},
        {"approve", "Approve", false,
         "Attach the bill document first \u2014 an approval says someone read it."},
        scheduleLater}},
      {"B-2", {{"approve", "Approve", false, "Already paid."}, scheduleLater}},
      {"B-3", {{"approve", "Approve", true, ""}, scheduleLater}},
      {"B-4", {{"approve", "Approve", false, "Already approved."}, {"schedule", "Schedule", true, ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    Select(*page, c.number);
    EXPECT_EQ(BladeReading(*page->Frame()).actions, c.actions);
  }
  Select(*page, "B-1");
  const BladeReading blade(*page->Frame());
  EXPECT_EQ(blade.title, "B-1");
  EXPECT_EQ(blade.badge, "To approve");
  // The due line counts from the page's date: 18 March to 20 March is two days. The vendor appears
  // by name, not as "ORG-7".
  EXPECT_EQ(blade.facts,
            (std::vector<std::pair<std::string, std::string>>{{"Vendor", "Harbour Fuel"},
                                                              {"Kind", "Invoice"},
                                                              {"Due", "20 Mar 2025 \u00B7 in 2 days"},
                                                              {"Amount", "100.00"},
                                                              {"Document", "none"},
                                                              {"Status", "To approve"}}));
}

TEST_F(BillsPageTest, WithoutThePermissionApprovalIsRefusedForAnApprovableBill) {
  bills->roster = {Bill("B-3", BillStatus::ToApprove, true)};
  auto permissions = std::make_shared<FakePermissions>();
  permissions->refused = {"bills.approve"};
  auto page = Page();
  page->SetPermissions(permissions);
  ASSERT_EQ(RunOn(*dispatcher, page->RequeryAsync()), nullptr);
  Select(*page, "B-3");
  // Approve comes first here because the bill has its document, so no attach action stands before
  // it.
  EXPECT_EQ(
      BladeReading(*page->Frame()).actions[0],
      (Action{"approve", "Approve", false,
              "Your role can't approve bills \u2014 an Admin grants it in Settings \u203A Permissions."}));
  // Raises the event directly, past the disabled button, so the page itself has to check the
  // permission again. No task means that no approval was begun.
  page->Frame()->ActionInvoked.Invoke("approve");
  EXPECT_TRUE(tasks.empty());
}

TEST_F(BillsPageTest, ApprovingNotifiesOnTheFrameThreadAndTheRefusalAsAWarning) {
  bills->roster = {Bill("B-3", BillStatus::ToApprove, true), Bill("B-4", BillStatus::Approved, true)};
  auto page = Page();
  ASSERT_EQ(RunOn(*dispatcher, page->RequeryAsync()), nullptr);
  Select(*page, "B-4");
  page->Frame()->ActionInvoked.Invoke("approve");  // an approved bill ignores it
  EXPECT_TRUE(tasks.empty());
  Select(*page, "B-3");
  page->Frame()->ActionInvoked.Invoke("approve");
  // Set between the two clicks, with nothing settled yet, so the page still holds B-3 as waiting
  // for approval and accepts the second click. That gives one approval with severity 1 and one
  // refusal with severity 2.
  bills->approveRefusal = "The period is closed.";
  page->Frame()->ActionInvoked.Invoke("approve");
  Settle();
  EXPECT_EQ(bills->approved, (std::vector<std::string>{"B-3", "B-3"}));
  ASSERT_EQ(host->notices.size(), 2u);
  EXPECT_EQ(host->notices[0].Text, "B-3 approved.");
  EXPECT_EQ(host->notices[0].Severity, 1);
  EXPECT_EQ(host->notices[1].Text, "The period is closed.");
  EXPECT_EQ(host->notices[1].Severity, 2);
  // Settle drains the dispatcher on this thread, so a notice with another id was raised without
  // going through the dispatcher.
  for (const auto& notice : host->notices) EXPECT_EQ(notice.Thread, std::this_thread::get_id());
}

TEST_F(BillsPageTest, APayRunCommitsTheTickedBillsInListOrder) {
  bills->roster = {Bill("B-1", BillStatus::Approved, true), Bill("B-2", BillStatus::Approved, true),
                   Bill("B-3", BillStatus::Approved, true)};
  auto page = Page();
  ASSERT_EQ(RunOn(*dispatcher, page->RequeryAsync()), nullptr);
  // Nothing ticked still asks the install, which decides what to answer.
  page->Frame()->PrimaryInvoked.Invoke();
  Settle();
  ASSERT_EQ(bills->payRuns.size(), 1u);
  EXPECT_TRUE(bills->payRuns[0].empty());
  const auto items = page->List()->Items();
  // Ticked in reverse, third row before first, yet the run must list B-1 before B-3. The std::set
  // compared next is sorted anyway and says nothing about order; the vector in `payRuns` does.
  page->List()->SetTicked(items[2], true);
  page->List()->SetTicked(items[0], true);
  EXPECT_EQ(page->PayRunSet(), (std::set<std::string>{"B-1", "B-3"}));
  page->Frame()->PrimaryInvoked.Invoke();
  Settle();
  EXPECT_EQ(bills->payRuns.back(), (std::vector<std::string>{"B-1", "B-3"}));
  EXPECT_EQ(host->notices.back().Text, "Pay run PR-9 committed \u2014 one bank line.");
  EXPECT_EQ(host->notices.back().Severity, 1);
  // Replaces the whole answer with one that has only a refusal, whose words the page must pass on
  // unchanged as a warning.
  bills->payRunAnswer = {.Refusal = "B-1 is not approved."};
  page->Frame()->PrimaryInvoked.Invoke();
  Settle();
  EXPECT_EQ(host->notices.back().Text, "B-1 is not approved.");
  EXPECT_EQ(host->notices.back().Severity, 2);
}

TEST_F(BillsPageTest, TheFootSumsWhatIsStillToPayAndAnEmptySegmentSaysWhichBills) {
  bills->roster = {Bill("B-1", BillStatus::Paid, true, "40.00"), Bill("B-2", BillStatus::Paid, true, "2.50")};
  auto page = Page();
  ASSERT_EQ(RunOn(*dispatcher, page->RequeryAsync()), nullptr);
  // Paid bills are counted but not summed: 40.00 and 2.50 are both settled, which leaves 0.00. In
  // the next roster only the approved 1234.5 counts, shown with grouping and two decimals.
  EXPECT_EQ(page->Foot()->Text(), "2 bills \u00B7 0.00 to pay");
  bills->roster = {Bill("B-1", BillStatus::Paid, true, "40.00"),
                   Bill("B-2", BillStatus::Approved, true, "1234.5")};
  ASSERT_EQ(RunOn(*dispatcher, page->RequeryAsync()), nullptr);
  EXPECT_EQ(page->Foot()->Text(), "2 bills \u00B7 1,234.50 to pay");

  bills->roster.clear();
  struct Case {
    int segment;
    // The status the port must receive for the segment; the first segment sends none, so it asks
    // for bills of every status.
    std::optional<BillStatus> sent;
    const char* empty;
  } cases[] = {{0, std::nullopt,
                "No bills yet. A vendor's bill is approved here once its document is attached, "
                "and a pay run pays it."},
               {1, BillStatus::ToApprove, "No bills to approve."},
               {2, BillStatus::Approved, "No approved bills."},
               {3, BillStatus::Scheduled, "No scheduled bills."},
               {4, BillStatus::Paid, "No paid bills."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.segment);
    page->Filters()->Segments()->SetSelectedIndex(c.segment);
    ASSERT_EQ(RunOn(*dispatcher, page->RequeryAsync()), nullptr);
    // Only the latest call is checked, so it does not matter whether changing the segment started
    // a query of its own.
    EXPECT_EQ(bills->rosterCalls.back().first, c.sent);
    EXPECT_EQ(page->List()->EmptyMessage(), c.empty);
  }
  EXPECT_EQ(page->CountText(), "0 bills");
  EXPECT_EQ(BillsPage::Plural(1), "1 bill");
  EXPECT_THROW(page->Show(nullptr), base::ArgumentNullException);
  EXPECT_THROW(BillsPage(bills, nullptr, host, {}), base::ArgumentNullException);
}

TEST_F(BillsPageTest, DrawsBillsWithTwoTickedAndOneSelected) {
  const char* vendors[] = {"Harbour Fuel",  "Dockside Tyres",  "Portline Tolls",
                           "Crane Hire Co", "Atlas Insurance", "Quay Power"};
  for (int i = 0; i < 6; ++i) {
    // The remainders mix the rows: statuses run 0, 1, 2, 3, 0, 1, the second and fifth bills have
    // no document, and amounts alternate. The casts rely on both enums having values from 0
    // upwards without gaps.
    BillSummary bill = Bill("B-10" + std::to_string(i), static_cast<BillStatus>(i % 4), i % 3 != 1,
                            i % 2 ? "1280.40" : "312.00", static_cast<BillKind>(i % 3));
    bill.VendorName = vendors[i];
    // Runs from 10 to 25 March in steps of three days, so some bills are overdue on the page's
    // date of 18 March and others are still to come.
    bill.Due = base::DateOnly(2025, 3, 10 + 3 * i);
    bills->roster.push_back(bill);
  }
  auto page = Page();
  ASSERT_EQ(RunOn(*dispatcher, page->RequeryAsync()), nullptr);
  page->List()->SetTicked(page->List()->Items()[1], true);
  page->List()->SetTicked(page->List()->Items()[2], true);
  // B-101 is also the first of the two ticked rows, so the picture shows a row that is ticked and
  // selected at once beside one that is only ticked.
  Select(*page, "B-101");
  tirsane::UiScene scene;
  scene.SetRoot(page);
  // Page() placed it at 1200 by 760; it is placed again to fill the surface created below.
  tirsane::UiElement::Place(*page, Rect::FromXYWH(0, 0, 1224, 820));
  auto surface = tirsane::gfx::Surface::Create(1224, 820);
  // Two half-second frames move the scene's time on by a second, and four frames of zero length
  // then redraw without moving it further.
  for (float elapsed : {0.5f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f}) scene.Render(surface->Canvas(), elapsed);
  surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/accounting-bills.png");
  EXPECT_EQ(page->PayRunSet().size(), 2u);
}

}  // namespace
}  // namespace accounting_screens_test
