/*
 * Covers the terminals list page, the record adapter that supplies its cells and figures, and the
 * editor page for one terminal, all against the shared fake. The fixtures build a page, give it a
 * fixed size and finish its first load before they return it, so the fake's data has to be in
 * place earlier. Later work that an event sets off is announced through Working; a test
 * subscribes, collects the tasks and runs each on the dispatcher before it checks the result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "markup/contracts/MainViewAction.h"
#include "markup/contracts/MainViewSection.h"
#include "markup/frames/MainView.h"
#include "markup/frames/MainViewFrame.h"
#include "markup/frames/RecordForm.h"
#include "markup/frames/RecordFormFrame.h"
#include "modules/haulvane/screens/blocks/CatalogueBody.h"
#include "modules/haulvane/screens/terminals/TerminalCatalogueDialog.h"
#include "modules/haulvane/screens/terminals/TerminalEditorPage.h"
#include "modules/haulvane/screens/terminals/TerminalsFakes.h"
#include "modules/haulvane/screens/terminals/TerminalsPage.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/data/DataGrid.h"

namespace haulvane_terminals_test {
namespace {

// Leaves operator, time zone and gate hours unset, which makes the terminal incomplete for the
// notice tests.
Terminal TerminalOf(std::string id, std::string name, std::string port) {
  Terminal terminal;
  terminal.Id = std::move(id);
  terminal.Name = std::move(name);
  terminal.PortLocode = std::move(port);
  return terminal;
}

// The found operator is passed apart from the terminal's operator id, so a row can name an
// operator that was not found.
TerminalRow RowOf(Terminal terminal, std::optional<OrganizationSummary> operatorFound = std::nullopt,
                  std::vector<std::string> lines = {}) {
  TerminalRow row;
  row.Terminal = std::move(terminal);
  row.Operator = std::move(operatorFound);
  // Created even without lines, so the row points at an empty list and not at nothing.
  auto calling = std::make_shared<std::vector<base::wire::NullableText>>();
  for (auto& line : lines) calling->push_back(std::move(line));
  row.LinesCalling = calling;
  return row;
}

// Fills the operator, time zone and gate hours that the "Still to complete" notice asks for.
Terminal Complete(std::string id, std::string name) {
  Terminal terminal = TerminalOf(std::move(id), std::move(name), "USLAX");
  terminal.OperatorOrganizationId = "OP1";
  terminal.TimeZone = "America/Los_Angeles";
  terminal.Gate = "Mon\u2013Fri 07:00\u201317:00";
  return terminal;
}

// Holds one fake for both ports, and a record adapter that can be tested without building a page.
class TerminalsPageTest : public ::testing::Test {
 protected:
  // Fill `terminals->rows` before calling this, because the first load happens inside it.
  std::shared_ptr<TerminalsPage> Page() {
    auto page = std::make_shared<TerminalsPage>(terminals, terminals);
    page->SetDispatcher(dispatcher);
    tirsane::UiElement::Place(*page, tirsane::gfx::Rect::FromXYWH(0, 0, 1280, 820));
    // Uses EXPECT because gtest's ASSERT macros return without a value and so do not compile in a
    // function that returns one.
    EXPECT_EQ(RunOn(*dispatcher, page->RequeryAsync()), nullptr);
    return page;
  }
  // Selects through the list itself, so the page reacts as it does to any change of selection; an
  // index past the last row throws.
  static void Select(const TerminalsPage& page, std::size_t index) {
    const auto& list = page.View()->List();
    list->SetSelectedItem(list->Items().at(index));
  }

  std::shared_ptr<FakeTerminals> terminals = std::make_shared<FakeTerminals>();
  std::shared_ptr<tirsane::FrameDispatcher> dispatcher = std::make_shared<tirsane::FrameDispatcher>();
  TerminalsPage::TerminalRecords records;
};

TEST_F(TerminalsPageTest, CellsPairsAndFigures) {
  Terminal ramp = TerminalOf("T1", "Joliet Ramp", "");
  ramp.Kind = TerminalKind::RailRamp;
  const TerminalRow bare = RowOf(ramp);
  EXPECT_EQ(records.Cell(bare, "dual"), "\u2014");
  EXPECT_EQ(records.Cell(bare, "kind"), "Rail ramp");
  EXPECT_EQ(records.Cell(bare, "portCell"), "no port");
  EXPECT_EQ(records.Cell(bare, "registered"), "to pick");
  EXPECT_EQ(records.Cell(bare, "smdg"), "\u2014");
  EXPECT_EQ(records.Cell(bare, "lineCell"), "0");
  EXPECT_EQ(records.Cell(bare, "reviewFlag"), "\u2014");
  EXPECT_EQ(records.Pair(bare, {"Source"}), "Entered by hand");
  EXPECT_EQ(records.Pair(bare, {"Also operates"}), "this terminal only");
  EXPECT_EQ(records.Status(bare), std::nullopt);
  EXPECT_TRUE(records.Lacks(bare, "operator"));
  EXPECT_TRUE(records.Lacks(bare, "gate hours"));
  // Nothing is set for the chassis here either, yet it is not reported as lacking.
  EXPECT_FALSE(records.Lacks(bare, "chassis"));
  // An unknown cell key throws, unlike the unknown figure at the end of this test, which gives a
  // dash.
  EXPECT_THROW(records.Cell(bare, "Name"), base::ArgumentOutOfRangeException);

  Terminal pier = Complete("T2", "Pier 400");
  // A known "no" reads "No"; the unset value of the bare row reads as a dash, so the two must not
  // be merged.
  pier.DualTransactions = false;
  // The catalogue id alone turns the source from "Entered by hand" to the catalogue; no SMDG code
  // is set on this terminal.
  pier.CatalogueId = "NLRTM-ECT";
  TerminalRow placed =
      RowOf(pier, OrganizationOf("OP1", "APM Terminals", {OrganizationRole::Vendor}), {"Maersk"});
  LineCall call;
  call.Line = "Maersk";
  call.Services = "TP1";
  call.Empties = "";
  call.FreeTime = "4 days";
  placed.Calls = ListOf(std::vector<LineCall>{call});
  EXPECT_EQ(records.Cell(placed, "dual"), "No");
  EXPECT_EQ(records.Cell(placed, "registered"), "APM Terminals");
  EXPECT_EQ(records.Pair(placed, {"Source"}), "Catalogue \u00b7 SMDG");
  EXPECT_EQ(records.Pair(placed, {"Roles"}), "Vendor");
  markup::MainViewSection calling;
  // The adapter gets a section with nothing but its label set, and that is enough to find the
  // calling lines.
  calling.Label = "Lines calling here";
  EXPECT_EQ(records.SectionRows(placed, calling),
            (std::vector<std::vector<std::string>>{{"Maersk \u00b7 TP1", "\u2014", "4 days"}}));
  EXPECT_FALSE(records.Lacks(placed, "time zone"));

  Terminal other = Complete("T3", "TraPac");
  TerminalRow unnamed = RowOf(TerminalOf("T4", "Depot", "USLAX"));
  // Of the four rows, `bare` is the one rail ramp. `placed` and `other` carry the same operator id
  // and the remaining two carry none, and the operators figure is 1.
  const std::vector<tirsane::Item> rows{tirsane::Item(bare), tirsane::Item(placed),
                                        tirsane::Item(RowOf(other)), tirsane::Item(unnamed)};
  EXPECT_EQ(records.Derived("railRamps", rows), "1");
  EXPECT_EQ(records.Derived("operators", rows), "1");
  EXPECT_EQ(records.Derived("else", rows), "\u2014");
}

TEST_F(TerminalsPageTest, TheNoticeFollowsTheSelection) {
  // Three states in order: fields missing, an operator id whose organization was not found, and a
  // complete row.
  terminals->rows = {RowOf(TerminalOf("T1", "Joliet Ramp", "USCHI")), RowOf(Complete("T2", "Pier 400")),
                     RowOf(Complete("T3", "TraPac"), OrganizationOf("OP1", "APM Terminals"))};
  auto page = Page();
  // Without a selection there is no notice, although the first row is incomplete.
  EXPECT_FALSE(page->ShownNotice());
  Select(*page, 0);
  ASSERT_TRUE(page->ShownNotice());
  EXPECT_EQ(*page->ShownNotice(),
            (ListPage::Notice{"Still to complete",
                              "Add the operator, time zone, gate hours in Edit before this terminal is used.",
                              tirsane::InfoBarSeverity::Info}));
  // The frame's own line names the same missing fields in the same order as the notice.
  EXPECT_EQ(page->View()->Frame()->IncompleteLine()->Text(),
            "Still to complete: operator, time zone, gate hours");
  // Complete sets the operator id OP1 but this row has no organization for it, so the notice is a
  // warning and not the list of missing fields.
  Select(*page, 1);
  EXPECT_EQ(page->ShownNotice()->Title, "Operator not found");
  EXPECT_EQ(page->ShownNotice()->Level, tirsane::InfoBarSeverity::Warning);
  // Selecting a complete row takes the earlier warning away.
  Select(*page, 2);
  EXPECT_FALSE(page->ShownNotice());
  EXPECT_EQ(page->Rows().size(), 3u);
}

TEST_F(TerminalsPageTest, AppointmentsNeedACallingLine) {
  markup::MainViewAction appointments;
  appointments.Name = "action-1";
  const TerminalRow idle = RowOf(Complete("T1", "Pier 400"));
  const TerminalRow busy = RowOf(Complete("T2", "TraPac"), std::nullopt, {"Maersk", "ONE"});
  // With no sentence in the action's own refusals, the built-in one is used; a "no line" entry
  // replaces it, as checked below.
  EXPECT_EQ(records.Refusal(idle, appointments), TerminalsPage::TerminalRecords::NoLine);
  EXPECT_EQ(records.Refusal(busy, appointments), std::nullopt);
  appointments.Refusals = {{"no line", "Link a line first."}};
  EXPECT_EQ(records.Refusal(idle, appointments), "Link a line first.");

  terminals->rows = {idle, busy};
  auto page = Page();
  std::vector<std::string> asked;
  // Collects the ids that get through, so a refused action shows up as a missing entry.
  auto sub = page->AppointmentsRequested.SubscribeScoped([&](const std::string& id) { asked.push_back(id); });
  Select(*page, 0);
  // The first row has no calling line, so this must not raise the request; T2 alone is expected at
  // the end.
  page->View()->Frame()->ActionInvoked.Invoke("action-1");
  Select(*page, 1);
  page->View()->Frame()->ActionInvoked.Invoke("action-1");
  EXPECT_EQ(asked, std::vector<std::string>{"T2"});
}

TEST_F(TerminalsPageTest, AFailedLoadBlocksCreatingAndTheCatalogue) {
  terminals->rows = {RowOf(Complete("T1", "Pier 400"))};
  auto page = Page();
  std::vector<base::Task<>> work;
  // Collects tasks the page starts by itself; the requeries below are called directly and run by
  // hand.
  auto working = page->Working.SubscribeScoped([&](const base::Task<>& task) { work.push_back(task); });
  const auto& frame = page->View()->Frame();
  EXPECT_TRUE(frame->PrimaryButton()->IsEnabled());
  EXPECT_EQ(frame->PrimaryButton()->Tooltip(), std::nullopt);

  // Good for one read, so the requery further down succeeds without the test clearing anything.
  terminals->listFailure = std::make_exception_ptr(AccountingNotComposedException());
  ASSERT_EQ(RunOn(*dispatcher, page->RequeryAsync()), nullptr);
  // The row from the first load must go, so that no old data stands under the failure notice.
  EXPECT_TRUE(page->View()->List()->Items().empty());
  EXPECT_FALSE(frame->PrimaryButton()->IsEnabled());
  EXPECT_EQ(frame->PrimaryButton()->Tooltip(), TerminalsPage::AccountingMissing);
  EXPECT_EQ(page->ShownNotice()->Text, TerminalsPage::AccountingMissing);
  // Raised on the frame directly, past any disabled button, to show that the page itself refuses:
  // no dialog, no catalogue read and no task.
  frame->CommandInvoked.Invoke("add-from-catalogue");
  EXPECT_EQ(page->OpenCatalogueDialog(), nullptr);
  EXPECT_TRUE(terminals->asked.empty());
  EXPECT_TRUE(work.empty());

  // A good load has to undo the whole block: the button is enabled again and its tooltip is gone.
  ASSERT_EQ(RunOn(*dispatcher, page->RequeryAsync()), nullptr);
  EXPECT_TRUE(frame->PrimaryButton()->IsEnabled());
  EXPECT_EQ(frame->PrimaryButton()->Tooltip(), std::nullopt);
  frame->CommandInvoked.Invoke("add-from-catalogue");
  ASSERT_NE(page->OpenCatalogueDialog(), nullptr);
  // Opening the dialog hands its first page read to the page's Working event; running it asks for
  // rows 0 to 49.
  ASSERT_EQ(work.size(), 1u);
  ASSERT_EQ(RunOn(*dispatcher, work[0]), nullptr);
  ASSERT_EQ(terminals->asked.size(), 1u);
  EXPECT_EQ(terminals->asked[0].Skip, 0);
  EXPECT_EQ(terminals->asked[0].Take, 50);

  // A commit reloads the list through Working.
  terminals->page = PageOf({EntryOf("E1", "ECT", "Euromax")}, 1);
  auto dialog = page->OpenCatalogueDialog();
  ASSERT_EQ(RunOn(*dispatcher, dialog->ShowPageAsync(1)), nullptr);
  dialog->Body()->Grid()->SetTicked(dialog->Body()->Grid()->Items()[0], true);
  // Drops the earlier reads from the log, so the final check sees the reload alone.
  terminals->calls.clear();
  ASSERT_EQ(RunOn(*dispatcher, dialog->CommitAsync()), nullptr);
  // The second task is the reload that the commit set off; the first was the opening page read.
  ASSERT_EQ(work.size(), 2u);
  ASSERT_EQ(RunOn(*dispatcher, work[1]), nullptr);
  EXPECT_EQ(terminals->calls, std::vector<std::string>{"List"});
}

TEST_F(TerminalsPageTest, DeleteAsksWithTheTerminalsName) {
  terminals->rows = {RowOf(Complete("T1", "Pier 400"))};
  auto page = Page();
  Select(*page, 0);
  // The action opens a question that names the terminal, so the user can see which one is meant.
  page->View()->Frame()->ActionInvoked.Invoke("delete");
  ASSERT_NE(page->OpenDialog(), nullptr);
  EXPECT_EQ(page->OpenDialog()->Title(), "Delete Pier 400?");
  terminals->calls.clear();
  // Called directly, without an answer to the dialog. The delete must come before the list read,
  // or the reload could still show the row.
  ASSERT_EQ(RunOn(*dispatcher, page->DeleteAsync(terminals->rows[0], nullptr)), nullptr);
  EXPECT_EQ(terminals->calls, (std::vector<std::string>{"Delete(T1)", "List"}));
}

// Reuses the fake and dispatcher of the list page tests and adds the choice data an editor needs.
class TerminalEditorTest : public TerminalsPageTest {
 protected:
  // Overwrites the fake's operators, ports and these contacts and phones on each call, so a test
  // that needs other data must change it afterwards or build the editor itself. Passing no
  // terminal opens the editor for a new one.
  std::shared_ptr<TerminalEditorPage> Editor(std::optional<Terminal> terminal) {
    terminals->operators = {OrganizationOf("OP1", "APM Terminals"), OrganizationOf("OP2", "TraPac LLC")};
    terminals->operators[1].Status = OrganizationStatus::Inactive;
    modules::haulvane::Place lax = PlaceOf("USLAX", "Los Angeles");
    lax.TimeZone = "America/Los_Angeles";
    modules::haulvane::Place chi = PlaceOf("USCHI", "Chicago");
    chi.TimeZone = "America/Chicago";
    terminals->ports = {lax, chi};
    // G2 belongs to both operators and G1 to OP1 alone, so a change of operator can either keep or
    // lose the chosen contact.
    terminals->contacts["OP1"] = {ChoiceOf("G1", "Gate desk", "Gate"), ChoiceOf("G2", "Night gate", "Gate")};
    terminals->contacts["OP2"] = {ChoiceOf("G2", "Night gate", "Gate")};
    terminals->phones["G1"] = "+1 310 555 0199";
    terminals->phones["G2"] = "+1 310 555 0200";
    auto editor = std::make_shared<TerminalEditorPage>(terminals, std::move(terminal), terminals);
    editor->SetDispatcher(dispatcher);
    tirsane::UiElement::Place(*editor, tirsane::gfx::Rect::FromXYWH(0, 0, 1280, 820));
    EXPECT_EQ(RunOn(*dispatcher, editor->LoadAsync()), nullptr);
    return editor;
  }
  // Resolves the id to an index and selects that, so the change handlers run as they do for a
  // choice in the box.
  static void Choose(tirsane::LookupBox& lookup, const std::string& id) {
    lookup.SetSelectedIndex(lookup.Resolve(id));
  }
};

TEST_F(TerminalEditorTest, ANewTerminal) {
  auto editor = Editor(std::nullopt);
  // With no operator or gate contact to look up, loading asks for the two choice lists and nothing
  // more.
  EXPECT_EQ(terminals->calls, (std::vector<std::string>{"OperatorChoices", "PortChoices"}));
  EXPECT_EQ(editor->HeaderTitle(), "New terminal");
  EXPECT_EQ(editor->HeaderState(), "New");
  EXPECT_EQ(editor->Smdg()->Text(), "\u2014 (entered by hand)");
  EXPECT_EQ(editor->ChoiceText("kind"), "Marine");
  EXPECT_EQ(editor->Choice("kind")->Items().back(), "CFS");
  EXPECT_TRUE(editor->Text("name")->IsEnabled());
  EXPECT_TRUE(editor->Port()->IsEnabled());
  // Reading an untouched form must not invent answers: dual transactions stay unset rather than
  // false, while the kind starts as Marine.
  const Terminal read = editor->Read();
  EXPECT_EQ(read.Kind, TerminalKind::Marine);
  EXPECT_EQ(read.DualTransactions, std::nullopt);
  EXPECT_EQ(read.CatalogueId, "");
}

TEST_F(TerminalEditorTest, ACatalogueTerminalKeepsItsNameAndPort) {
  Terminal ect = Complete("T7", "Euromax");
  ect.Kind = TerminalKind::Cfs;
  ect.CatalogueId = "NLRTM-EMX";
  ect.Smdg = "EMX";
  ect.Address = "Maasvlakte 2";
  ect.Latitude = 51.95;
  ect.Longitude = 4.03;
  ect.DualTransactions = true;
  ect.AppointmentSystem = "Portbase";
  ect.GateContactId = "G1";
  // The stored contact G1 makes the load look up its phone as well, which the Phone field shows
  // below.
  auto editor = Editor(ect);
  EXPECT_EQ(editor->HeaderTitle(), "Euromax");
  EXPECT_EQ(editor->HeaderState(), "Active");
  // The catalogue id locks the name and port; a terminal entered by hand has both open.
  EXPECT_FALSE(editor->Text("name")->IsEnabled());
  EXPECT_FALSE(editor->Port()->IsEnabled());
  EXPECT_EQ(editor->ChoiceText("kind"), "CFS");
  EXPECT_EQ(editor->Smdg()->Text(), "EMX");
  EXPECT_EQ(editor->ReadOnlyField("Phone")->Text(), "+1 310 555 0199");
  // Everything set on the terminal must survive the trip through the form, address and coordinates
  // included, or a save would lose it.
  EXPECT_EQ(editor->Read(), ect);
  // Filling the form while loading does not count as an edit.
  EXPECT_FALSE(editor->Form()->Frame()->IsDirty());
}

TEST_F(TerminalEditorTest, TheTimeZoneFollowsOnlyAnEmptyChoice) {
  auto editor = Editor(std::nullopt);
  EXPECT_EQ(editor->ChoiceText("timeZone"), "");
  // The zone is still empty, so the port's zone fills it in.
  Choose(*editor->Port(), "USCHI");
  EXPECT_EQ(editor->ChoiceText("timeZone"), "America/Chicago");
  // The zone now has a value, so the new port changes the locode and leaves America/Chicago
  // standing. A zone that was already chosen is not overwritten.
  Choose(*editor->Port(), "USLAX");
  EXPECT_EQ(editor->ChoiceText("timeZone"), "America/Chicago");
  EXPECT_EQ(editor->Read().PortLocode, "USLAX");
}

TEST_F(TerminalEditorTest, TwoPortsWithOneLocodeStillLoad) {
  modules::haulvane::Place first = PlaceOf("USLAX", "Los Angeles");
  first.TimeZone = "America/Los_Angeles";
  modules::haulvane::Place twin = PlaceOf("USLAX", "Los Angeles (old)");
  twin.TimeZone = "America/Denver";
  // Built by hand because Editor() would replace the two ports set on the next line.
  auto editor = std::make_shared<TerminalEditorPage>(terminals, std::nullopt, terminals);
  terminals->ports = {first, twin};
  ASSERT_EQ(RunOn(*dispatcher, editor->LoadAsync()), nullptr);
  // The duplicate locode neither fails the load nor adds an entry; the first port's zone is kept
  // and America/Denver is ignored.
  EXPECT_EQ(editor->PortTimeZones().size(), 1u);
  EXPECT_EQ(editor->PortTimeZones().at("USLAX"), "America/Los_Angeles");
}

TEST_F(TerminalEditorTest, TheGateContactFollowsTheOperator) {
  Terminal pier = Complete("T2", "Pier 400");
  pier.GateContactId = "G1";
  auto editor = Editor(pier);
  std::vector<base::Task<>> work;
  auto working = editor->Working.SubscribeScoped([&](const base::Task<>& task) { work.push_back(task); });
  // A new contact starts one task, the lookup of its phone.
  Choose(*editor->GateContact(), "G2");
  ASSERT_EQ(work.size(), 1u);
  ASSERT_EQ(RunOn(*dispatcher, work[0]), nullptr);
  EXPECT_EQ(editor->ReadOnlyField("Phone")->Text(), "+1 310 555 0200");
  // OP2 also lists G2, so the contact and its phone are kept across the change.
  Choose(*editor->Operator(), "OP2");
  ASSERT_EQ(work.size(), 2u);
  ASSERT_EQ(RunOn(*dispatcher, work[1]), nullptr);
  EXPECT_EQ(editor->GateContact()->SelectedId(), "G2");
  EXPECT_EQ(editor->ReadOnlyField("Phone")->Text(), "+1 310 555 0200");
  // Takes G2 away from OP1 after the editor was built, so going back to OP1 leaves the chosen
  // contact without a match.
  terminals->contacts["OP1"] = {ChoiceOf("G1", "Gate desk", "Gate")};
  Choose(*editor->Operator(), "OP1");
  ASSERT_EQ(RunOn(*dispatcher, work.back()), nullptr);
  EXPECT_EQ(editor->GateContact()->SelectedId(), std::nullopt);
  EXPECT_EQ(editor->ReadOnlyField("Phone")->Text(), "");
  // Three choices made three tasks; dropping the contact clears the phone without starting a
  // fourth.
  EXPECT_EQ(work.size(), 3u);
  // A cleared contact reads as an empty string.
  EXPECT_EQ(editor->Read().GateContactId, "");
}

TEST_F(TerminalEditorTest, AFormWithoutAChoiceBoxFailsAtOnce) {
  std::string text;
  {
    // This first swap serves to get hold of the original text; the inner block ends it before the
    // second swap begins.
    SwappedContract swapped("terminals.form.json", "{}");
    text = swapped.Original();
  }
  const auto at = text.find("\"key\": \"pool\"");
  // Stops the test here if the key is written differently, since `replace` at npos would throw.
  ASSERT_NE(at, std::string::npos);
  // Renames the key and leaves the rest of the form as it was, so the missing choice is the one
  // thing that can fail.
  text.replace(at, std::string("\"key\": \"pool\"").size(), "\"key\": \"chassis\"");
  SwappedContract swapped("terminals.form.json", text);
  try {
    // The constructor itself has to throw, before any load, and name both the file and the missing
    // key. FAIL is reached if it does not.
    TerminalEditorPage page(terminals, std::nullopt, terminals);
    FAIL();
  } catch (const base::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "terminals.form.json has no choice 'pool'.");
  }
}

TEST_F(TerminalEditorTest, SaveSendsTheTerminalOnce) {
  auto editor = Editor(Complete("T2", "Pier 400"));
  TerminalSaved refused;
  // A refusal is a normal answer of the save, so the task succeeds and the editor keeps the
  // sentence in LastRefusal.
  refused.Refusal = "Gate hours read like 07:00\u201317:00.";
  terminals->answer = refused;
  std::vector<base::Task<>> work;
  auto working = editor->Working.SubscribeScoped([&](const base::Task<>& task) { work.push_back(task); });
  // One request starts one task, and running it sends the terminal a single time, refused or not.
  editor->Form()->Frame()->SaveRequested.Invoke();
  ASSERT_EQ(work.size(), 1u);
  ASSERT_EQ(RunOn(*dispatcher, work[0]), nullptr);
  EXPECT_EQ(editor->LastRefusal(), refused.Refusal);
  EXPECT_EQ(terminals->saved.size(), 1u);
  EXPECT_EQ(terminals->saved[0].TimeZone, "America/Los_Angeles");
}

}  // namespace
}  // namespace haulvane_terminals_test
