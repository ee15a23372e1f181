/*
 * Checks the lanes list and the lane editor against one FakeLanes that plays both the query and
 * the command port. Loads are tasks that RunOn drives on the shared dispatcher, while deletes and
 * saves started from a button come out through the Working event and run when the test runs them.
 * The fake can hold answers, fail or refuse, which lets the tests fix the order in which
 * overlapping loads and submissions finish.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "markup/contracts/MainViewContract.h"
#include "markup/frames/MainView.h"
#include "markup/frames/MainViewFrame.h"
#include "markup/frames/RecordForm.h"
#include "markup/frames/RecordFormFrame.h"
#include "modules/haulvane/screens/HaulvaneContractsTestApi.h"
#include "modules/haulvane/screens/network/LaneEditorPage.h"
#include "modules/haulvane/screens/network/LanesPage.h"
#include "modules/haulvane/screens/network/NetworkFakes.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/data/DataGrid.h"

namespace haulvane_network_test {
namespace {

// Miles stay unset and the name empty, and the list shows a dash for both.
Lane LaneRecordOf(std::string code, std::string origin, LaneDestinationKind kind, std::string destination,
                  std::string port = "USLAX") {
  Lane lane;
  lane.Code = std::move(code);
  lane.Name = "";
  lane.PortLocode = std::move(port);
  lane.OriginTerminalId = std::move(origin);
  lane.DestinationKind = kind;
  lane.DestinationRef = std::move(destination);
  return lane;
}

// A missing origin or destination stands for a terminal that could not be found; the id in the
// lane itself stays as given.
LaneRow LaneRowOf(Lane lane, std::optional<Terminal> origin, std::optional<Terminal> destination,
                  int rates = 0) {
  LaneRow row;
  row.Lane = std::move(lane);
  row.Origin = std::move(origin);
  row.Destination = std::move(destination);
  row.ActiveRates = rates;
  return row;
}

class LanesPageTest : public ::testing::Test {
 protected:
  // Both ports are the same fake, so what a delete does shows in the counters that the loads use.
  // A null port gives a page that cannot list or cannot write.
  std::shared_ptr<LanesPage> Page(bool withQueries = true, bool withCommands = true) {
    auto page = std::make_shared<LanesPage>(withQueries ? lanes : nullptr, withCommands ? lanes : nullptr);
    page->SetDispatcher(dispatcher);
    tirsane::UiElement::Place(*page, tirsane::gfx::Rect::FromXYWH(0, 0, 1200, 760));
    return page;
  }
  static std::string Empty(const LanesPage& page) { return page.View()->List()->EmptyMessage().value_or(""); }
  // Rows exist once a requery has finished; before that, at() throws instead of selecting nothing.
  static void Select(const LanesPage& page, std::size_t index) {
    const auto& list = page.View()->List();
    list->SetSelectedItem(list->Items().at(index));
  }

  std::shared_ptr<FakeLanes> lanes = std::make_shared<FakeLanes>();
  std::shared_ptr<tirsane::FrameDispatcher> dispatcher = std::make_shared<tirsane::FrameDispatcher>();
  Terminal pier = TerminalOf("T1", "Pier 400", "USLAX");
  Terminal yard = TerminalOf("T2", "Long Beach Yard", "USLGB");
};

TEST_F(LanesPageTest, WithoutAQueryPortSaysSoAtOnceAndCallsNothing) {
  auto page = Page(false, false);
  EXPECT_EQ(Empty(*page), "No database is connected, so there are no lanes to list.");
  ASSERT_NE(page->View()->Frame()->PrimaryButton(), nullptr);
  EXPECT_FALSE(page->View()->Frame()->PrimaryButton()->IsEnabled());
  int editors = 0;
  auto sub = page->EditorRequested.SubscribeScoped([&](const std::optional<Lane>&) { ++editors; });
  // Raised directly, past the disabled button, to show that the page itself refuses to open an
  // editor as well.
  page->View()->Frame()->PrimaryInvoked.Invoke();
  ASSERT_EQ(RunOn(*dispatcher, page->RequeryAsync()), nullptr);
  EXPECT_EQ(lanes->lists, 0);
  EXPECT_EQ(editors, 0);
  EXPECT_EQ(Empty(*page), "No database is connected, so there are no lanes to list.");
}

TEST_F(LanesPageTest, AnUnreachableLoadShowsItsMessageUntilTheNextLoadSucceeds) {
  auto page = Page();
  EXPECT_EQ(Empty(*page), "No lane yet.");
  EXPECT_TRUE(page->View()->Frame()->PrimaryButton()->IsEnabled());
  // The failure serves a single load: the second requery succeeds without the test clearing it.
  lanes->listFailure = Unreachable("The install at example.test cannot be reached.");
  // An unreachable install is a state to show, not an error, so the task ends normally and the
  // message takes the place of the empty text.
  ASSERT_EQ(RunOn(*dispatcher, page->RequeryAsync()), nullptr);
  EXPECT_EQ(Empty(*page), "The install at example.test cannot be reached.");
  ASSERT_EQ(RunOn(*dispatcher, page->RequeryAsync()), nullptr);
  EXPECT_EQ(Empty(*page), "No lane yet.");
}

TEST_F(LanesPageTest, OtherLoadFailuresFaultTheTask) {
  auto page = Page();
  application::RelayFault fault;
  fault.Code = "refused";
  fault.Message = "No.";
  lanes->listFailure = std::make_exception_ptr(application::RelayException(fault));
  // A refusal is not handled by the page; it reaches whoever awaits the task.
  EXPECT_NE(RunOn(*dispatcher, page->RequeryAsync()), nullptr);
}

TEST_F(LanesPageTest, OnlyTheLoadStartedLastIsShown) {
  auto page = Page();
  lanes->hold = true;
  auto first = page->RequeryAsync();
  auto second = page->RequeryAsync();
  ASSERT_EQ(lanes->held.size(), 2u);
  // The second load is answered first and shown. The first one's answer then comes in late: its
  // task still ends normally, but its rows are dropped. Without that rule a slow old load would
  // overwrite a newer list.
  lanes->held[1].SetResult(
      ListOf<LaneRow>({LaneRowOf(LaneRecordOf("NEW", "T1", LaneDestinationKind::Zone, "Z1"), pier, {})}));
  ASSERT_EQ(RunOn(*dispatcher, second), nullptr);
  lanes->held[0].SetResult(
      ListOf<LaneRow>({LaneRowOf(LaneRecordOf("OLD", "T1", LaneDestinationKind::Zone, "Z1"), pier, {})}));
  ASSERT_EQ(RunOn(*dispatcher, first), nullptr);
  ASSERT_EQ(page->View()->List()->Items().size(), 1u);
  EXPECT_EQ(page->View()->List()->Items()[0].As<LaneRow>()->Lane->Code, "NEW");
}

TEST_F(LanesPageTest, ActionsNeedASelectedRow) {
  lanes->rows = {LaneRowOf(LaneRecordOf("L1", "T1", LaneDestinationKind::Facility, "T2"), pier, yard)};
  auto page = Page();
  ASSERT_EQ(RunOn(*dispatcher, page->RequeryAsync()), nullptr);
  std::vector<std::optional<Lane>> asked;
  auto sub =
      page->EditorRequested.SubscribeScoped([&](const std::optional<Lane>& lane) { asked.push_back(lane); });
  // With nothing selected, both actions end quietly: no editor is asked for and no dialog opens.
  page->View()->Frame()->ActionInvoked.Invoke("edit");
  page->View()->Frame()->ActionInvoked.Invoke("delete");
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(page->OpenDialog(), nullptr);

  Select(*page, 0);
  page->View()->Frame()->ActionInvoked.Invoke("edit");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0]->Code, "L1");
  // The primary button asks for an empty editor by sending no lane, even while a row is selected.
  page->View()->Frame()->PrimaryInvoked.Invoke();
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_FALSE(asked[1].has_value());
  page->View()->Frame()->ActionInvoked.Invoke("delete");
  ASSERT_NE(page->OpenDialog(), nullptr);
  EXPECT_EQ(page->OpenDialog()->Title(), "Delete L1?");
}

TEST_F(LanesPageTest, DeleteRunsOnlyThroughWorkingAndOnlyOnce) {
  lanes->rows = {LaneRowOf(LaneRecordOf("L1", "T1", LaneDestinationKind::Facility, "T2"), pier, yard)};
  auto page = Page();
  ASSERT_EQ(RunOn(*dispatcher, page->RequeryAsync()), nullptr);
  auto dialog = page->ConfirmDelete(lanes->rows[0]);
  ASSERT_EQ(dialog->Buttons().size(), 2u);
  EXPECT_EQ(dialog->Buttons()[0]->Text(), "Cancel");
  EXPECT_EQ(dialog->Buttons()[1]->Text(), "Delete");
  EXPECT_EQ(dialog->Width(), 420);
  // Nobody listens to Working yet, so the press has nowhere to hand its task: nothing is deleted
  // and the dialog stays open for another try.
  dialog->Buttons()[1]->Clicked.Invoke();
  EXPECT_TRUE(lanes->deleted.empty());
  EXPECT_EQ(page->OpenDialog(), dialog);

  std::vector<base::Task<>> work;
  auto sub = page->Working.SubscribeScoped([&](const base::Task<>& task) { work.push_back(task); });
  dialog->Buttons()[1]->Clicked.Invoke();
  ASSERT_EQ(work.size(), 1u);
  ASSERT_EQ(RunOn(*dispatcher, work[0]), nullptr);
  EXPECT_EQ(lanes->deleted, std::vector<std::string>{"L1"});
  // One list from the load above and one from the reload after the delete.
  EXPECT_EQ(lanes->lists, 2);
}

TEST_F(LanesPageTest, WithoutACommandPortADeleteFinishesAtOnce) {
  lanes->rows = {LaneRowOf(LaneRecordOf("L1", "T1", LaneDestinationKind::Facility, "T2"), pier, yard)};
  auto page = Page(true, false);
  // Needs no dialog, and the task is already complete when it is returned, so the dispatcher does
  // not have to run.
  auto deleting = page->DeleteAsync(lanes->rows[0], nullptr);
  EXPECT_TRUE(deleting.IsCompletedSuccessfully());
  EXPECT_TRUE(lanes->deleted.empty());
}

// An origin id whose terminal is missing reads "terminal gone", whereas an empty id reads as a
// dash: the first was set once, the second was not. A zone destination shows its bare reference,
// as there is no terminal to name.
TEST_F(LanesPageTest, CellsOfAnOriginGoneOrNeverSet) {
  LanesPage::LaneRecords records;
  const LaneRow gone =
      LaneRowOf(LaneRecordOf("L1", "T9", LaneDestinationKind::Facility, "T2"), std::nullopt, yard, 2);
  const LaneRow none =
      LaneRowOf(LaneRecordOf("L2", "", LaneDestinationKind::Zone, "ZONE-7"), std::nullopt, std::nullopt);
  EXPECT_EQ(records.Cell(gone, "originTerminalId"), "terminal gone");
  EXPECT_EQ(records.Cell(none, "originTerminalId"), "\u2014");
  EXPECT_EQ(records.Cell(none, "destRef"), "ZONE-7");
  EXPECT_EQ(records.Cell(none, "svcCell"), "SD");
  EXPECT_EQ(records.Cell(none, "name"), "\u2014");
  EXPECT_EQ(records.Cell(none, "miles"), "\u2014");
  EXPECT_EQ(records.Status(gone), "2 active rates");
  EXPECT_EQ(records.Status(none), "Unpriced");
  // One of the two lanes has no active rate, and one of them ends at a facility, so both totals
  // are 1.
  EXPECT_EQ(records.Derived("unpriced", {tirsane::Item(gone), tirsane::Item(none)}), "1");
  EXPECT_EQ(records.Derived("terminalToTerminal", {tirsane::Item(gone), tirsane::Item(none)}), "1");
  // An unknown column and an item that is no lane row are told apart by the exception type.
  EXPECT_THROW(records.Cell(gone, "nope"), base::ArgumentOutOfRangeException);
  EXPECT_THROW(records.Cell(tirsane::Item(std::string("foreign")), "id"), base::InvalidOperationException);
}

// The reason depends on the rates: a priced lane is sent elsewhere, an unpriced one gets the
// built-in sentence unless the action brings its own text under "never".
TEST_F(LanesPageTest, TheRateActionIsAlwaysRefused) {
  LanesPage::LaneRecords records;
  markup::MainViewAction action;
  action.Name = "action-1";
  const LaneRow priced =
      LaneRowOf(LaneRecordOf("L1", "T1", LaneDestinationKind::Facility, "T2"), pier, yard, 3);
  const LaneRow unpriced =
      LaneRowOf(LaneRecordOf("L2", "T1", LaneDestinationKind::Facility, "T2"), pier, yard, 0);
  EXPECT_EQ(records.Refusal(priced, action), LanesPage::LaneRecords::RatesElsewhere);
  EXPECT_EQ(records.Refusal(unpriced, action), "No tariff prices this lane yet.");
  action.Refusals = {{"never", "Price it on a tariff first."}};
  EXPECT_EQ(records.Refusal(unpriced, action), "Price it on a tariff first.");
  EXPECT_TRUE(records.CanBulk(priced, "delete"));
}

class LaneEditorTest : public LanesPageTest {
 protected:
  // The choices go into the fake before LoadAsync reads them. T3 has no port on purpose, for the
  // case where an origin has none to carry along. The load is checked with EXPECT because ASSERT
  // cannot be used in a function that returns a value.
  std::shared_ptr<LaneEditorPage> Editor(std::optional<Lane> lane) {
    lanes->terminals = {pier, yard, TerminalOf("T3", "Dry Port", "")};
    lanes->ports = {PlaceOf("USLAX", "Los Angeles"), PlaceOf("USLGB", "Long Beach")};
    auto editor = std::make_shared<LaneEditorPage>(lanes, std::move(lane), lanes);
    editor->SetDispatcher(dispatcher);
    tirsane::UiElement::Place(*editor, tirsane::gfx::Rect::FromXYWH(0, 0, 1200, 760));
    EXPECT_EQ(RunOn(*dispatcher, editor->LoadAsync()), nullptr);
    return editor;
  }
  // Matches any part of the text and does not stop at the first hit, so with several matches the
  // last one stays selected. Without a match the box keeps its choice, so a misspelt text shows up
  // as a failed check later.
  static void Pick(tirsane::ComboBox& box, const std::string& text) {
    for (std::size_t i = 0; i < box.Items().size(); ++i)
      if (box.Items()[i].find(text) != std::string::npos) box.SetSelectedIndex(static_cast<int>(i));
  }
};

TEST_F(LaneEditorTest, PortsAreCheckedCommandsFirst) {
  try {
    // Both ports are null here, so the message tells which one is checked first. EXPECT_THROW
    // could not look at the text.
    LaneEditorPage page(nullptr, std::nullopt, nullptr);
    FAIL();
  } catch (const base::ArgumentNullException& e) {
    EXPECT_NE(std::string(e.what()).find("commands"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("writes go through ILaneCommands"), std::string::npos);
  }
  EXPECT_THROW(LaneEditorPage(nullptr, std::nullopt, lanes), base::ArgumentNullException);
}

// Gives the module a private copy of its contracts with the lane form replaced, for one test.
class SwappedLaneForm {
 public:
  // The shipped text is read in the initialiser, before the body writes the replacement, so
  // Shipped() returns the original form.
  explicit SwappedLaneForm(const std::string& text)
      : shipped_(haulvane_screens_test::ContractsCopy::ShippedText("lanes.form.json")) {
    copy_.Write("lanes.form.json", text);
  }
  const std::string& Shipped() const { return shipped_; }

 private:
  haulvane_screens_test::ContractsCopy copy_;
  std::string shipped_;
};

TEST_F(LaneEditorTest, AFormWithoutTheOriginLookupFailsAtConstruction) {
  std::string text;
  {
    SwappedLaneForm probe("{}");
    text = probe.Shipped();
  }
  const std::string key = "\"key\": \"originTerminalId\"";
  // If the form ever spells this key differently, the test stops here instead of replacing at a
  // position that does not exist.
  ASSERT_NE(text.find(key), std::string::npos);
  text.replace(text.find(key), key.size(), "\"key\": \"originElsewhere\"");
  // Must stand before the editor is built, since the form is checked in the constructor.
  SwappedLaneForm swapped(text);
  try {
    LaneEditorPage page(lanes, std::nullopt, lanes);
    FAIL();
  } catch (const base::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "lanes.form.json has no lookup 'originTerminalId'.");
  }
}

TEST_F(LaneEditorTest, TheOriginCarriesItsPortAlong) {
  auto editor = Editor(LaneRecordOf("L1", "T1", LaneDestinationKind::Facility, "T2"));
  EXPECT_EQ(editor->Port()->Text(), "USLAX \u00b7 Los Angeles");
  Pick(*editor->Origin(), "Long Beach");
  EXPECT_EQ(editor->PortLocode(), "USLGB");
  EXPECT_FALSE(editor->RouteRefusal().has_value());
  // This terminal has no port, so the one from the previous origin stays; an empty value would
  // wipe a port that was already chosen.
  Pick(*editor->Origin(), "Dry Port");
  EXPECT_EQ(editor->PortLocode(), "USLGB");
  EXPECT_EQ(editor->Port()->Text(), "USLGB \u00b7 Long Beach");
}

TEST_F(LaneEditorTest, AZoneHasNoDestinationsAndHoldsSave) {
  auto editor = Editor(std::nullopt);
  Pick(*editor->Kind(), "Zone");
  EXPECT_TRUE(editor->Destination()->Rows().empty());
  EXPECT_EQ(editor->ReadOnlyField("Service type")->Text(), "SD");
  // With no zone to pick, the lane cannot have a destination, so the editor gives the reason and
  // keeps Save disabled.
  EXPECT_EQ(editor->RouteRefusal(),
            "No zone exists yet. Create one in Zones before a lane can end at a zone.");
  EXPECT_FALSE(editor->Form()->Frame()->SaveEnabled());
}

TEST_F(LaneEditorTest, ANewOriginEqualToTheDestinationClearsIt) {
  auto editor = Editor(LaneRecordOf("L1", "T1", LaneDestinationKind::Facility, "T2"));
  // Opening the lane keeps its destination while the form is filled.
  EXPECT_EQ(editor->Destination()->SelectedId(), "T2");
  // Three terminals less the origin T1: a lane cannot end where it starts.
  EXPECT_EQ(editor->Destination()->Rows().size(), 2u);
  // The new origin is T2, which was the destination, so the destination falls back to no selection
  // rather than moving to another terminal.
  Pick(*editor->Origin(), "Long Beach");
  EXPECT_EQ(editor->Destination()->SelectedIndex(), -1);
  EXPECT_FALSE(editor->Destination()->SelectedId().has_value());
}

TEST_F(LaneEditorTest, ReadAndSave) {
  auto editor = Editor(std::nullopt);
  editor->Text("id")->SetText("L9");
  editor->Text("miles")->SetText("x");
  Pick(*editor->Kind(), "Facility");
  Pick(*editor->Origin(), "Pier 400");
  // Text that is no number reads as -1, which stays distinct from a blank field, read as no miles
  // at all.
  EXPECT_EQ(editor->Read().Miles, -1);
  editor->Text("miles")->SetText(" ");
  EXPECT_FALSE(editor->Read().Miles.has_value());
  editor->Text("miles")->SetText("42");
  EXPECT_EQ(editor->Read().Miles, 42);
  // The port was never picked; it came along with the origin.
  EXPECT_EQ(editor->Read().PortLocode, "USLAX");

  lanes->saveRefusal = "Lane 'L9' exists already.";
  std::vector<base::Task<>> work;
  auto sub = editor->Working.SubscribeScoped([&](const base::Task<>& task) { work.push_back(task); });
  bool closed = false;
  auto closing = editor->Closed.SubscribeScoped([&](bool) { closed = true; });
  editor->Form()->Frame()->SaveRequested.Invoke();
  ASSERT_EQ(work.size(), 1u);
  // A refused save is a normal end of the task: the editor stays open, keeps the message and lets
  // the user press Save again.
  ASSERT_EQ(RunOn(*dispatcher, work[0]), nullptr);
  EXPECT_FALSE(closed);
  EXPECT_EQ(editor->LastRefusal(), "Lane 'L9' exists already.");
  EXPECT_TRUE(editor->Form()->Frame()->SaveEnabled());

  // One submission at a time: a second press while the first is out sends nothing.
  lanes->saveRefusal.reset();
  lanes->holdSave = true;
  editor->Form()->Frame()->SaveRequested.Invoke();
  editor->Form()->Frame()->SaveRequested.Invoke();
  // The fake also records refused saves, so the two entries are the refused one and the first
  // press here. The second press added nothing, to this list or to work below.
  EXPECT_EQ(lanes->saved.size(), 2u);
  LaneSaved stored;
  stored.Lane = lanes->saved.back();
  // Index 0 is the first save that was held; the refused one was answered before holding began.
  lanes->heldSaves[0].SetResult(std::optional<LaneSaved>(stored));
  ASSERT_EQ(work.size(), 2u);
  ASSERT_EQ(RunOn(*dispatcher, work[1]), nullptr);
  EXPECT_TRUE(closed);
}

TEST_F(LaneEditorTest, Pictures) {
  // The three rows cover a priced lane between two known terminals, an unpriced one to a zone, and
  // one whose terminals are both gone. They must be in the fake before the requery.
  lanes->rows = {LaneRowOf(LaneRecordOf("LAX-IE1", "T1", LaneDestinationKind::Facility, "T2"), pier, yard, 2),
                 LaneRowOf(LaneRecordOf("LAX-Z04", "T1", LaneDestinationKind::Zone, "Inland Empire"), pier,
                           std::nullopt),
                 LaneRowOf(LaneRecordOf("LGB-OLD", "T7", LaneDestinationKind::Facility, "T9"), std::nullopt,
                           std::nullopt)};
  lanes->rows[0].Lane->Name = "Pier 400 to Long Beach";
  lanes->rows[0].Lane->Miles = 23;
  auto page = Page();
  ASSERT_EQ(RunOn(*dispatcher, page->RequeryAsync()), nullptr);
  Select(*page, 0);
  SavePage(page, "haulvane-lanes.png");
  auto editor = Editor(std::nullopt);
  Pick(*editor->Origin(), "Pier 400");
  // Picking Zone leaves the editor in its refused state, so the picture includes the reason and
  // the disabled Save.
  Pick(*editor->Kind(), "Zone");
  SavePage(editor, "haulvane-lane-editor.png");
}

}  // namespace
}  // namespace haulvane_network_test
