/*
 * Drives the triggers page, its editor and its delete dialog over the scripted sample install, and
 * checks the text, state and saved payload that come out. Work started by the page or a dialog
 * finishes only while the fixture's dispatcher is drained, so each step waits through WaitFor or
 * WaitIdle before it looks at a result. A page has to be refreshed before a row can be selected,
 * and the row's detail bound before its blade is read. Expected texts follow from the rows in
 * DataFactoryData::Sample, some of which are picked by position.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "application/PendingWork.h"
#include "base/JsonWriter.h"
#include "markup/components/ComponentInstance.h"
#include "markup/frames/MainViewFrame.h"
#include "modules/datafactory/screens/ScreensFixture.h"
#include "modules/datafactory/screens/TriggerEditorDialog.h"
#include "modules/datafactory/screens/TriggersPage.h"
#include "modules/datafactory/services/TriggerService.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/InfoBar.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/controls/ToggleSwitch.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/scene/IDialogContent.h"

namespace datafactory_screens_test {
namespace {

using namespace modules::datafactory;
using tirsane::gfx::Rect;

// GoogleTest makes a new object for each test, so the install, the dispatcher and the provider
// start afresh and a test may script the install again without touching the others.
class TriggersPageTest : public ::testing::Test, protected ScreensFixture {
 protected:
  std::shared_ptr<TriggerService> Triggers() { return Provider()->GetRequiredService<TriggerService>(); }
  std::shared_ptr<TriggersPage> Page() {
    auto page = std::make_shared<TriggersPage>(Triggers());
    // No scene is made here to lay the page out, so its bounds are set by hand.
    tirsane::UiElement::Place(*page, Rect::FromXYWH(0, 0, 1200, 760));
    return page;
  }
  // Null means the refresh finished without a fault; running past the ten seconds of WaitFor comes
  // back as a fault too.
  std::exception_ptr Refresh(TriggersPage& page) { return WaitFor(page.RefreshAsync()); }
  // The blade of the trigger `id`, once shown.
  BladeView BladeOf(TriggersPage& page, const std::string& id) {
    // These are EXPECT checks because the fatal ASSERT forms need a function that returns void,
    // and this one returns the blade.
    EXPECT_TRUE(page.SelectById(id)) << id;
    EXPECT_EQ(WaitFor(page.BindDetailAsync()), nullptr);
    return page.Blade();
  }
  static std::string Fact(const BladeView& blade, const std::string& label) {
    for (const auto& [name, value] : blade.Facts)
      if (name == label) return value;
    // A missing label gives a text of its own, so a failed comparison tells it apart from a fact
    // that is there but blank.
    return "(none)";
  }
  // The trigger argument of the last save the install received.
  std::string LastSaved() const {
    // Each matching call overwrites the one before, so the last save wins; the text stays empty
    // when no save was received.
    std::string found;
    for (const auto& call : install.Calls())
      if (call.Find("port")->GetString() == "ITriggerCommands" &&
          call.Find("method")->GetString() == "SaveAsync")
        found = base::JsonWriter::Serialize(*call.Find("args")->Find("trigger"));
    return found;
  }
};

TEST_F(TriggersPageTest, CountsTheTriggersAndSaysWhenThereAreNone) {
  // Two rules of the count: thousands are grouped, and a count of one keeps the singular noun.
  EXPECT_EQ(ListTexts::Counted(1234, "trigger"), "1,234 triggers");
  EXPECT_EQ(ListTexts::Counted(1, "trigger"), "1 trigger");
  auto page = Page();
  // Titled before the install answers, so an install that never does leaves no blank header.
  auto& header = page->Frame()->Frame()->Components().at("header")->Component();
  EXPECT_EQ(header.Find<tirsane::Label>("titleLabel")->Text(), "Triggers");
  ASSERT_EQ(Refresh(*page), nullptr);
  EXPECT_EQ(page->Counts(), "6 triggers");
  auto none = datafactory_test::DataFactoryData::Sample();
  none.Triggers.clear();
  // The page already holds its service, so this scripts the same install again and the next
  // refresh reads the empty list.
  datafactory_test::ScriptDataFactory(install, none);
  ASSERT_EQ(Refresh(*page), nullptr);
  EXPECT_EQ(page->Counts(), "0 triggers");
  EXPECT_EQ(page->List()->EmptyMessage(), "No triggers yet");
  EXPECT_EQ(page->Blade().Title, "Nothing selected");
  // The blade's data and the empty state the frame draws are separate, so both are checked.
  EXPECT_EQ(EmptyTitle(*page->Frame()), "Nothing selected");
}

TEST_F(TriggersPageTest, TheBladeSaysWhenEachKindFires) {
  auto page = Page();
  ASSERT_EQ(Refresh(*page), nullptr);
  const BladeView schedule = BladeOf(*page, "nightly-load");
  EXPECT_EQ(schedule.Meta, "Schedule \u00B7 Daily at 02:00");
  // The sample holds only the first of these, 15 March 02:00; TriggerDetailOf adds zero, one and
  // two days to it.
  EXPECT_EQ(Fact(schedule, "Next fires"), "15 Mar 02:00, 16 Mar 02:00, 17 Mar 02:00");
  EXPECT_EQ(Fact(schedule, "Last fire"), "14 Mar 02:00");
  EXPECT_EQ(schedule.Actions.at(0).Label, "Stop");
  EXPECT_EQ(schedule.NoticeTitle, std::nullopt);

  const BladeView feed = BladeOf(*page, "orders-feed");
  // Searching backwards from position 0 can only match at the start, so this tests the prefix and
  // leaves the rest of the sentence open. The name orders-raw is the trigger's recurrence text.
  EXPECT_EQ(Fact(feed, "Next fires").rfind("Fires on each write to orders-raw", 0), 0u)
      << Fact(feed, "Next fires");
  // For a change feed the last fire, 14 March 10:05 in the sample, is shown under this label.
  EXPECT_EQ(Fact(feed, "Watermark"), "14 Mar 10:05");

  // The sample gives this trigger neither a next nor a last fire, which covers the texts for both
  // absent values.
  const BladeView manual = BladeOf(*page, "ad-hoc");
  EXPECT_EQ(Fact(manual, "Next fires"), "\u2014");
  EXPECT_EQ(Fact(manual, "Last fire"), "never");

  const BladeView stopped = BladeOf(*page, "partner-files");
  EXPECT_EQ(stopped.Badge, "Stopped");
  EXPECT_EQ(stopped.NoticeTitle, "Stopped");
  EXPECT_EQ(stopped.NoticeText,
            "This trigger is not firing, so partner-rates will not start on its schedule.");
  // The first action follows the enabled flag: Stop for the running nightly-load above, Start for
  // this one.
  EXPECT_EQ(stopped.Actions.at(0).Label, "Start");

  std::vector<std::string> toggled;
  // The handler writes to the vector by reference; the vector is declared first, so it is
  // destroyed after the subscription.
  auto toggle =
      page->ToggleRequested().SubscribeScoped([&](const TriggerSummary& t) { toggled.push_back(t.Id); });
  // The action carries no id; it applies to the row selected last, which is partner-files.
  page->Frame()->ActionInvoked.Invoke("toggle");
  EXPECT_EQ(toggled, std::vector<std::string>{"partner-files"});
}

TEST_F(TriggersPageTest, TheEditorRefusesABlankNameAndKeepsWhatItDoesNotEdit) {
  auto pending = std::make_shared<application::PendingWork>();
  // Without a trigger the dialog opens for a new one, switched on and with the first kind
  // selected.
  auto fresh = std::make_shared<TriggerEditorDialog>(Triggers(), pending, std::nullopt);
  EXPECT_EQ(fresh->Title(), "New trigger");
  EXPECT_TRUE(fresh->EnabledSwitch()->IsOn());
  EXPECT_EQ(fresh->KindList()->SelectedIndex(), 0);
  fresh->Submit();
  // A refusal is shown in the bar and is not a fault, so the pending work ends clean.
  ASSERT_EQ(WaitIdle(*pending), nullptr);
  EXPECT_TRUE(fresh->Error()->IsOpen());
  EXPECT_EQ(fresh->Error()->Message(), "A name is required.");
  // The open bar makes the content taller than its plain 230; typing in the name box closes it and
  // the height goes back.
  EXPECT_GT(dynamic_cast<tirsane::IDialogContent&>(*fresh->Content()).PreferredHeight(), 230);
  fresh->NameBox()->OnTextInput(u'n');
  EXPECT_FALSE(fresh->Error()->IsOpen());
  EXPECT_FLOAT_EQ(dynamic_cast<tirsane::IDialogContent&>(*fresh->Content()).PreferredHeight(), 230);

  // ScriptDataFactory scripts no save, so this test supplies the answer itself.
  install.OnCall("datafactory", "ITriggerCommands", "SaveAsync",
                 test_support::Reply{200, R"({"value":null})"});
  const auto data = datafactory_test::DataFactoryData::Sample();
  auto edit = std::make_shared<TriggerEditorDialog>(Triggers(), pending, data.Triggers[0]);
  EXPECT_EQ(edit->Title(), "Edit trigger");
  std::vector<std::string> saved;
  auto subscription = edit->Saved().SubscribeScoped([&](const TriggerSummary& t) { saved.push_back(t.Id); });
  edit->SaveButton()->Clicked.Invoke();
  ASSERT_EQ(WaitIdle(*pending), nullptr);
  EXPECT_EQ(saved, std::vector<std::string>{"nightly-load"});
  EXPECT_EQ(LastSaved(),
            R"({"id":"nightly-load","kind":0,"recurrence":"Daily at 02:00","enabled":true,"pipelines":)"
            R"(["sales-ledger-daily","customer-master","driver-hours","quote-funnel"],)"
            R"("nextFire":"2025-03-15T02:00:00\u002B01:00","lastFire":null})");
}

TEST_F(TriggersPageTest, AKindTheListDoesNotOfferIsKeptUntilAnotherIsPicked) {
  auto pending = std::make_shared<application::PendingWork>();
  const auto data = datafactory_test::DataFactoryData::Sample();
  // Row 5 is partner-files, whose kind is not in the list. Nothing is selected, the placeholder
  // names the kind, and Edited falls back to the trigger's own kind until index 3 is picked.
  TriggerEditorDialog files(Triggers(), pending, data.Triggers[5]);
  EXPECT_EQ(files.KindList()->SelectedIndex(), -1);
  EXPECT_EQ(files.KindList()->Placeholder(), "File arrived");
  EXPECT_EQ(files.Edited().Kind, TriggerKind::FileArrived);
  files.KindList()->SetSelectedIndex(3);
  EXPECT_EQ(files.Edited().Kind, TriggerKind::Manual);
  TriggerEditorDialog blobs(Triggers(), pending, data.Triggers[4]);
  EXPECT_EQ(blobs.KindList()->Placeholder(), "Blob created");
  EXPECT_EQ(blobs.Edited().Kind, TriggerKind::BlobCreated);
}

TEST_F(TriggersPageTest, TheDeleteDialogSaysWhatStopsRunning) {
  auto pending = std::make_shared<application::PendingWork>();
  const auto data = datafactory_test::DataFactoryData::Sample();
  DeleteTriggerDialog starts(Triggers(), pending, data.Triggers[1]);
  EXPECT_EQ(starts.Lines(), (std::vector<std::string>{
                                "hourly-window will be removed.",
                                "It starts yard-moves-hourly, gate-events, container-status, which will stop "
                                "running on a schedule."}));
  // A copy is changed, so the sample row used by the first dialog keeps its three pipelines.
  TriggerSummary idle = data.Triggers[1];
  idle.Pipelines = base::wire::EmptyList<std::string>();
  DeleteTriggerDialog nothing(Triggers(), pending, idle);
  EXPECT_EQ(nothing.Lines().at(1), "Nothing is started by it.");
  EXPECT_FLOAT_EQ(dynamic_cast<tirsane::IDialogContent&>(*nothing.Content()).PreferredHeight(), 40);
  // This one is fatal because the next line indexes the second button.
  ASSERT_EQ(nothing.Buttons().size(), 2u);
  EXPECT_EQ(nothing.Buttons()[1]->Text(), "Delete trigger");
}

}  // namespace
}  // namespace datafactory_screens_test
