/*
 * Exercises the contacts page over a fake store: its counts and empty messages, the selection, the
 * blade, the events it raises and the archive command. A test fills the roster, runs RequeryAsync,
 * selects a person and settles the detail read that follows before looking at the blade. Holding
 * the fake's answers lets tests finish overlapping reads in a chosen order. The last test draws
 * the filled page to an image file.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/SynchronizationContext.h"
#include "markup/frames/MainViewFrame.h"
#include "modules/accounting/screens/AccountingScreenFakes.h"
#include "modules/accounting/screens/BladeReading.h"
#include "modules/accounting/screens/parties/ContactsPage.h"
#include "tirsane/controls/SearchBox.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/FilterStrip.h"
#include "tirsane/data/FootStrip.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiScene.h"

namespace accounting_screens_test {
namespace {

using tirsane::gfx::Rect;

class ContactsPageTest : public ::testing::Test {
 protected:
  // The same fake is passed as the queries port and the commands port, so reads and archives end
  // up in one set of records.
  std::shared_ptr<ContactsPage> Page() {
    auto page = std::make_shared<ContactsPage>(contacts, contacts, host);
    page->SetDispatcher(dispatcher);
    tirsane::UiElement::Place(*page, Rect::FromXYWH(0, 0, 1200, 760));
    // Reading a detail and archiving start from events and return no task to the test. Collecting
    // them from Working is what lets Settle wait for them.
    work.push_back(
        page->Working.SubscribeScoped([this](const base::Task<>& task) { tasks.push_back(task); }));
    return page;
  }
  // Returns the exception the task ended with, or null when it succeeded, so tests compare the
  // result with nullptr.
  std::exception_ptr Run(const base::Task<>& task) { return RunOn(*dispatcher, task); }
  // Goes through the list's own items, so the roster must have been loaded first. An id that is
  // not listed leaves the selection as it was.
  void Select(ContactsPage& page, const std::string& id) {
    for (const auto& item : page.List()->Items())
      if (item.As<Contact>()->Id == id) page.List()->SetSelectedItem(item);
  }
  // Lets every task the page reported run out.
  void Settle() {
    // Indexes instead of iterating, because a task may make the page report another one and grow
    // the vector during the loop.
    for (std::size_t i = 0; i < tasks.size(); ++i) {
      // Copied, so that growth of the vector cannot invalidate the task being run.
      const base::Task<> task = tasks[i];
      ASSERT_EQ(Run(task), nullptr);
    }
  }

  std::shared_ptr<tirsane::FrameDispatcher> dispatcher = std::make_shared<tirsane::FrameDispatcher>();
  std::shared_ptr<FakeContacts> contacts = std::make_shared<FakeContacts>();
  std::shared_ptr<FakeHost> host = std::make_shared<FakeHost>();
  std::vector<base::Task<>> tasks;
  // Destroyed before tasks, being declared after it, so no handler outlives the vector it appends
  // to.
  std::vector<base::EventSubscription> work;
};

// The single person acts for one organization, which gives the singular form in the count and a
// zero at the end of the foot line.
TEST_F(ContactsPageTest, CountsPeopleAndSaysWhoActsForNoOrganization) {
  contacts->roster = {Person("C-1", "Ana Lima", 1)};
  auto page = Page();
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  EXPECT_EQ(page->CountText(), "1 person");
  EXPECT_EQ(page->Foot()->Text(),
            "1 person \u00B7 nothing on this page is money \u00B7 0 act for no organization");
  // Covers the digit grouping, and zero taking the plural form.
  EXPECT_EQ(ContactsPage::Plural(1234), "1,234 people");
  EXPECT_EQ(ContactsPage::Plural(0), "0 people");
  // Loading a roster selects nobody, so the blade has no facts to show.
  EXPECT_EQ(BladeReading(*page->Frame()).facts.size(), 0u);
  // A null roster is rejected and not treated as an empty one. The constructor is just as strict
  // about a missing commands port.
  EXPECT_THROW(page->Show(nullptr), base::ArgumentNullException);
  EXPECT_THROW(ContactsPage(contacts, nullptr, host), base::ArgumentNullException);
}

// The wording follows the filters in force: an empty result names the archived view, but once
// there is search text the message quotes that text.
TEST_F(ContactsPageTest, AnEmptyArchivedRosterSaysSoUnlessASearchNarrowedIt) {
  auto page = Page();
  // The third segment is the archived view, as the recorded call confirms.
  page->Filters()->Segments()->SetSelectedIndex(2);
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  EXPECT_EQ(contacts->rosterCalls.back().second, PartyShown::Archived);
  EXPECT_EQ(page->List()->EmptyMessage(), "No archived contacts.");
  // Changed without leaving the archived segment, so the new message shows that the search takes
  // priority over it.
  page->Filters()->Search()->SetText("x");
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  EXPECT_EQ(contacts->rosterCalls.back().first, "x");
  EXPECT_EQ(page->List()->EmptyMessage(), "No contacts match \u201Cx\u201D.");
  EXPECT_EQ(page->List()->FilteredEmptyMessage(), "No contact matches the column filters.");
}

TEST_F(ContactsPageTest, WithoutAQueriesPortARequeryReadsNothing) {
  // Built directly because the fixture's helper always supplies a queries port. The task must
  // already be complete, as no dispatcher is set to run it.
  ContactsPage page(nullptr, contacts, host);
  EXPECT_TRUE(page.RequeryAsync().IsCompletedSuccessfully());
  EXPECT_TRUE(contacts->rosterCalls.empty());
}

// Selects the second person, then reloads twice: once with that person renamed and once with them
// gone.
TEST_F(ContactsPageTest, TheSelectionSurvivesARequeryByIdOnly) {
  contacts->roster = {Person("C-1", "Ana Lima"), Person("C-2", "Bo Chen")};
  auto page = Page();
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  contacts->details = {{.Contact = contacts->roster[1], .Links = ListOf<ContactLink>({})}};
  Select(*page, "C-2");
  // Only the name differs in the next answer. The selection must find the person by id and hold
  // the new record, not the one first selected.
  contacts->roster[1].Name = "Bo Chen-Li";
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  ASSERT_TRUE(page->Selected());
  EXPECT_EQ(*page->Selected()->Name, "Bo Chen-Li");
  // With the id missing from the answer, the selection is cleared instead of moving to the
  // remaining person.
  contacts->roster.pop_back();
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  EXPECT_FALSE(page->Selected());
}

TEST_F(ContactsPageTest, AnArchivedPersonIsHistoryInTheBlade) {
  Contact ana = Person("C-1", "Ana Lima", 2, true);
  auto page = Page();
  // Hands the detail straight to the page, so the blade can be checked without a roster, a
  // selection or a read.
  page->ShowDetail(ContactDetail{
      .Contact = ana,
      .Links = ListOf<ContactLink>({Link("O-1", "Acme", "Buyer", true), Link("O-2", "Birch", "Owner")})});
  const BladeReading blade(*page->Frame());
  EXPECT_EQ(blade.title, "Ana Lima");
  EXPECT_EQ(blade.badge, "Archived");
  EXPECT_EQ(blade.noticeTitle, "Archived");
  EXPECT_EQ(blade.noticeText, "This person is archived. Their links stay as history.");
  EXPECT_EQ(blade.facts, (std::vector<std::pair<std::string, std::string>>{{"Email", "Ana@example.test"},
                                                                           {"Phone", "+1 555 0100"},
                                                                           {"Acts for", "2"},
                                                                           {"Status", "Archived"}}));
  // The word primary is added only to the link marked as such; the other ends with its role.
  EXPECT_EQ(blade.links,
            (std::vector<std::string>{"Acme \u00B7 Buyer \u00B7 primary", "Birch \u00B7 Owner"}));
  using A = BladeReading::Action;
  // The actions stay in the bar but are disabled, each with its reason as the tooltip.
  EXPECT_EQ(blade.actions,
            (std::vector<A>{
                {"edit", "Edit", false, "An archived person is history; it is not edited."},
                {"link", "Link to organization", false, "An archived person is history; it is not linked."},
                {"archive", "Archive", false, "Already archived."}}));
}

// The page raises requests and leaves acting on them to its listeners, so each one is written to a
// shared list that also shows their order.
TEST_F(ContactsPageTest, BladeActionsLinksAndTheHeaderLeaveAsEvents) {
  contacts->roster = {Person("C-1", "Ana Lima")};
  contacts->details = {
      {.Contact = contacts->roster[0], .Links = ListOf<ContactLink>({Link("O-7", "Acme", "Buyer")})}};
  auto page = Page();
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  std::vector<std::string> raised;
  auto s1 = page->EditRequested.SubscribeScoped([&](const Contact& c) { raised.push_back("edit " + *c.Id); });
  auto s2 = page->LinkRequested.SubscribeScoped([&](const Contact& c) { raised.push_back("link " + *c.Id); });
  auto s3 = page->CreateRequested.SubscribeScoped([&] { raised.push_back("create"); });
  auto s4 = page->NavigationRequested.SubscribeScoped(
      [&](const AccountingDestination& d) { raised.push_back(d.ToString()); });
  // With nobody selected there is no contact to pass along, so no event is raised.
  page->Frame()->ActionInvoked.Invoke("edit");
  EXPECT_TRUE(raised.empty());
  Select(*page, "C-1");
  Settle();
  page->Frame()->ActionInvoked.Invoke("edit");
  page->Frame()->ActionInvoked.Invoke("link");
  // An id the page does not know is ignored, which is why the expected list has no entry for it.
  page->Frame()->ActionInvoked.Invoke("other");
  page->Frame()->PrimaryInvoked.Invoke();
  // The link's id becomes the target of a navigation to the organizations page.
  page->Frame()->LinkInvoked.Invoke("O-7");
  EXPECT_EQ(raised, (std::vector<std::string>{"edit C-1", "link C-1", "create", "Organizations(O-7)"}));
}

// Archives twice, first with the question declined and then with it confirmed.
TEST_F(ContactsPageTest, ArchivingAsksFirstAndReportsOnTheFrameThread) {
  contacts->roster = {Person("C-1", "Ana Lima")};
  contacts->details = {{.Contact = contacts->roster[0], .Links = ListOf<ContactLink>({})}};
  auto page = Page();
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  Select(*page, "C-1");
  Settle();

  // Declining must leave the store untouched, though the question itself is still recorded.
  host->answer = false;
  page->Frame()->ActionInvoked.Invoke("archive");
  Settle();
  EXPECT_TRUE(contacts->archived.empty());
  ASSERT_EQ(host->questions.size(), 1u);
  EXPECT_EQ(host->questions[0].Title, "Archive this person?");
  EXPECT_EQ(host->questions[0].Message, "Ana Lima's links stay as history.");
  EXPECT_EQ(host->questions[0].Confirm, "Archive");

  // The store answers on a pool thread: the notice still reaches the host on this one.
  host->answer = true;
  // Keeps the store's answer open, so the test decides when the archive completes.
  contacts->held = true;
  page->Frame()->ActionInvoked.Invoke("archive");
  // Checked before any Settle: the command has already reached the store by the time the click
  // returns. It also guards the call to front below.
  ASSERT_EQ(contacts->heldArchives.size(), 1u);
  contacts->heldArchives.front().SetResult();
  Settle();
  EXPECT_EQ(contacts->archived, (std::vector<std::string>{"C-1"}));
  // One notice for two attempts, so the declined one reported nothing.
  ASSERT_EQ(host->notices.size(), 1u);
  EXPECT_EQ(host->notices[0].Text, "Ana Lima archived \u2014 links kept.");
  EXPECT_EQ(host->notices[0].Severity, 1);
  // The fake host notes the thread it was called on, and it has to be the one running this test.
  EXPECT_EQ(host->notices[0].Thread, std::this_thread::get_id());
}

// Changed: the detail of a person no longer selected is not shown over the one now selected.
TEST_F(ContactsPageTest, ALateDetailDoesNotReplaceTheSelectedPersonsBlade) {
  contacts->roster = {Person("C-1", "Ana Lima"), Person("C-2", "Bo Chen")};
  auto page = Page();
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  // Set after the requery, so the roster loads normally and just the two detail reads wait.
  contacts->held = true;
  Select(*page, "C-1");
  Select(*page, "C-2");
  ASSERT_EQ(contacts->heldDetails.size(), 2u);
  // The answers arrive in reverse: C-2, now selected, comes first and C-1 last. A page that showed
  // whatever arrived last would end up with C-1 in the blade.
  contacts->heldDetails[1].SetResult(
      ContactDetail{.Contact = contacts->roster[1], .Links = ListOf<ContactLink>({})});
  contacts->heldDetails[0].SetResult(
      ContactDetail{.Contact = contacts->roster[0], .Links = ListOf<ContactLink>({})});
  Settle();
  EXPECT_EQ(BladeReading(*page->Frame()).title, "Bo Chen");
}

// Changed: of two overlapping requeries, the later-started one decides what the list shows.
TEST_F(ContactsPageTest, ARequeryOvertakenByALaterOneShowsNothing) {
  auto page = Page();
  // Both reads stay open together, which is what makes them overlap.
  contacts->held = true;
  page->Filters()->Search()->SetText("an");
  const base::Task<> older = page->RequeryAsync();
  page->Filters()->Search()->SetText("ana");
  const base::Task<> newer = page->RequeryAsync();
  // Entry 1 belongs to the second requery. It finishes first with one person, and the older one
  // then returns two. If the older answer were used, the list would hold two items and the count
  // would read 2 people.
  contacts->heldRosters[1].SetResult(ListOf<Contact>({Person("C-1", "Ana Lima")}));
  ASSERT_EQ(Run(newer), nullptr);
  contacts->heldRosters[0].SetResult(ListOf<Contact>({Person("C-1", "Ana Lima"), Person("C-3", "Dana Ek")}));
  ASSERT_EQ(Run(older), nullptr);
  EXPECT_EQ(page->List()->Items().size(), 1u);
  EXPECT_EQ(page->CountText(), "1 person");
}

TEST_F(ContactsPageTest, DrawsTwelvePeopleWithOneSelected) {
  const char* names[] = {"Ana Lima", "Bo Chen",   "Cy Okafor", "Dana Ek",  "Eli Park", "Fay Moss",
                         "Gus Lund", "Hana Sato", "Ivo Reyes", "Jo Walsh", "Kai Berg", "Lea Roux"};
  // The number of organizations varies by position: C-4, C-8 and C-12 act for none, and the others
  // alternate between one and two.
  for (int i = 0; i < 12; ++i)
    contacts->roster.push_back(Person("C-" + std::to_string(i + 1), names[i], i % 4 == 3 ? 0 : 1 + i % 2));
  // C-2 was given two organizations above, and these two links agree with that.
  contacts->details = {{.Contact = contacts->roster[1],
                        .Links = ListOf<ContactLink>({Link("O-1", "Acme Freight", "Buyer", true),
                                                      Link("O-4", "Birch Ports", "Accounts")})}};
  auto page = Page();
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  Select(*page, "C-2");
  Settle();
  tirsane::UiScene scene;
  scene.SetRoot(page);
  // Sized to fill the surface, in place of the smaller bounds from the helper.
  tirsane::UiElement::Place(*page, Rect::FromXYWH(0, 0, 1224, 820));
  auto surface = tirsane::gfx::Surface::Create(1224, 820);
  // Each nesting level of the form measures from the level below's last frame: a few frames settle it.
  for (float elapsed : {0.5f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f}) scene.Render(surface->Canvas(), elapsed);
  surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/accounting-contacts.png");
  // Read after drawing, to confirm that the selected person's detail reached the blade in the
  // picture.
  EXPECT_EQ(BladeReading(*page->Frame()).links.size(), 2u);
}

}  // namespace
}  // namespace accounting_screens_test
