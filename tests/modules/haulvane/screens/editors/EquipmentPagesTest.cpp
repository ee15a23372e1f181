/*
 * Drives the equipment list page and its editor against the in-memory ports, without a real store.
 * The first tests call the list's record rules directly for header figures, cell text, search and
 * refusals. The later ones load a page or editor through the fixture, raise the events a user
 * would cause, run the resulting tasks on the dispatcher and then check what reached the ports.
 * Because the fixture's helpers already load once, read counts start from one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "application/relay/RelayException.h"
#include "markup/contracts/MainViewAction.h"
#include "markup/frames/MainView.h"
#include "markup/frames/MainViewFrame.h"
#include "markup/frames/RecordForm.h"
#include "markup/frames/RecordFormFrame.h"
#include "modules/haulvane/contracts/exceptions/AccountingNotComposedException.h"
#include "modules/haulvane/screens/editors/EquipmentEditorPage.h"
#include "modules/haulvane/screens/editors/EquipmentFakes.h"
#include "modules/haulvane/screens/editors/EquipmentPage.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/StatusBadge.h"
#include "tirsane/controls/StatusOption.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace haulvane_editors_test {
namespace {

using UnitSource = EquipmentPage::UnitRecords;

// Leaving days out gives a row without a day count, which the days cell shows as a dash.
EquipmentRow RowOf(EquipmentUnit unit, std::optional<std::int32_t> days = {}) {
  EquipmentRow row;
  row.Unit = std::move(unit);
  row.Days = days;
  return row;
}

class EquipmentPagesTest : public ::testing::Test {
 protected:
  // Returns a page that has been loaded once, so ports->lists is 1 afterwards. Rows and faults
  // must be set on the ports before this is called.
  std::shared_ptr<EquipmentPage> List() {
    auto page = std::make_shared<EquipmentPage>(ports, ports);
    page->SetDispatcher(dispatcher);
    // The subscriptions are held by the fixture so that they outlast this helper; the page goes on
    // raising events after it returns.
    subscriptions.push_back(
        page->Working.SubscribeScoped([this](base::Task<> task) { work.push_back(task); }));
    subscriptions.push_back(page->EditorRequested.SubscribeScoped(
        [this](const std::optional<EquipmentUnit>& unit) { editors.push_back(unit); }));
    // A null result means the load raised nothing, so this helper also asserts that the page deals
    // with any list fault set beforehand.
    EXPECT_EQ(RunOn(*dispatcher, page->RequeryAsync()), nullptr);
    return page;
  }
  // The index follows the order of the loaded items, and at() throws if there is no such row.
  void Select(EquipmentPage& page, std::size_t index) {
    page.View()->List()->SetSelectedItem(page.View()->List()->Items().at(index));
  }
  // Passing no unit opens the editor for a new one. Loading comes before any check, since the day
  // count depends on the date the port supplies.
  std::shared_ptr<EquipmentEditorPage> Editor(std::optional<EquipmentUnit> unit) {
    auto editor = std::make_shared<EquipmentEditorPage>(ports, std::move(unit), ports);
    editor->SetDispatcher(dispatcher);
    subscriptions.push_back(editor->Closed.SubscribeScoped([this](bool flag) { closed.push_back(flag); }));
    EXPECT_EQ(RunOn(*dispatcher, editor->LoadAsync()), nullptr);
    return editor;
  }

  std::shared_ptr<FakeEquipmentPorts> ports = std::make_shared<FakeEquipmentPorts>();
  std::shared_ptr<tirsane::FrameDispatcher> dispatcher = std::make_shared<tirsane::FrameDispatcher>();
  // Tasks the page starts by itself in answer to an action. A test runs the latest one to its end
  // before it looks at the ports.
  std::vector<base::Task<>> work;
  std::vector<std::optional<EquipmentUnit>> editors;
  std::vector<bool> closed;
  std::vector<base::EventSubscription> subscriptions;
};

TEST_F(EquipmentPagesTest, TheHeaderCountsDueUnitsAndTheDailyRateOnHire) {
  const UnitSource records;
  const markup::IMainViewRecords::Rows rows = {
      tirsane::Item(RowOf(UnitOf("C-1", EquipmentStatus::OnHire, "40"))),
      tirsane::Item(RowOf(UnitOf("C-2", EquipmentStatus::OffHireDue, "35"))),
      tirsane::Item(RowOf(UnitOf("C-3", EquipmentStatus::InShop, "50"))),
      tirsane::Item(RowOf(UnitOf("C-4", EquipmentStatus::Idle, "20")))};
  EXPECT_EQ(records.Derived("offHireDue", rows), "1");
  // The unit due for off-hire still costs money: 40 for C-1 plus 35 for C-2 gives 75.00. The unit
  // in the shop at 50 and the idle one at 20 are left out.
  EXPECT_EQ(records.Derived("onHirePerDay", rows), "75.00");
  // An unknown header key yields a dash, whereas an unknown cell key throws, as the next test
  // shows.
  EXPECT_EQ(records.Derived("other", rows), "\u2014");
}

TEST_F(EquipmentPagesTest, CellsSearchAndRefusals) {
  const UnitSource records;
  EXPECT_EQ(UnitSource::CellOf(RowOf(UnitOf("C-1", EquipmentStatus::OnHire, "40")), "days"), "\u2014");
  // A negative count is shown as it stands, not clamped to zero or replaced by the dash.
  EXPECT_EQ(UnitSource::CellOf(RowOf(UnitOf("C-1", EquipmentStatus::OnHire, "40"), -3), "days"), "-3");
  EXPECT_EQ(UnitSource::CellOf(RowOf(UnitOf("C-1", EquipmentStatus::OnHire, "1250.5")), "rate"), "1,250.50");
  EXPECT_EQ(UnitSource::CellOf(RowOf(UnitOf("C-1", EquipmentStatus::OffHireDue, "1")), "statusCell"),
            "Off-hire due");
  // A plain try block is used because the message text is checked as well as the exception type;
  // reaching the line after the call is itself a failure.
  try {
    UnitSource::CellOf(RowOf(UnitOf("C-1", EquipmentStatus::OnHire, "40")), "colour");
    ADD_FAILURE() << "no failure";
  } catch (const base::ArgumentOutOfRangeException& e) {
    EXPECT_NE(std::string(e.what()).find("Not a key in equipment.view.json."), std::string::npos);
  }
  EXPECT_THROW(records.Cell(tirsane::Item(), "num"), base::ArgumentNullException);

  const tirsane::Item unit(RowOf(UnitOf("DCLZ400123", EquipmentStatus::OnHire, "40", "TRAC Intermodal")));
  // "dclz 400" finds DCLZ400123 although the case differs and the number has no space. " PIER " is
  // found in the last known place that UnitOf fills in, despite its padding, and an empty query
  // matches.
  for (const char* query : {"dclz 400", "trac inter", " PIER ", ""})
    EXPECT_TRUE(records.Matches(unit, query)) << query;
  EXPECT_FALSE(records.Matches(unit, "genset"));

  markup::MainViewAction offHire;
  offHire.Name = "action-1";
  // The same action is refused for a unit on hire and allowed for one that is due, so the status
  // decides. Deleting the on-hire unit further down is not refused.
  EXPECT_EQ(records.Refusal(tirsane::Item(RowOf(UnitOf("C-1", EquipmentStatus::OnHire, "40"))), offHire),
            EquipmentPage::NotDue);
  EXPECT_EQ(records.Refusal(tirsane::Item(RowOf(UnitOf("C-2", EquipmentStatus::OffHireDue, "40"))), offHire),
            std::nullopt);
  markup::MainViewAction remove;
  remove.Name = "delete";
  EXPECT_EQ(records.Refusal(unit, remove), std::nullopt);
}

TEST_F(EquipmentPagesTest, OffHireDeleteAndEditFromTheBlade) {
  ports->rows = {RowOf(UnitOf("C-1", EquipmentStatus::OnHire, "40")),
                 RowOf(UnitOf("C-2", EquipmentStatus::OffHireDue, "35"))};
  auto page = List();
  ASSERT_EQ(page->View()->List()->Items().size(), 2u);
  Select(*page, 1);
  // Invoking the action hands a task to Working; the off-hire is checked at the port after that
  // task has been run.
  page->View()->Frame()->ActionInvoked.Invoke("action-1");
  ASSERT_EQ(work.size(), 1u);
  ASSERT_EQ(RunOn(*dispatcher, work[0]), nullptr);
  EXPECT_EQ(ports->offHired, std::vector<std::string>{"C-2"});
  // One read came from List() and the second from the reload after the successful off-hire.
  EXPECT_EQ(ports->lists, 2);

  ports->offHireRefusal = "The pool has not confirmed the return.";
  // The fake still lists C-2 as due after its off-hire, so index 1 can be used again.
  Select(*page, 1);
  page->View()->Frame()->ActionInvoked.Invoke("action-1");
  ASSERT_EQ(RunOn(*dispatcher, work.back()), nullptr);
  // A refused off-hire changes nothing, so the list isn't read again and the count stays at 2.
  EXPECT_EQ(ports->lists, 2);

  // One unit is deleted at once, with no question.
  Select(*page, 0);
  page->View()->Frame()->ActionInvoked.Invoke("delete");
  ASSERT_EQ(RunOn(*dispatcher, work.back()), nullptr);
  EXPECT_EQ(ports->deleted, std::vector<std::string>{"C-1"});
  // The delete succeeded and causes the third read.
  EXPECT_EQ(ports->lists, 3);

  Select(*page, 0);
  page->View()->Frame()->ActionInvoked.Invoke("edit");
  // Edit goes out as an event carrying the selected unit; opening the editor is left to whoever
  // listens.
  ASSERT_EQ(editors.size(), 1u);
  EXPECT_EQ(editors[0]->Num, "C-1");
}

TEST_F(EquipmentPagesTest, OnlyAnUnreachableInstallIsCaught) {
  // List() expects its load to end without an exception, so the page must turn this fault into the
  // list's empty message.
  ports->listFault = std::make_exception_ptr(application::RelayUnreachableException(
      {.Code = "unreachable", .Message = "The install does not answer."}));
  auto page = List();
  EXPECT_EQ(page->View()->List()->EmptyMessage(), "The install does not answer.");
  ports->listFault = std::make_exception_ptr(AccountingNotComposedException());
  // This exception has to come out of the task, and the earlier message stays in place rather than
  // being replaced.
  EXPECT_NE(RunOn(*dispatcher, page->RequeryAsync()), nullptr);
  EXPECT_EQ(page->View()->List()->EmptyMessage(), "The install does not answer.");

  // A page built without ports needs no load to explain itself; the message is there straight
  // after construction.
  auto bare = std::make_shared<EquipmentPage>(nullptr, nullptr);
  EXPECT_EQ(bare->View()->List()->EmptyMessage(), EquipmentPage::NoStore);
}

TEST_F(EquipmentPagesTest, TheEditorCountsDaysFromTheInstallsDate) {
  auto onHire = UnitOf("C-1", EquipmentStatus::OnHire, "40");
  onHire.OnHireSince = base::DateOnly::FromYearMonthDay(std::chrono::year{2026} / 12 / 1);
  auto editor = Editor(onHire);
  // The fake's date is 11 December and the hire began on the 1st, so the count is 10, whatever the
  // machine's clock says.
  EXPECT_EQ(editor->Text("days")->Text(), "10");
  EXPECT_FALSE(editor->Text("days")->IsEnabled());
  EXPECT_FALSE(editor->Text("num")->IsEnabled());
  EXPECT_EQ(editor->Text("rate")->Text(), "40.00");
  EXPECT_EQ(editor->Form()->StatusBadge()->Current()->Tone, tirsane::StatusTone::Pass);

  auto idle = onHire;
  idle.Status = EquipmentStatus::Idle;
  // OnHireSince is still set on this copy, so it is the idle status that blanks the count.
  EXPECT_EQ(Editor(idle)->Text("days")->Text(), "");

  auto odd = onHire;
  odd.Kind = "Flatbed";
  auto oddEditor = Editor(odd);
  // "Flatbed" is not among the choices, so nothing is selected, and the save sends an empty kind
  // instead of the loaded text.
  EXPECT_EQ(oddEditor->Kind()->SelectedIndex(), -1);
  ASSERT_EQ(RunOn(*dispatcher, oddEditor->SaveAsync()), nullptr);
  EXPECT_EQ(ports->saves.back().Kind, "");

  auto fresh = Editor(std::nullopt);
  EXPECT_EQ(fresh->Title(), "New unit");
  EXPECT_EQ(fresh->Form()->StatusBadge()->Current()->Text, "Idle");
  // A new unit shows Idle but offers no moves.
  EXPECT_TRUE(fresh->Form()->StatusBadge()->Transitions().empty());
}

TEST_F(EquipmentPagesTest, TheRateIsCheckedAndAMoveIsTheBaseOfTheNextSave) {
  auto editor = Editor(UnitOf("C-1", EquipmentStatus::OnHire, "40"));
  // The three texts cover a negative, a word and a number with two points. Each is refused before
  // the port is called, and the save task still ends without an exception.
  for (const char* typed : {"-1", "abc", "1.2.3"}) {
    editor->Text("rate")->SetText(typed);
    ASSERT_EQ(RunOn(*dispatcher, editor->SaveAsync()), nullptr);
    EXPECT_TRUE(ports->saves.empty()) << typed;
    EXPECT_EQ(editor->LastRefusal(), EquipmentEditorPage::RateRefusal);
  }
  // Typed before the move on purpose. The move's answer carries rate 40, yet the save must send
  // 42.5, so the typed text outlives the move and its spaces are dropped.
  editor->Text("rate")->SetText(" 42.5 ");
  ASSERT_EQ(RunOn(*dispatcher, editor->MoveAsync("In shop")), nullptr);
  // A label that matches no status is ignored: no exception, and moves holds just the first one.
  ASSERT_EQ(RunOn(*dispatcher, editor->MoveAsync("Nowhere")), nullptr);
  EXPECT_EQ(ports->moves, std::vector<EquipmentStatus>{EquipmentStatus::InShop});
  ASSERT_EQ(RunOn(*dispatcher, editor->SaveAsync()), nullptr);
  ASSERT_EQ(ports->saves.size(), 1u);
  // The editor was opened with an on-hire unit, so this status and the shop date can come only
  // from the unit the move returned.
  EXPECT_EQ(ports->saves[0].Status, EquipmentStatus::InShop);
  EXPECT_EQ(ports->saves[0].InShopSince, ports->today);
  EXPECT_EQ(ports->saves[0].Rate.ToString(), "42.5");
  EXPECT_FALSE(ports->creates[0]);
  // One entry shows that neither the refused saves nor the move closed the editor.
  EXPECT_EQ(closed, std::vector<bool>{true});
}

}  // namespace
}  // namespace haulvane_editors_test
