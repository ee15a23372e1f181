/*
 * Drives the organization and contact editors through the handles that AccountingPartyEditors
 * returns, with fakes standing in for the stores and the host. A typical test prepares the fakes,
 * awaits a handle, subscribes to its events with Follow, then loads, edits and presses Save or
 * Back. The work this starts is announced through Working and collected in the fixture, and Settle
 * runs it on the shared dispatcher. Checks on stored data and on the order of Saved and Closed
 * come after Settle, because the editors finish their work asynchronously.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "markup/contracts/RecordFormContract.h"
#include "markup/frames/CollectionTab.h"
#include "markup/frames/RecordForm.h"
#include "markup/frames/RecordFormFrame.h"
#include "modules/accounting/screens/AccountingScreenFakes.h"
#include "modules/accounting/screens/parties/AccountingPartyEditors.h"
#include "modules/accounting/screens/parties/ContactEditorPage.h"
#include "modules/accounting/screens/parties/OrganizationEditor.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiScene.h"

namespace accounting_screens_test {
namespace {

using tirsane::gfx::Rect;

class PartyEditorsTest : public ::testing::Test {
 protected:
  // Builds a new factory per call over the same fakes, so state set on a fake before or after the
  // call is seen by the editors. Each store fake fills two constructor parameters.
  AccountingPartyEditors Editors() {
    return AccountingPartyEditors(organizations, organizations, contacts, contacts, host, dispatcher);
  }
  template <class T>
  T Await(base::Task<T> task) {
    // RunOn takes an untyped task, so the typed one is wrapped in a small coroutine. The lambda
    // captures nothing and takes the task by value: the copy lives in the coroutine frame after
    // the temporary lambda is gone, and the caller's task is still there to read the result from.
    const base::Task<> done = [](base::Task<T> t) -> base::Task<> { co_await std::move(t); }(task);
    // The ASSERT macros need a void function, so this one uses EXPECT. After a fault the failure
    // is recorded and execution still goes on to Result().
    EXPECT_EQ(RunOn(*dispatcher, done), nullptr);
    return task.Result();
  }
  // Follows a handle's events, as the other module's editor host does.
  void Follow(PartyEditor& editor) {
    // Collects the tasks Settle will run. The subscription is stored in work, so it lasts as long
    // as the fixture.
    work.push_back(
        editor.Working.SubscribeScoped([this](const base::Task<>& task) { tasks.push_back(task); }));
    work.push_back(
        editor.Saved.SubscribeScoped([this](const std::string& id) { events.push_back("saved " + id); }));
    work.push_back(editor.Closed.SubscribeScoped([this] { events.push_back("closed"); }));
  }
  void Settle() {
    // Running a task can announce further work, which appends to the vector. Indexing with a fresh
    // size() on each turn picks those up, where iterators would be invalidated by a reallocation.
    // The list is not cleared, so a second Settle passes over the finished tasks again.
    for (std::size_t i = 0; i < tasks.size(); ++i) {
      // Copied, because an append during the run may move the vector's elements.
      const base::Task<> task = tasks[i];
      ASSERT_EQ(RunOn(*dispatcher, task), nullptr);
    }
  }

  std::shared_ptr<tirsane::FrameDispatcher> dispatcher = std::make_shared<tirsane::FrameDispatcher>();
  std::shared_ptr<FakeOrganizations> organizations = std::make_shared<FakeOrganizations>();
  std::shared_ptr<FakeContacts> contacts = std::make_shared<FakeContacts>();
  std::shared_ptr<FakeHost> host = std::make_shared<FakeHost>();
  std::vector<base::Task<>> tasks;
  std::vector<std::string> events;
  // Declared last and therefore destroyed first: the subscriptions end before the vectors their
  // handlers write to.
  std::vector<base::EventSubscription> work;
};

TEST_F(PartyEditorsTest, ANewOrganizationIsBlankActiveAndAsksTheStoreNothing) {
  auto editor = Await(Editors().OrganizationAsync(std::nullopt));
  EXPECT_TRUE(organizations->idCalls.empty());
  // A blank organization leaves nothing to load, so its handle has an empty Load. A new contact's
  // handle does carry one, and tests for contacts have to run it.
  EXPECT_FALSE(editor->Load);
  auto page = std::dynamic_pointer_cast<OrganizationEditor>(editor->Page);
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->IsNew());
  EXPECT_EQ(page->Current().Id, "");
  EXPECT_EQ(page->Current().Name, "");
  EXPECT_EQ(page->Current().Status, PartyStatus::Active);
}

TEST_F(PartyEditorsTest, AnIdOpensTheFirstOrganizationFoundOrFails) {
  // Both records carry the id O-1, so the check on the name proves that the first match wins. The
  // store is asked once, with a batch holding that single id.
  organizations->byIds = {Org("O-1", "Acme"), Org("O-1", "Acme (old)")};
  auto editor = Await(Editors().OrganizationAsync("O-1"));
  EXPECT_EQ(organizations->idCalls, (std::vector<std::vector<std::string>>{{"O-1"}}));
  auto page = std::dynamic_pointer_cast<OrganizationEditor>(editor->Page);
  EXPECT_EQ(page->Current().Name, "Acme");
  EXPECT_FALSE(page->IsNew());

  organizations->byIds.clear();
  auto missing = Editors().OrganizationAsync("X");
  // Await would report the expected fault as a failure, so the task is wrapped by hand here and
  // the exception is kept for inspection.
  const base::Task<> done = [](auto t) -> base::Task<> { co_await std::move(t); }(missing);
  const std::exception_ptr fault = RunOn(*dispatcher, done);
  ASSERT_NE(fault, nullptr);
  // Rethrowing is how the message behind an exception_ptr is read. The null check above must stop
  // the test first, since rethrowing a null pointer is undefined. An exception of another type
  // leaves the try block and fails the test.
  try {
    std::rethrow_exception(fault);
  } catch (const base::KeyNotFoundException& e) {
    EXPECT_STREQ(e.what(), "No organization X.");
  }
}

// An id the store answers with nothing opens no editor: a blank one would save a second person.
TEST_F(PartyEditorsTest, AContactIdTheStoreAnswersWithNothingOpensNoEditor) {
  contacts->answersNothing = true;
  auto missing = Editors().ContactAsync("C-9");
  const base::Task<> done = [](auto t) -> base::Task<> { co_await std::move(t); }(missing);
  const std::exception_ptr fault = RunOn(*dispatcher, done);
  ASSERT_NE(fault, nullptr);
  try {
    std::rethrow_exception(fault);
  } catch (const base::KeyNotFoundException& e) {
    EXPECT_STREQ(e.what(), "No contact C-9.");
  }
  // The id did reach the store, so the failure comes from its empty answer and not from an earlier
  // check on the id.
  EXPECT_EQ(contacts->opened, std::vector<std::string>{"C-9"});
}

TEST_F(PartyEditorsTest, CancellingAChangedOrganizationClosesOnlyAfterTheDiscard) {
  organizations->byIds = {Org("O-1", "Acme")};
  auto editor = Await(Editors().OrganizationAsync("O-1"));
  Follow(*editor);
  auto page = std::dynamic_pointer_cast<OrganizationEditor>(editor->Page);
  // The edit is what makes Back ask a question. The host's answer of false then keeps the editor
  // open, and true lets it close.
  page->NameBox()->SetText("Acme Ltd");
  host->answer = false;
  editor->Back();
  Settle();
  EXPECT_TRUE(events.empty());
  host->answer = true;
  editor->Back();
  Settle();
  EXPECT_EQ(events, (std::vector<std::string>{"closed"}));
  // One question per Back: the first refusal is not remembered, so the second press asks again.
  EXPECT_EQ(host->questions.size(), 2u);
}

TEST_F(PartyEditorsTest, ANewContactAsksNothingAndSavesOnceThenCloses) {
  auto editor = Await(Editors().ContactAsync(std::nullopt));
  EXPECT_TRUE(contacts->opened.empty());
  ASSERT_TRUE(editor->Load);
  Follow(*editor);
  // Settle knows only the tasks that arrived through Working, so Follow has to subscribe before
  // Track hands over the load.
  editor->Track(editor->Load({}));
  Settle();
  auto page = std::dynamic_pointer_cast<ContactEditorPage>(editor->Page);
  ASSERT_TRUE(page);
  page->Text("name")->SetText("Ana Lima");
  page->Form()->Frame()->SaveRequested.Invoke();
  Settle();
  ASSERT_EQ(contacts->saves.size(), 1u);
  // The empty id marks the person as new to the store. The id in the saved event, C-NEW, is
  // therefore the one the store answered with, and Saved is raised before Closed.
  EXPECT_EQ(contacts->saves[0].first.Id, "");
  EXPECT_EQ(contacts->saves[0].first.Name, "Ana Lima");
  EXPECT_TRUE(contacts->saves[0].second.empty());
  EXPECT_EQ(events, (std::vector<std::string>{"saved C-NEW", "closed"}));
}

TEST_F(PartyEditorsTest, ARemovedOrganizationRowUnlinksIt) {
  const Contact ana = Person("C-1", "Ana Lima", 2);
  contacts->details = {
      {.Contact = ana,
       .Links = ListOf<ContactLink>({Link("O-1", "Acme", "Buyer", true), Link("O-2", "Birch", "Owner")})}};
  auto editor = Await(Editors().ContactAsync("C-1"));
  EXPECT_EQ(contacts->opened, (std::vector<std::string>{"C-1"}));
  Follow(*editor);
  editor->Track(editor->Load({}));
  Settle();
  auto page = std::dynamic_pointer_cast<ContactEditorPage>(editor->Page);
  EXPECT_EQ(page->Text("name")->Text(), "Ana Lima");
  ASSERT_EQ(page->Organizations()->Values().size(), 2u);
  EXPECT_EQ(page->Organizations()->Values()[0], ContactEditorPage::Row(Link("O-1", "Acme", "Buyer", true)));
  // Removing the row changes the form alone. The save then sends the links that remain, so from
  // O-1 and O-2 just O-2 is sent, and the missing O-1 is what unlinks it.
  page->Organizations()->RemoveAt(0);
  page->Form()->Frame()->SaveRequested.Invoke();
  Settle();
  ASSERT_EQ(contacts->saves.size(), 1u);
  ASSERT_EQ(contacts->saves[0].second.size(), 1u);
  EXPECT_EQ(contacts->saves[0].second[0].OrganizationId, "O-2");
  EXPECT_EQ(contacts->saves[0].first.Id, "C-1");
}

TEST_F(PartyEditorsTest, ARefusedContactSaveStaysOpenWithTheRefusal) {
  auto editor = Await(Editors().ContactAsync(std::nullopt));
  Follow(*editor);
  editor->Track(editor->Load({}));
  Settle();
  auto page = std::dynamic_pointer_cast<ContactEditorPage>(editor->Page);
  // A refusal is an ordinary answer and not an exception: Settle still sees the task end without a
  // fault, and the text is read from LastRefusal.
  contacts->refusal = "A person needs a name.";
  page->Form()->Frame()->SaveRequested.Invoke();
  Settle();
  EXPECT_EQ(page->LastRefusal(), "A person needs a name.");
  EXPECT_TRUE(events.empty());
}

// Changed: Save pressed while the store still answers stores the person once.
TEST_F(PartyEditorsTest, ContactSavePressedTwiceStoresOnce) {
  auto editor = Await(Editors().ContactAsync(std::nullopt));
  Follow(*editor);
  editor->Track(editor->Load({}));
  Settle();
  auto page = std::dynamic_pointer_cast<ContactEditorPage>(editor->Page);
  page->Text("name")->SetText("Ana Lima");
  // The fake now parks the save in heldSaves until the test completes it, so both presses fall
  // within one pending save.
  contacts->held = true;
  page->Form()->Frame()->SaveRequested.Invoke();
  page->Form()->Frame()->SaveRequested.Invoke();
  EXPECT_EQ(contacts->saves.size(), 1u);
  ContactOutcome outcome;
  Contact stored = contacts->saves[0].first;
  // An id that was not in the request shows that the saved event reports the stored record.
  stored.Id = "C-9";
  outcome.Saved = ContactDetail{.Contact = stored, .Links = ListOf<ContactLink>({})};
  // This must come before Settle, because the pending save cannot finish until its result is set.
  contacts->heldSaves.front().SetResult(outcome);
  Settle();
  EXPECT_EQ(events, (std::vector<std::string>{"saved C-9", "closed"}));
}

TEST_F(PartyEditorsTest, TheLinkActOnlyNotifies) {
  ContactEditorPage page(contacts, contacts, host, std::nullopt, "Organizations");
  page.Organizations()->PressHeaderAct("link");
  ASSERT_EQ(host->notices.size(), 1u);
  EXPECT_EQ(
      host->notices[0].Text,
      "Linking an organization from here arrives. Link people from the organization's editor meanwhile.");
  EXPECT_EQ(host->notices[0].Severity, 0);
  EXPECT_TRUE(contacts->saves.empty());
  // Missing collaborators are rejected on construction, before a page or factory exists that could
  // fail later.
  EXPECT_THROW(ContactEditorPage(nullptr, contacts, host, std::nullopt), base::ArgumentNullException);
  EXPECT_THROW(AccountingPartyEditors(organizations, organizations, contacts, contacts, nullptr),
               base::ArgumentNullException);
}

TEST_F(PartyEditorsTest, AContractWithoutTheTabOrAFieldSaysWhatItLacks) {
  auto contract = std::make_shared<const markup::RecordFormContract>(markup::RecordFormContract::Parse(
      R"({"entity": "contact", "label": "Contact", "tabs": [{"label": "Person", "sections": [{"label": "P",
          "fields": [{"key": "name", "label": "Name", "control": "TextBox"}]}]}]})"));
  auto form = markup::RecordForm::Build(contract, true);
  try {
    ContactEditorPage::OrganizationsOf(*form);
    // FAIL returns from the test and throws nothing, so the catch below cannot swallow it.
    FAIL();
  } catch (const base::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "contacts.form.json has no 'Organizations' tab.");
  }
  // The counterpart to the failing lookups: the one field this contract does declare is found.
  EXPECT_NO_THROW(ContactEditorPage::TextOf(*form, "name"));
  try {
    ContactEditorPage::TextOf(*form, "mobile");
    FAIL();
  } catch (const base::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "contacts.form.json has no text field 'mobile'.");
  }
}

TEST_F(PartyEditorsTest, DrawsTheContactEditor) {
  const Contact ana = Person("C-1", "Ana Lima", 2);
  contacts->details = {{.Contact = ana,
                        .Links = ListOf<ContactLink>({Link("O-1", "Acme Freight", "Buyer", true),
                                                      Link("O-2", "Birch Ports", "Owner")})}};
  auto editor = Await(Editors().ContactAsync("C-1"));
  Follow(*editor);
  editor->Track(editor->Load({}));
  Settle();
  tirsane::UiScene scene;
  scene.SetRoot(editor->Page);
  // The page gets the same size as the surface it is drawn on. The picture is written for people
  // to look at; no pixels are compared.
  tirsane::UiElement::Place(*editor->Page, Rect::FromXYWH(0, 0, 1224, 820));
  auto surface = tirsane::gfx::Surface::Create(1224, 820);
  // Each nesting level of the form measures from the level below's last frame: a few frames settle it.
  for (float elapsed : {0.5f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f}) scene.Render(surface->Canvas(), elapsed);
  surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/accounting-contact-editor.png");
}

}  // namespace
}  // namespace accounting_screens_test
