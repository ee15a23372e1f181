/*
 * Drives the invoice editor against fakes for invoices, charge codes, recipients and the host. A
 * test builds an editor for a new or an existing invoice, loads it first, then changes its
 * controls or raises its events and runs the tasks the page started. The fixture collects those
 * tasks and the page's closing results, while the fakes log what was asked of them. Some fakes can
 * hold an answer back, which lets a test choose the order in which answers arrive.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "markup/frames/CollectionTab.h"
#include "markup/frames/RecordForm.h"
#include "markup/frames/RecordFormFrame.h"
#include "modules/accounting/screens/MoneyScreenFakes.h"
#include "modules/accounting/screens/documents/InvoiceEditorPage.h"
#include "tirsane/controls/CheckBox.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/CommandBar.h"
#include "tirsane/controls/CommandBarItem.h"
#include "tirsane/controls/DatePicker.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/LookupBox.h"
#include "tirsane/controls/TabControl.h"

namespace accounting_screens_test {
namespace {

using tirsane::gfx::Rect;

// Handed to the page in place of the clock, so derived dates are fixed: 30 days on is 14 April
// 2026.
const base::DateOnly EditorToday(2026, 3, 15);

// A person tied to one organization. Passing false for withEmail blanks the address, which keeps
// the person out of the list an invoice can be sent to.
ContactDetail PersonFor(std::string id, std::string name, std::string organization, bool primary,
                        bool withEmail = true) {
  Contact person = Person(std::move(id), std::move(name));
  if (!withEmail) person.Email = "";
  return ContactDetail{.Contact = person,
                       .Links = ListOf<ContactLink>({Link(organization, "", "Buyer", primary)})};
}

class InvoiceEditorTest : public ::testing::Test {
 protected:
  InvoiceEditorTest() {
    // O-1 has terms the editor offers, while Net 99 of O-2 is not among them, so the two cover a
    // match and a miss.
    store->customers = {Org("O-1", "Acme Freight", {Role(PartyRoleKind::Customer, true, "Net 30")}),
                        Org("O-2", "Birch Ports", {Role(PartyRoleKind::Customer, true, "Net 99")})};
  }
  std::shared_ptr<InvoiceEditorPage> Editor(std::optional<InvoiceSummary> invoice) {
    // One store object is passed for two arguments, so what a test sets on it is seen through
    // both.
    auto page = std::make_shared<InvoiceEditorPage>(store, store, codes, people, host, EditorToday,
                                                    std::move(invoice));
    page->SetDispatcher(dispatcher);
    tirsane::UiElement::Place(*page, Rect::FromXYWH(0, 0, 1224, 820));
    // Raising a control's event returns nothing to wait for. The page hands out the task behind it
    // here, and the test keeps it so that it can be run and its failure seen.
    work.push_back(
        page->Working.SubscribeScoped([this](const base::Task<>& task) { tasks.push_back(task); }));
    work.push_back(page->Closed.SubscribeScoped([this](bool saved) { closed.push_back(saved); }));
    return page;
  }
  // Null means the task ended without throwing, so tests compare the result with nullptr.
  std::exception_ptr Run(const base::Task<>& task) { return RunOn(*dispatcher, task); }
  // Pairs each command's id with its enabled state in bar order, so one comparison checks which
  // commands are offered, in what order and whether they can be used.
  std::vector<std::pair<std::string, bool>> Commands(const InvoiceEditorPage& page) {
    std::vector<std::pair<std::string, bool>> commands;
    for (const auto& item :
         HeaderPart<tirsane::CommandBar>(*page.Form()->Frame(), "header", "commandBar")->PrimaryItems())
      commands.emplace_back(item->Id, item->IsEnabled);
    return commands;
  }
  // An empty picker stays nullopt here and is not turned into a default date.
  std::optional<base::DateOnly> Due(const InvoiceEditorPage& page) {
    const auto& date = page.Due()->SelectedDate();
    return date ? std::optional(base::DateOnly::FromYearMonthDay(*date)) : std::nullopt;
  }

  std::shared_ptr<tirsane::FrameDispatcher> dispatcher = std::make_shared<tirsane::FrameDispatcher>();
  std::shared_ptr<FakeInvoices> store = std::make_shared<FakeInvoices>();
  std::shared_ptr<FakeChargeCodes> codes = std::make_shared<FakeChargeCodes>();
  std::shared_ptr<FakeRecipients> people = std::make_shared<FakeRecipients>();
  std::shared_ptr<FakeHost> host = std::make_shared<FakeHost>();
  std::vector<base::Task<>> tasks;
  std::vector<bool> closed;
  // Declared last and therefore destroyed first: the handlers write to tasks and closed, which
  // must outlive the subscriptions.
  std::vector<base::EventSubscription> work;
};

TEST_F(InvoiceEditorTest, ANewInvoiceStartsTodayWithNothingElse) {
  auto editor = Editor(std::nullopt);
  ASSERT_EQ(Run(editor->LoadAsync()), nullptr);
  EXPECT_EQ(base::DateOnly::FromYearMonthDay(*editor->Issued()->SelectedDate()), EditorToday);
  EXPECT_EQ(Due(*editor), std::nullopt);
  EXPECT_TRUE(editor->Lines()->Values().empty());
  // An invoice not yet saved has nothing to send, pay or void, so the commands are listed but
  // disabled.
  EXPECT_EQ(Commands(*editor), (std::vector<std::pair<std::string, bool>>{
                                   {"send", false}, {"recordPayment", false}, {"void", false}}));
  EXPECT_EQ(HeaderPart<tirsane::Label>(*editor->Form()->Frame(), "header", "titleLabel")->Text(),
            "New invoice");
  EXPECT_TRUE(people->asked.empty());
}

TEST_F(InvoiceEditorTest, TermsOfTheCustomerDeriveTheDueDateUnlessItIsSetByHand) {
  auto editor = Editor(std::nullopt);
  ASSERT_EQ(Run(editor->LoadAsync()), nullptr);
  // Picking the customer does three things: it takes over the terms, derives the due date from
  // them and asks for that organization's people.
  editor->Customer()->SetSelectedId("O-1");
  EXPECT_EQ(editor->Terms()->SelectedItem(), "Net 30");
  EXPECT_EQ(Due(*editor), EditorToday.AddDays(30));
  EXPECT_EQ(people->asked, std::vector<std::string>{"O-1"});

  // The state is set first and the event raised after it, so a handler that reads the box sees the
  // new value.
  editor->DueOverride()->SetIsChecked(true);
  editor->DueOverride()->CheckedChanged.Invoke(true);
  editor->Issued()->SetSelectedDate(base::DateOnly(2026, 4, 10).ToYearMonthDay());
  editor->Issued()->SelectedDateChanged.Invoke(base::DateOnly(2026, 4, 10).ToYearMonthDay());
  // With the override on, moving the issue date to 10 April leaves the due date at 14 April.
  // Taking the override off derives it again from the new issue date: 10 April plus 30 days is 10
  // May.
  EXPECT_EQ(Due(*editor), EditorToday.AddDays(30));
  editor->DueOverride()->SetIsChecked(false);
  editor->DueOverride()->CheckedChanged.Invoke(false);
  EXPECT_EQ(Due(*editor), base::DateOnly(2026, 5, 10));

  // Terms the box does not offer leave the terms as they were.
  editor->Customer()->SetSelectedId("O-2");
  EXPECT_EQ(editor->Terms()->SelectedItem(), "Net 30");
  // -1 covers both misses: a customer whose terms are not offered and an id that is not known.
  EXPECT_EQ(editor->TermsIndex("O-2"), -1);
  EXPECT_EQ(editor->TermsIndex("O-404"), -1);
}

TEST_F(InvoiceEditorTest, LineAmountsReadWhatWasTyped) {
  struct Case {
    const char* text;
    const char* read;  // null: does not read
  };
  // Outer blanks, grouping commas, a leading plus and a minus after the digits are accepted. A
  // sign at both ends, an exponent, a second point or letters make the whole text unreadable; no
  // part of it is used.
  for (const Case& c : {Case{" 1,234.50 ", "1234.50"}, Case{"5-", "-5"}, Case{"+3", "3"}, Case{".5", "0.5"},
                        Case{"1e3", nullptr}, Case{"", nullptr}, Case{"abc", nullptr}, Case{"1.2.3", nullptr},
                        Case{"-4-", nullptr}}) {
    const auto read = InvoiceEditorPage::Number(std::string(c.text));
    EXPECT_EQ(read ? read->ToString() : std::string("<none>"), c.read ? c.read : "<none>") << c.text;
  }
  auto editor = Editor(std::nullopt);
  ASSERT_EQ(Run(editor->LoadAsync()), nullptr);
  const std::vector<markup::CollectionTab::Line> lines = {
      {{"id", ""}, {"description", "Haulage"}, {"quantity", "2"}, {"unitPrice", "12.5"}},
      {{"description", "Waiting"}, {"quantity", "two"}, {"unitPrice", "40"}}};
  editor->Lines()->Show(&lines);
  // The raw amount keeps its own scale, 2 * 12.5 = 25.0; the derived last column writes the same
  // value with two decimals.
  EXPECT_EQ(InvoiceEditorPage::Amount(lines[0])->ToString(), "25.0");
  EXPECT_EQ(editor->Lines()->Derive(lines[0], 0, editor->Lines()->Contract().Columns.back()), "25.00");
  // A quantity that does not read leaves the cell blank instead of showing a zero amount.
  EXPECT_EQ(editor->Lines()->Derive(lines[1], 1, editor->Lines()->Contract().Columns.back()), "");
  editor->Customer()->SetSelectedId("O-1");
  ASSERT_EQ(Run(editor->SaveAsync()), nullptr);
  ASSERT_EQ(store->savedLines.size(), 1u);
  // On saving, the unreadable quantity becomes 0 and the line is kept with its description.
  EXPECT_EQ(store->savedLines[0][1].Quantity.ToString(), "0");
  EXPECT_EQ(store->savedLines[0][1].Description, "Waiting");
  EXPECT_EQ(store->calls.back(), "create O-1");
  EXPECT_EQ(closed, std::vector<bool>{true});
}

TEST_F(InvoiceEditorTest, VoidingAsksAndARefusalLeavesTheStatus) {
  const InvoiceSummary sent = Invoice("INV-7", InvoiceStatus::Sent, "300", "300");
  // The store needs the detail as well as the summary, because loading an existing invoice opens
  // it by number.
  store->details["INV-7"] = InvoiceDetail{.Summary = sent, .Lines = ListOf<DocumentLine>({})};
  auto editor = Editor(sent);
  ASSERT_EQ(Run(editor->LoadAsync()), nullptr);
  host->answer = false;
  ASSERT_EQ(Run(editor->MoveAsync("Void")), nullptr);
  EXPECT_EQ(host->questions.at(0).Title, "Void INV-7?");
  // After a declined question the log still holds just the opening call.
  EXPECT_EQ(store->calls, std::vector<std::string>{"open INV-7"});

  host->answer = true;
  store->voidResult =
      InvoiceVoidResult{.Invoice = std::nullopt, .Refusal = "It is part of a settled offset."};
  ASSERT_EQ(Run(editor->MoveAsync("Void")), nullptr);
  // After a refused void the page opens the invoice again, so the status it shows is the store's.
  EXPECT_EQ(store->calls, (std::vector<std::string>{"open INV-7", "void INV-7", "open INV-7"}));
  ASSERT_EQ(host->notices.size(), 1u);
  EXPECT_EQ(host->notices[0].Severity, 2);
  EXPECT_EQ(editor->Current()->Status, InvoiceStatus::Sent);

  // "Record payment" points elsewhere and calls nothing.
  HeaderPart<tirsane::CommandBar>(*editor->Form()->Frame(), "header", "commandBar")
      ->ItemInvoked.Invoke("recordPayment");
  ASSERT_EQ(Run(tasks.back()), nullptr);
  EXPECT_EQ(host->notices.back().Text,
            "Recording a payment opens the receipt form, which arrives. Use Receive payments meanwhile.");
  EXPECT_EQ(host->notices.back().Severity, 0);
  EXPECT_EQ(store->calls.size(), 3u);
}

TEST_F(InvoiceEditorTest, OnlyTheLatestRecipientLoadFillsTheList) {
  auto editor = Editor(std::nullopt);
  ASSERT_EQ(Run(editor->LoadAsync()), nullptr);
  editor->Customer()->SetSelectedId("O-1");
  editor->Customer()->SetSelectedId("O-2");
  // Each pick starts its own load and neither has been answered, so the first is out of date while
  // still under way.
  ASSERT_EQ(people->held.size(), 2u);
  people->held[1].SetResult(ListOf<ContactDetail>(
      {PersonFor("C-2", "Bea Birch", "O-2", true), PersonFor("C-3", "Cal Birch", "O-2", false, false)}));
  // The older answer arrives last. Filling the list from it would offer people of O-1 on an
  // invoice for O-2.
  people->held[0].SetResult(ListOf<ContactDetail>({PersonFor("C-1", "Ana Acme", "O-1", true)}));
  for (const auto& task : tasks) ASSERT_EQ(Run(task), nullptr);
  // C-3 has no email and is left out, so one row remains and the primary contact is selected.
  ASSERT_EQ(editor->SendsTo()->Rows().size(), 1u);
  EXPECT_EQ(editor->SendsTo()->SelectedId(), "C-2");
}

TEST_F(InvoiceEditorTest, TwoQuickSavesCreateOneDraft) {
  // Saves stay unanswered until the test sets a result, so the second request arrives while the
  // first is still running.
  store->holdSaves = true;
  auto editor = Editor(std::nullopt);
  ASSERT_EQ(Run(editor->LoadAsync()), nullptr);
  editor->Form()->Frame()->SaveRequested.Invoke();
  editor->Form()->Frame()->SaveRequested.Invoke();
  EXPECT_EQ(store->savedLines.size(), 1u);
  store->heldSaves.front().SetResult(
      InvoiceCreateOutcome{.Created = std::nullopt, .Refusal = "Pick a customer."});
  ASSERT_EQ(Run(tasks.at(0)), nullptr);
  EXPECT_EQ(editor->LastRefusal(), "Pick a customer.");
  // A refusal keeps the editor open and ends the saving state, so another save can be tried.
  EXPECT_TRUE(closed.empty());
  EXPECT_FALSE(editor->IsSaving());
}

TEST_F(InvoiceEditorTest, DrawsAnInvoiceWithThreeLines) {
  const InvoiceSummary draft = Invoice("INV-1011", InvoiceStatus::Draft, "1840", "1840");
  // The lines add up to the summary's amount: 1450 + 2.5 * 96 + 150 = 1840.
  store->details["INV-1011"] = InvoiceDetail{
      .Summary = draft,
      .Lines = ListOf<DocumentLine>({LineOf("L1", "Haulage Rotterdam \u2013 Venlo", "1", "1450", "CC-1"),
                                     LineOf("L2", "Waiting time", "2.5", "96", "CC-2"),
                                     LineOf("L3", "Fuel surcharge", "1", "150")})};
  ChargeCode freight;
  freight.Id = "CC-1";
  freight.Code = "FRT-001-STD";
  freight.Name = "Freight";
  // Only CC-1 can be looked up; the second line names CC-2, which is not in the list, and the
  // third has no code.
  codes->codes = {freight};
  auto editor = Editor(draft);
  ASSERT_EQ(Run(editor->LoadAsync()), nullptr);
  // Filling selects the customer and the load asks once more: both answers are the same people.
  for (auto& load : people->held)
    load.SetResult(ListOf<ContactDetail>({PersonFor("C-1", "Ana Acme", "O-1", true)}));
  for (const auto& task : tasks) ASSERT_EQ(Run(task), nullptr);
  SavePage(editor, "accounting-invoice-editor-head.png");
  editor->Form()->Frame()->Tabs()->SetSelectedIndex(1);
  SavePage(editor, "accounting-invoice-editor.png");
  EXPECT_EQ(editor->ReadLines().size(), 3u);
  // Unlike the unsaved invoice above, a loaded draft can be sent.
  EXPECT_EQ(Commands(*editor)[0], (std::pair<std::string, bool>{"send", true}));
}

}  // namespace
}  // namespace accounting_screens_test
