/*
 * Checks the shipping-lines list and its editor against FakeLines, from the texts in single cells
 * up to the draft that a save sends. The list tests call LineRecords directly for texts and
 * refusals, and build a page where notices, dialogs or reloads matter. The editor tests extend the
 * same fixture, fill the fake before loading, and compare the whole call log, so an extra or
 * reordered port call fails them. Work that an editor starts by itself is collected through its
 * Working event and then run on the dispatcher by the test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/Files.h"
#include "markup/components/ComponentInstance.h"
#include "markup/contracts/MainViewAction.h"
#include "markup/frames/BladeEmptyState.h"
#include "markup/frames/CollectionTab.h"
#include "markup/frames/MainView.h"
#include "markup/frames/MainViewFrame.h"
#include "markup/frames/PatternFrameV2.h"
#include "markup/frames/RecordForm.h"
#include "markup/frames/RecordFormFrame.h"
#include "modules/haulvane/screens/parties/NewOrganization.h"
#include "modules/haulvane/screens/parties/PartiesFakes.h"
#include "modules/haulvane/screens/parties/ShippingLineEditorPage.h"
#include "modules/haulvane/screens/parties/ShippingLinesPage.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/controls/InfoBar.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/data/DataGrid.h"

namespace haulvane_parties_test {
namespace {

// Passing no organization gives a row whose line is known but whose organization is missing.
// Terminals points to a list even when there are no names.
ShippingLineRow LineOf(std::string id, std::string scac, std::optional<OrganizationSummary> organization,
                       std::vector<std::string> terminals = {}) {
  ShippingLine line;
  line.OrganizationId = std::move(id);
  line.Scac = std::move(scac);
  ShippingLineRow row;
  row.Line = line;
  row.Organization = std::move(organization);
  auto names = std::make_shared<std::vector<base::wire::NullableText>>();
  for (auto& name : terminals) names->push_back(std::move(name));
  row.Terminals = names;
  return row;
}

class ShippingLinesPageTest : public ::testing::Test {
 protected:
  // Sets the dispatcher first, then loads the rows that the test has already put into the fake.
  // The load is checked with EXPECT, because the ASSERT macros return without a value and cannot
  // be used in a function that returns one.
  std::shared_ptr<ShippingLinesPage> Page() {
    auto page = std::make_shared<ShippingLinesPage>(lines, lines);
    page->SetDispatcher(dispatcher);
    tirsane::UiElement::Place(*page, tirsane::gfx::Rect::FromXYWH(0, 0, 1280, 820));
    EXPECT_EQ(RunOn(*dispatcher, page->RequeryAsync()), nullptr);
    return page;
  }
  // Selects by position through the list control itself, so the page reacts as it does to a change
  // of selection. The rows must be loaded by then.
  static void Select(const ShippingLinesPage& page, std::size_t index) {
    const auto& list = page.View()->List();
    list->SetSelectedItem(list->Items().at(index));
  }

  std::shared_ptr<FakeLines> lines = std::make_shared<FakeLines>();
  std::shared_ptr<tirsane::FrameDispatcher> dispatcher = std::make_shared<tirsane::FrameDispatcher>();
  // Used without a page: texts, matching and refusals are worked out from the row that is passed
  // in.
  ShippingLinesPage::LineRecords records;
};

TEST_F(ShippingLinesPageTest, CellsPairsAndTheNotice) {
  // Without an organization the name falls back to the SCAC code, and the fields that would come
  // from Accounting show a dash.
  const ShippingLineRow orphan = LineOf("L1", "MAEU", std::nullopt);
  EXPECT_EQ(records.Cell(orphan, "name"), "MAEU");
  EXPECT_EQ(records.Cell(orphan, "registered"), "not in Accounting");
  EXPECT_EQ(records.Cell(orphan, "status"), "\u2014");
  EXPECT_EQ(records.Cell(orphan, "tax"), "\u2014");
  EXPECT_EQ(records.Cell(orphan, "termCell"), "no terminal linked");
  EXPECT_EQ(
      records.Summary(orphan),
      "Ocean carrier. Calls at 0 terminals. Registered as not in Accounting; the base contract is shared "
      "with Accounting.");
  EXPECT_EQ(records.Status(orphan), std::nullopt);

  OrganizationSummary organization = OrganizationOf("L2", "Hapag-Lloyd AG", {OrganizationRole::Vendor});
  organization.TradingName = "Hapag-Lloyd";
  // This row has a trading name that differs from its registered name, and a desk contact marked
  // stale. The trading name is the one shown, and the stale mark follows the contact's name and
  // phone, but not the empty e-mail, which shows a dash.
  ShippingLineRow stale = LineOf("L2", "HLCU", organization, {"Pier 400", "TraPac"});
  stale.DeskContact = ContactOf("C1", "Ana Silva", "+1 310 555 0100", "");
  stale.DeskContactStale = true;
  EXPECT_EQ(records.Cell(stale, "name"), "Hapag-Lloyd");
  EXPECT_EQ(records.Cell(stale, "deskContactId"), "Ana Silva (stale)");
  EXPECT_EQ(records.Pair(stale, {"Phone"}), "+1 310 555 0100 (stale)");
  EXPECT_EQ(records.Pair(stale, {"Email"}), "\u2014");
  EXPECT_EQ(records.Pair(stale, {"Roles"}), "Vendor");
  EXPECT_EQ(records.Pair(stale, {"Terminals linked"}), "2");
  EXPECT_EQ(records.Cell(stale, "termCell"), "Pier 400 \u00b7 TraPac");
  // The search ignores outer blanks and letter case. The next search text is found in the
  // registered name, although the cell shows the trading name.
  EXPECT_TRUE(records.Matches(stale, " hlcu"));
  EXPECT_TRUE(records.Matches(stale, "LLOYD AG"));
  EXPECT_FALSE(records.Matches(stale, "maersk"));
  // A missing contact reads differently depending on the flag: with it, the cell says the contact
  // is no longer in Accounting; without it, no contact was ever set and a dash is enough.
  ShippingLineRow gone = stale;
  gone.DeskContact.reset();
  EXPECT_EQ(records.Cell(gone, "deskContactId"), "stale \u2014 no longer in Accounting");
  gone.DeskContactStale = false;
  EXPECT_EQ(records.Cell(gone, "deskContactId"), "\u2014");
  // An unknown column name throws instead of giving an empty cell, so a mistyped name does not
  // pass unnoticed.
  EXPECT_THROW(records.Cell(gone, "desk"), base::ArgumentOutOfRangeException);

  lines->rows = {orphan, stale, LineOf("L3", "CMDU", OrganizationOf("L3", "CMA CGM"), {"A", "B", "C"})};
  auto page = Page();
  // The links of all three rows are added up: 0 + 2 + 3 = 5.
  EXPECT_EQ(records.Derived("terminalLinks", page->View()->List()->Items()), "5");
  EXPECT_FALSE(page->ShownNotice());
  Select(*page, 0);
  ASSERT_TRUE(page->ShownNotice());
  EXPECT_EQ(page->ShownNotice()->Title, "Organization not found");
  Select(*page, 1);
  EXPECT_EQ(page->ShownNotice()->Title, "Import desk is stale");
  // The third row has its organization and no stale contact, so the notice of the row selected
  // before must go away.
  Select(*page, 2);
  EXPECT_FALSE(page->ShownNotice());

  // Fails only the next list call. The page turns this exception into a notice, which is why the
  // task itself still ends without a failure.
  lines->listFailure = std::make_exception_ptr(AccountingNotComposedException());
  ASSERT_EQ(RunOn(*dispatcher, page->RequeryAsync()), nullptr);
  EXPECT_EQ(page->ShownNotice()->Title, "Accounting not composed");
  EXPECT_EQ(page->ShownNotice()->Text, ShippingLinesPage::AccountingMissing);
  EXPECT_FALSE(page->View()->Frame()->PrimaryButton()->IsEnabled());
  // Nothing is selected once the list failed: the notice is drawn with the empty state, not behind it.
  const auto& frame = *page->View()->Frame();
  // Asserted before the next line uses the pointer, which is null as long as no empty state has
  // been made.
  ASSERT_TRUE(frame.EmptyStateIfMade());
  EXPECT_TRUE(frame.EmptyStateIfMade()->IsVisible());
  auto bar = frame.Frame()->Components().at("blade")->Component().Find<tirsane::InfoBar>("noticeBar");
  EXPECT_TRUE(bar->IsVisible() && bar->IsOpen());
}

TEST_F(ShippingLinesPageTest, TheAccountingActionIsAlwaysRefused) {
  markup::MainViewAction open;
  open.Name = "action-1";
  const ShippingLineRow calling = LineOf("L1", "MAEU", std::nullopt, {"Pier 400"});
  const ShippingLineRow idle = LineOf("L2", "HLCU", std::nullopt);
  EXPECT_EQ(records.Refusal(calling, open), ShippingLinesPage::LineRecords::NoSeam);
  EXPECT_EQ(records.Refusal(idle, open), ShippingLinesPage::LineRecords::NoSeam);
  // With a refusal text for lines without terminals, the idle line gets that text, while the line
  // that calls at a terminal still gets NoSeam. The specific reason therefore comes before the
  // general one, and neither line can run the action.
  open.Refusals = {{"no terminal", "Link a terminal first."}};
  EXPECT_EQ(records.Refusal(idle, open), "Link a terminal first.");
  EXPECT_EQ(records.Refusal(calling, open), ShippingLinesPage::LineRecords::NoSeam);
  markup::MainViewAction remove;
  remove.Name = "delete";
  EXPECT_EQ(records.Refusal(calling, remove), std::nullopt);
  EXPECT_TRUE(records.CanBulk(calling, "delete"));
}

TEST_F(ShippingLinesPageTest, DeleteAsksFirstAndReloads) {
  lines->rows = {LineOf("L1", "MAEU", OrganizationOf("L1", "Maersk"))};
  auto page = Page();
  Select(*page, 0);
  // Invoking the action only opens the question. The delete itself is started separately below, so
  // this test does not press the dialog's button.
  page->View()->Frame()->ActionInvoked.Invoke("delete");
  ASSERT_NE(page->OpenDialog(), nullptr);
  EXPECT_EQ(page->OpenDialog()->Title(), "Delete Maersk?");
  // Drops the first List call made by Page(), so the comparison shows only the delete and the
  // reload after it, in that order.
  lines->calls.clear();
  ASSERT_EQ(RunOn(*dispatcher, page->DeleteAsync(lines->rows[0], nullptr)), nullptr);
  EXPECT_EQ(lines->calls, (std::vector<std::string>{"Delete(L1)", "List"}));
}

class ShippingLineEditorTest : public ShippingLinesPageTest {
 protected:
  // Fills the fake, then loads an editor for the given row, or for a new line when there is none.
  // Contact C1 belongs only to L1 and C7 only to L2, and only C1 has reach data, which the test
  // that switches organization relies on.
  std::shared_ptr<ShippingLineEditorPage> Editor(std::optional<ShippingLineRow> row) {
    lines->organizations = {OrganizationOf("L1", "Maersk A/S"), OrganizationOf("L2", "Hapag-Lloyd AG")};
    lines->desks["L1"] = {ChoiceOf("C1", "Ana Silva", "Import desk")};
    lines->desks["L2"] = {ChoiceOf("C7", "Ben Ode", "Import desk")};
    lines->reach["C1"] = ContactReach{"+1 310 555 0100", "ana@maersk.test"};
    LinkedTerminal pier;
    pier.TerminalId = "T1";
    pier.Name = "Pier 400";
    pier.Firms = "Y258";
    pier.Port = "USLAX";
    lines->links["L1"] = {pier};
    LinkedTerminal trapac = pier;
    trapac.TerminalId = "T2";
    trapac.Name = "TraPac";
    // Both terminals are offered, but only the first is linked to L1, so linked and available
    // terminals can be told apart.
    lines->choices = {pier, trapac};
    auto editor = std::make_shared<ShippingLineEditorPage>(lines, std::move(row), lines);
    editor->SetDispatcher(dispatcher);
    tirsane::UiElement::Place(*editor, tirsane::gfx::Rect::FromXYWH(0, 0, 1280, 820));
    EXPECT_EQ(RunOn(*dispatcher, editor->LoadAsync()), nullptr);
    return editor;
  }
  // A complete line whose two tiers follow each other without sharing a day: 1 to 4 at 75, then
  // from day 5 on at 150.5. It satisfies the tier rule, so a loaded editor starts with saving
  // allowed.
  ShippingLineRow Maersk() {
    ShippingLineRow row = LineOf("L1", "MAEU", OrganizationOf("L1", "Maersk A/S"), {"Pier 400"});
    row.Line->DeskContactId = "C1";
    PerDiemSchedule terms;
    terms.FreeDays = 4;
    PerDiemTier first;
    first.SizeGroup = "20GP";
    first.FromDay = 1;
    first.ToDay = 4;
    first.DailyRate = base::Decimal::Parse("75");
    PerDiemTier open = first;
    open.FromDay = 5;
    // No last day means that the tier is open and runs on without an end.
    open.ToDay.reset();
    open.DailyRate = base::Decimal::Parse("150.5");
    terms.Tiers = ListOf(std::vector<PerDiemTier>{first, open});
    row.Line->PerDiem = terms;
    return row;
  }
  // Each tier is given as typed text in the order size group, first day, last day, daily rate, and
  // needs all four entries. Texts that are not numbers are allowed, which lets tests enter faulty
  // input.
  static void Tiers(ShippingLineEditorPage& editor, std::vector<std::vector<std::string>> tiers) {
    std::vector<markup::CollectionTab::Line> lines;
    for (const auto& tier : tiers)
      lines.push_back(
          {{"sizeGroup", tier[0]}, {"fromDay", tier[1]}, {"toDay", tier[2]}, {"dailyRate", tier[3]}});
    editor.PerDiem()->Show(&lines);
    editor.PerDiem()->Changed.Invoke();
  }
};

TEST_F(ShippingLineEditorTest, PortsAreCheckedSavesFirst) {
  try {
    // Both ports are null here, so the message shows which one is checked first: it must be about
    // saving. The last check below passes only the save port, and the missing query port has to
    // throw as well.
    ShippingLineEditorPage page(nullptr, std::nullopt, nullptr);
    FAIL();
  } catch (const base::ArgumentNullException& e) {
    EXPECT_NE(std::string(e.what()).find("the line editor saves through IShippingLineCommands"),
              std::string::npos);
    EXPECT_NE(std::string(e.what()).find("saves"), std::string::npos);
  }
  EXPECT_THROW(ShippingLineEditorPage(nullptr, std::nullopt, lines), base::ArgumentNullException);
}

TEST_F(ShippingLineEditorTest, AFormWithoutThePerDiemTabFails) {
  std::string text;
  {
    // This first swap serves only to get at the shipped text. Its scope ends before the second
    // swap is made, so the two copies never exist together.
    SwappedContract swapped("shipping-lines.form.json", "{}");
    text = swapped.Original();
    const auto tab = text.find("\"label\": \"Per diem\"");
    // Makes the test stop here if the shipped file no longer spells the label this way; otherwise
    // replace would be called with npos, which throws out_of_range.
    ASSERT_NE(tab, std::string::npos);
    text.replace(tab, std::string("\"label\": \"Per diem\"").size(), "\"label\": \"Tiers\"");
  }
  SwappedContract swapped("shipping-lines.form.json", text);
  try {
    // The tab is looked for while the page is being built, so the failure comes from the
    // constructor and before anything is loaded.
    ShippingLineEditorPage page(lines, std::nullopt, lines);
    FAIL();
  } catch (const base::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "shipping-lines.form.json draws no Per diem tab.");
  }
}

TEST_F(ShippingLineEditorTest, ANewLine) {
  auto editor = Editor(std::nullopt);
  // A new line has no organization or contact yet, so desk choices, reach and linked terminals are
  // not asked for.
  EXPECT_EQ(lines->calls, (std::vector<std::string>{"OrganizationChoices(none)", "TerminalChoices"}));
  EXPECT_EQ(editor->HeaderTitle(), "New shipping line");
  EXPECT_EQ(editor->HeaderState(), "New");
  EXPECT_EQ(editor->ReadOnlyField("Phone")->Text(), "");
  EXPECT_EQ(editor->ReadOnlyField("Email")->Text(), "");
  EXPECT_TRUE(editor->Terminals()->Values().empty());
  EXPECT_EQ(editor->TerminalChoices().size(), 2u);

  // Terminals linked before the first save are not sent.
  std::vector<markup::CollectionTab::Line> linked{{{"terminalId", "T2"}, {"name", "TraPac"}}};
  editor->Terminals()->Show(&linked);
  const ShippingLineSave save = editor->Read();
  // Null, and not an empty list, says that the save carries no terminals at all. An existing line
  // sends a list instead, as the next test shows.
  EXPECT_EQ(save.TerminalIds, nullptr);
  EXPECT_TRUE(save.Draft->IsNew);

  markup::RecordFormAdd add;
  add.Label = "New organization\u2026";
  // This entry sets no TakesLabel, so the box shows the placeholder "Name". The second button
  // stays disabled while the box is empty.
  auto dialog = editor->AskNewOrganization(&add);
  auto box = std::dynamic_pointer_cast<tirsane::TextBox>(dialog->Content());
  EXPECT_EQ(box->Text(), "");
  EXPECT_EQ(box->Placeholder(), "Name");
  EXPECT_FALSE(dialog->Buttons()[1]->IsEnabled());
}

TEST_F(ShippingLineEditorTest, AnExistingLineLoadsAndSaves) {
  auto editor = Editor(Maersk());
  // The order is part of the check: the desk choices need the organization, and the reach needs
  // the contact.
  EXPECT_EQ(lines->calls,
            (std::vector<std::string>{"OrganizationChoices(L1)", "DeskChoices(L1)", "DeskReach(C1)",
                                      "LinkedTerminals(L1)", "TerminalChoices"}));
  EXPECT_EQ(editor->HeaderTitle(), "Maersk A/S");
  EXPECT_EQ(editor->HeaderState(), "Active");
  EXPECT_EQ(editor->ReadOnlyField("Phone")->Text(), "+1 310 555 0100");
  EXPECT_EQ(editor->FreeDays()->Text(), "4");
  ASSERT_EQ(editor->PerDiem()->Values().size(), 2u);
  EXPECT_EQ(editor->PerDiem()->Values()[0].at("dailyRate"), "75.00");
  EXPECT_EQ(editor->PerDiem()->Values()[1].at("dailyRate"), "150.50");
  EXPECT_EQ(editor->PerDiem()->Values()[1].at("toDay"), "");
  EXPECT_EQ(editor->Terminals()->LinkKey(), "terminalId");
  EXPECT_FALSE(editor->PerDiem()->RuleBroken());
  // Filling the fields during the load must not count as an edit, or each opened line would look
  // changed.
  EXPECT_FALSE(editor->Form()->Frame()->IsDirty());

  const ShippingLineSave save = editor->Read();
  ASSERT_NE(save.TerminalIds, nullptr);
  EXPECT_EQ(*save.TerminalIds, (std::vector<base::wire::NullableText>{"T1"}));
  EXPECT_EQ(save.Draft->OrganizationId, "L1");
  EXPECT_EQ(save.Draft->DeskContactId, "C1");
  // Rates come back as shown, with two decimals.
  ASSERT_TRUE(save.Draft->PerDiem);
  EXPECT_EQ(save.Draft->PerDiem->FreeDays, 4);
  const auto& tiers = *save.Draft->PerDiem->Tiers;
  ASSERT_EQ(tiers.size(), 2u);
  EXPECT_EQ(tiers[0]->ToDay, 4);
  EXPECT_EQ(tiers[1]->ToDay, std::nullopt);
  EXPECT_EQ(tiers[1]->DailyRate.ToString(), "150.50");

  // Another organisation without the desk contact clears it, with empty reach texts.
  std::vector<base::Task<>> work;
  // Changing the organization makes the editor start a task of its own. The handler catches it, so
  // the test can run it to the end and count how many were started.
  auto working = editor->Working.SubscribeScoped([&](const base::Task<>& task) { work.push_back(task); });
  // C1 is not among the contacts of L2, so the chosen contact is dropped and the index becomes -1.
  editor->Organization()->SetSelectedIndex(editor->Organization()->Resolve("L2"));
  ASSERT_EQ(work.size(), 1u);
  ASSERT_EQ(RunOn(*dispatcher, work[0]), nullptr);
  EXPECT_EQ(editor->Desk()->SelectedIndex(), -1);
  EXPECT_EQ(editor->Desk()->SelectedId(), std::nullopt);
  EXPECT_EQ(editor->ReadOnlyField("Phone")->Text(), "");
  EXPECT_EQ(editor->ReadOnlyField("Email")->Text(), "");
  // Still one task: clearing the contact must not set off a reach lookup of its own.
  EXPECT_EQ(work.size(), 1u);
}

// Tiers of one size may not share a day, and the last one must be open: 1 to 5 followed by 5
// onwards shares day 5, while 1 to 4 followed by 5 to 10 shares nothing but still ends. The last
// three cases share day 5 too, yet count as unbroken, because an unlisted size, a first day of 0
// or an unreadable rate is not reported by this rule.
TEST_F(ShippingLineEditorTest, TheTierRuleHoldsSaveOnlyForOverlaps) {
  auto editor = Editor(Maersk());
  struct Case {
    const char* name;
    std::vector<std::vector<std::string>> tiers;
    bool broken;
  } cases[] = {
      {"1-4 then 5-", {{"20GP", "1", "4", "75"}, {"20GP", "5", "", "150"}}, false},
      {"1-5 then 5-", {{"20GP", "1", "5", "75"}, {"20GP", "5", "", "150"}}, true},
      {"last ends on day 10", {{"20GP", "1", "4", "75"}, {"20GP", "5", "10", "150"}}, true},
      {"sizes apart", {{"20GP", "1", "", "75"}, {"40HC", "1", "", "90"}}, false},
      {"unknown size", {{"53HC", "1", "5", "75"}, {"53HC", "5", "", "90"}}, false},
      {"first day 0", {{"20GP", "0", "5", "75"}, {"20GP", "5", "", "90"}}, false},
      {"rate not a number", {{"20GP", "1", "5", "lots"}, {"20GP", "5", "", "90"}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same editor goes through all cases, so a rule broken in one case must be lifted again by
    // the next valid one, and saving must be allowed again with it.
    Tiers(*editor, c.tiers);
    EXPECT_EQ(editor->PerDiem()->RuleBroken(), c.broken);
    EXPECT_EQ(editor->Form()->Frame()->SaveEnabled(), !c.broken);
  }
}

// Free days accept plain digits with blanks around them, and an empty field means 0. Anything else
// reads as -1: a sign, a decimal point, a thousands separator, or 99999999999, which is larger
// than a 32-bit int can hold.
TEST_F(ShippingLineEditorTest, ReadingFreeDaysAndRates) {
  auto editor = Editor(std::nullopt);
  struct Case {
    const char* typed;
    int days;
  } days[] = {{"", 0}, {" 7 ", 7}, {"+7", -1}, {"-1", -1}, {"7.0", -1}, {"1,000", -1}, {"99999999999", -1}};
  for (const Case& c : days) {
    SCOPED_TRACE(c.typed);
    editor->FreeDays()->SetText(c.typed);
    EXPECT_EQ(editor->ReadPerDiem().FreeDays, c.days);
  }
  // An unreadable last day becomes 0 and not an empty value, because empty already means an open
  // tier. Rates do take a thousands separator, so " 1,250.50 " reads as 1250.50, and a rate that
  // is not a number becomes -1.
  Tiers(*editor, {{"20GP", "1", "x", " 1,250.50 "}, {"", "a", "", "nope"}});
  const PerDiemSchedule schedule = editor->ReadPerDiem();
  ASSERT_EQ(schedule.Tiers->size(), 2u);
  const PerDiemTier& first = *(*schedule.Tiers)[0];
  EXPECT_EQ(first.ToDay, 0);
  EXPECT_EQ(first.DailyRate, base::Decimal::Parse("1250.50"));
  const PerDiemTier& second = *(*schedule.Tiers)[1];
  EXPECT_EQ(second.FromDay, 0);
  EXPECT_EQ(second.ToDay, std::nullopt);
  EXPECT_EQ(second.DailyRate, base::Decimal(-1));
  EXPECT_EQ(second.SizeGroup, "");
}

TEST_F(ShippingLineEditorTest, ARefusedSaveThatCreatedTheOrganisation) {
  auto editor = Editor(std::nullopt);
  editor->PickNewOrganization("Ocean Star Lines");
  // The save is refused, but the organization was created on the way, so the answer carries both a
  // refusal and a new id.
  ShippingLineSaved refused;
  refused.Refusal = "SCAC is required.";
  refused.CreatedOrganizationId = "L9";
  lines->answer = refused;
  std::vector<base::Task<>> work;
  auto working = editor->Working.SubscribeScoped([&](const base::Task<>& task) { work.push_back(task); });
  editor->Form()->Frame()->SaveRequested.Invoke();
  ASSERT_EQ(work.size(), 1u);
  ASSERT_EQ(RunOn(*dispatcher, work[0]), nullptr);
  EXPECT_EQ(lines->saved.at(0).Draft->NewOrganizationName, "Ocean Star Lines");
  // L9 is not among the organizations the fake offers, so the editor has to add the entry itself,
  // using the id from the answer and the name that was typed.
  EXPECT_EQ(editor->Organization()->SelectedId(), "L9");
  EXPECT_EQ(editor->Organization()->SelectedItem(), "Ocean Star Lines");
  EXPECT_EQ(editor->LastRefusal(), "SCAC is required.");
  // The pending name is gone and the created organization is selected in its place, so a second
  // attempt refers to L9 and does not ask for the organization to be created again.
  EXPECT_EQ(editor->PendingOrganization(), std::nullopt);
}

}  // namespace
}  // namespace haulvane_parties_test
