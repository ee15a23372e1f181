/*
 * Draws the terminals list, the catalogue dialog over that list, and the terminal editor into PNG
 * files. Each test fills a FakeTerminals, hands it to a page, and runs the page's tasks to their
 * end on the fixture's dispatcher before saving, so the picture shows loaded data. The assertions
 * check that tasks ended without an exception and that the dialog is there; none of them looks at
 * the picture itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "markup/frames/MainView.h"
#include "modules/haulvane/screens/blocks/CatalogueBody.h"
#include "modules/haulvane/screens/terminals/TerminalCatalogueDialog.h"
#include "modules/haulvane/screens/terminals/TerminalEditorPage.h"
#include "modules/haulvane/screens/terminals/TerminalsFakes.h"
#include "modules/haulvane/screens/terminals/TerminalsPage.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/scene/UiScene.h"

namespace haulvane_terminals_test {
namespace {

using haulvane_parties_test::SaveScene;

// Fills in one terminal completely, with fixed values for whatever the parameters leave out. A
// caller that wants a sparse terminal has to blank fields afterwards, as Rows does for Joliet.
Terminal Made(std::string id, std::string name, std::string port, std::string firms, TerminalKind kind) {
  Terminal terminal;
  terminal.Id = std::move(id);
  terminal.Name = std::move(name);
  terminal.PortLocode = std::move(port);
  terminal.Firms = std::move(firms);
  terminal.Kind = kind;
  terminal.OperatorOrganizationId = "OP1";
  terminal.TimeZone = "America/Los_Angeles";
  terminal.Gate = "Mon\u2013Fri 07:00\u201317:00";
  terminal.AppointmentSystem = "Port portal";
  terminal.ChassisPool = "Pool of pools";
  terminal.DualTransactions = true;
  return terminal;
}

// The three rows go from full to sparse: Pier 400 has an operator, a port and line calls; TraPac
// names operator OP1 by id but carries no operator record; Joliet has neither operator nor port.
// The order matters, because the tests pick rows by index: 2 for the selected row, 0 for the
// terminal in the editor.
std::vector<TerminalRow> Rows() {
  OrganizationSummary apm = OrganizationOf("OP1", "APM Terminals Pacific", {OrganizationRole::Vendor});
  modules::haulvane::Place lax = PlaceOf("USLAX", "Los Angeles");
  TerminalRow pier;
  pier.Terminal = Made("T1", "Pier 400", "USLAX", "Y258", TerminalKind::Marine);
  pier.Terminal->Smdg = "APMT";
  pier.Terminal->CatalogueId = "USLAX-APMT";
  pier.Operator = apm;
  pier.Port = lax;
  // Two lines call here but Calls below details only Maersk, so Hapag-Lloyd is a line without call
  // details.
  pier.LinesCalling = std::make_shared<std::vector<base::wire::NullableText>>(
      std::vector<base::wire::NullableText>{"Maersk", "Hapag-Lloyd"});
  LineCall call;
  call.Line = "Maersk";
  call.Services = "TP1";
  call.Empties = "Return to Pier 400";
  call.FreeTime = "4 days";
  pier.Calls = ListOf(std::vector<LineCall>{call});
  TerminalRow trapac;
  trapac.Terminal = Made("T2", "TraPac", "USLAX", "Y309", TerminalKind::Marine);
  trapac.Port = lax;
  TerminalRow ramp;
  ramp.Terminal = Made("T3", "Joliet Intermodal", "USCHI", "", TerminalKind::RailRamp);
  ramp.Terminal->OperatorOrganizationId = "";
  ramp.Terminal->TimeZone = "";
  ramp.Terminal->Gate = "";
  return {pier, trapac, ramp};
}

class TerminalsPicturesTest : public ::testing::Test {
 protected:
  std::shared_ptr<FakeTerminals> terminals = std::make_shared<FakeTerminals>();
  std::shared_ptr<tirsane::FrameDispatcher> dispatcher = std::make_shared<tirsane::FrameDispatcher>();
};

TEST_F(TerminalsPicturesTest, Terminals) {
  terminals->rows = Rows();
  auto page = std::make_shared<TerminalsPage>(terminals, terminals);
  page->SetDispatcher(dispatcher);
  // The rows have to be loaded before an item can be selected by index.
  ASSERT_EQ(RunOn(*dispatcher, page->RequeryAsync()), nullptr);
  const auto& list = page->View()->List();
  list->SetSelectedItem(list->Items().at(2));
  SavePage(page, "haulvane-terminals.png");

  // The catalogue over the list: page 2 at the ports in the list, with picks on both pages.
  tirsane::UiScene scene;
  Attach(scene, page);
  // OpenCatalogue returns the dialog and not its loading task, which arrives through Working. The
  // subscription must therefore exist before the catalogue is opened, and work.back() is then the
  // latest task reported.
  std::vector<base::Task<>> work;
  auto working = page->Working.SubscribeScoped([&](const base::Task<>& task) { work.push_back(task); });
  std::vector<CatalogueTerminalRow> first;
  // The ids run from E0 to E49, so E50 to E53 on the second page cannot clash with them.
  for (int i = 0; i < 50; ++i)
    first.push_back(
        EntryOf("E" + std::to_string(i), "R" + std::to_string(i), "Rotterdam " + std::to_string(i)));
  terminals->page = PageOf(first, 1386, 4);
  auto dialog = page->OpenCatalogue();
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(RunOn(*dispatcher, work.back()), nullptr);
  // This pick has to be made while the first page is showing, since ShowPageAsync(2) brings in
  // other rows.
  dialog->Body()->Grid()->SetTicked(dialog->Body()->Grid()->Items()[3], true);
  CatalogueTerminalRow ect = EntryOf("E50", "ECTDE", "ECT Delta");
  ect.Entry->Operator = "Hutchison Ports ECT";
  ect.InList = true;
  CatalogueTerminalRow emx = EntryOf("E51", "EMX", "Euromax");
  emx.Entry->Operator = "Hutchison Ports ECT";
  CatalogueTerminalRow rwg = EntryOf("E52", "RWG", "Rotterdam World Gateway");
  rwg.Entry->Operator = "RWG";
  rwg.AddsPort = true;
  CatalogueTerminalRow apm = EntryOf("E53", "APMII", "APM Terminals Maasvlakte II");
  apm.Entry->Operator = "APM Terminals";
  terminals->page = PageOf({ect, emx, rwg, apm}, 1386, 4);
  ASSERT_EQ(RunOn(*dispatcher, dialog->ShowPageAsync(2)), nullptr);
  // Items 1 and 2 are Euromax and RWG. The page then shows four kinds of row: already in the list
  // (ECT), ticked (Euromax), ticked and adding a port (RWG), and plain (Maasvlakte II).
  dialog->Body()->Grid()->SetTicked(dialog->Body()->Grid()->Items()[1], true);
  dialog->Body()->Grid()->SetTicked(dialog->Body()->Grid()->Items()[2], true);
  ASSERT_EQ(scene.Dialogs().size(), 1u);
  SaveScene(scene, "haulvane-terminal-catalogue.png");
}

TEST_F(TerminalsPicturesTest, TerminalEditor) {
  terminals->operators = {OrganizationOf("OP1", "APM Terminals Pacific")};
  modules::haulvane::Place lax = PlaceOf("USLAX", "Los Angeles");
  lax.TimeZone = "America/Los_Angeles";
  terminals->ports = {lax, PlaceOf("USLGB", "Long Beach")};
  // The keys form a chain that must match: the terminal's operator OP1 leads to contact G1, and G1
  // leads to the phone number.
  terminals->contacts["OP1"] = {ChoiceOf("G1", "Gate desk", "Gate supervisor")};
  terminals->phones["G1"] = "+1 310 555 0199";
  // A copy taken out of the temporary rows, so setting the gate contact touches this terminal
  // alone.
  Terminal pier = Rows()[0].Terminal.value();
  pier.GateContactId = "G1";
  auto editor = std::make_shared<TerminalEditorPage>(terminals, pier, terminals);
  editor->SetDispatcher(dispatcher);
  ASSERT_EQ(RunOn(*dispatcher, editor->LoadAsync()), nullptr);
  SavePage(editor, "haulvane-terminal-editor.png");
}

}  // namespace
}  // namespace haulvane_terminals_test
