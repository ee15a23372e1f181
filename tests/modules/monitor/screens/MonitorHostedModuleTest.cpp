/*
 * Runs the composed monitor module against a scripted install and checks both the calls that reach
 * it and what the pages then show. A test sets the answers with Script or Hold, acts through
 * LoadAsync, a rail selection, a filter or a page event, and reads the recorded calls back by
 * method name. The module's work resumes on the fixture's dispatcher, so a test goes through Run,
 * Idle or DrainUntil before it looks at results. The recorded calls add up for the life of the
 * fixture, so a check on one step notes the count first and compares the tail.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "application/PendingWork.h"
#include "base/Exceptions.h"
#include "base/SynchronizationContext.h"
#include "host/settings/SettingsSchema.h"
#include "host/settings/SettingsStore.h"
#include "markup/components/ComponentInstance.h"
#include "markup/frames/MainViewFrame.h"
#include "modules/monitor/contracts/FaultCommandsRelayClient.h"
#include "modules/monitor/contracts/FaultQuery.h"
#include "modules/monitor/contracts/FaultStoreReadsRelayClient.h"
#include "modules/monitor/contracts/MonitorSettingsCommandsRelayClient.h"
#include "modules/monitor/screens/FaultsPage.h"
#include "modules/monitor/screens/MonitorHostedModule.h"
#include "modules/monitor/screens/MonitorSettingsBinding.h"
#include "modules/monitor/screens/MonitorSettingsContributor.h"
#include "modules/monitor/screens/MonitorShell.h"
#include "modules/monitor/screens/OverviewPage.h"
#include "modules/monitor/screens/OverviewSurface.h"
#include "modules/monitor/screens/StubPage.h"
#include "modules/monitor/services/SettingsThroughUseCases.h"
#include "modules/monitor/support/MonitorSamples.h"
#include "modules/monitor/support/ScriptedMonitor.h"
#include "support/editions/AdminEdition.h"
#include "support/editions/FixedClock.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/InfoBar.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/layout/PageHost.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/IClipboard.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/shell/NavigationView.h"

namespace modules::monitor {
namespace {

using namespace monitor_screens_test;
using test_support::AdminEdition;
using Methods = std::vector<std::string>;

// Holds the last text set; it stays nullopt until something is copied, which tells "nothing
// copied" from an empty copy.
class RecordingClipboard : public tirsane::IClipboard {
 public:
  std::optional<std::string> GetText() override { return text; }
  void SetText(const std::string& value) override { text = value; }
  std::optional<std::string> text;
};

// The module over the relay clients to a scripted install, on a frame dispatcher this thread drains.
class MonitorHostedModuleTest : public ::testing::Test {
 protected:
  // These answers make a full load succeed. A test that calls Script again overrides just the
  // methods it names, and the others keep answering as set here.
  MonitorHostedModuleTest() : install_(MonitorAnswers()) {
    ::setenv("TZ", AdminEdition::TimeZone, 1);
    // The contributor puts the retention key into the schema that the store is built over, and the
    // load test reads that key back through store_.
    auto schema = std::make_shared<host::SettingsSchema>();
    MonitorSettingsContributor().Contribute(*schema);
    store_ = std::make_shared<host::SettingsStore>(schema);
  }

  // Passing false for either flag hands the module a null in that place; it then has no binding
  // and its load ends without asking for the retention. The clock is fixed, so the instants in the
  // queries can be compared exactly.
  std::shared_ptr<MonitorHostedModule> Make(bool withRetention = true, bool withSettings = true) {
    // All relay clients share this one relay to install_, so their calls land in a single history
    // whose order can be checked across interfaces.
    auto relay = AdminEdition::RelayTo(install_);
    std::shared_ptr<IFaultRetention> retention;
    if (withRetention)
      retention = std::make_shared<SettingsThroughUseCases>(
          std::make_shared<MonitorSettingsCommandsRelayClient>(relay));
    return std::make_shared<MonitorHostedModule>(
        std::make_shared<FaultStoreReadsRelayClient>(relay),
        std::make_shared<FaultCommandsRelayClient>(relay),
        std::make_shared<test_support::FixedClock>(AdminEdition::Now()), nullptr, retention,
        withSettings ? store_ : nullptr);
  }

  // Pumps the dispatcher until done() holds or ten seconds have passed. It returns in the same way
  // on a timeout, so the caller has to check the condition for itself.
  template <class Done>
  void DrainUntil(Done done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < until) {
      dispatcher_->Drain({});
      // The short sleep leaves time for work on other threads to post its next continuation, and
      // keeps the loop from spinning.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The condition can turn true between two drains, so one last pass runs what was posted by
    // then.
    dispatcher_->Drain({});
  }
  // Runs the task on this thread's dispatcher; false when it failed.
  bool Run(base::Task<> task) {
    // The task is polled and not waited on: its continuations are posted to the dispatcher that
    // this same thread drains, so a blocking wait would hold them up.
    DrainUntil([&] { return task.IsCompleted(); });
    // DrainUntil does not report a timeout, so a task that is still running is caught here.
    EXPECT_TRUE(task.IsCompleted());
    return !task.IsFaulted();
  }
  // Waits for the module's tracked work; its faults, one line each.
  std::vector<std::string> Idle(MonitorHostedModule& module) {
    auto idle = module.Pending()->WhenIdleAsync();
    DrainUntil([&] { return idle.IsCompleted(); });
    std::vector<std::string> faults;
    // A faulted idle task gives one message, so the list has at most one entry. Tests compare it
    // with empty for "no fault" and with size 1 for "a write failed".
    if (idle.IsFaulted()) faults.push_back(base::ExceptionMessage(idle.Exception()));
    return faults;
  }
  Methods Calls() const { return MonitorMethods(install_); }
  void Select(MonitorHostedModule& module, const std::string& destination) {
    module.Composed().Shell->SelectDestination(destination);
  }

  test_support::ScriptedInstall install_;
  std::shared_ptr<tirsane::FrameDispatcher> dispatcher_ = std::make_shared<tirsane::FrameDispatcher>();
  // Members are built in the order they are declared, so this must stay below dispatcher_; above
  // it, it would read the pointer before that was constructed. It is also destroyed first, while
  // the dispatcher still exists.
  base::SynchronizationContextScope scope_{dispatcher_};
  std::shared_ptr<host::SettingsStore> store_;
};

TEST_F(MonitorHostedModuleTest, FullLoadAsksInOrderAndFillsThePages) {
  auto module = Make();
  EXPECT_EQ(module->Key(), "monitor");
  EXPECT_EQ(module->Label(), "Monitoring");
  EXPECT_EQ(module->Composed().Shell->SelectedDestination(), "Overview");
  EXPECT_EQ(module->Composed().Shell->CurrentPage(), module->Composed().Overview);
  EXPECT_TRUE(Calls().empty()) << "nothing is asked before the host loads";

  ASSERT_TRUE(Run(module->LoadAsync({})));
  // The order matters as well as the set: the tests of failing calls rely on each call being made
  // only after the one before it succeeded.
  EXPECT_EQ(Calls(), (Methods{"AppsAsync", "CountsAsync", "GroupsAsync", "GetRetentionAsync"}));
  const auto counts = Argument<FaultCountsQuery>(CallsOf(install_, "CountsAsync").at(0), "query");
  const auto now = base::DateTimeOffset::FromSystemClock(AdminEdition::Now());
  EXPECT_EQ(counts.NewSince, now.AddDays(-7));
  EXPECT_EQ(counts.ArrivingSince, now.AddHours(-1));
  EXPECT_EQ(counts.Today, base::DateOnly(2025, 3, 14));
  EXPECT_EQ(counts.Days, 7);
  EXPECT_EQ(counts.App, std::nullopt);
  // The last values are the lowest level, a flag and the limit of 100. The flag starts as true and
  // turns false once StateFilter moves to index 1, as the reload below shows.
  const auto groups = Argument<FaultQuery>(CallsOf(install_, "GroupsAsync").at(0), "query");
  EXPECT_EQ(groups, (FaultQuery{std::nullopt, std::nullopt, FaultLevel::Warning, true, 100}));

  const auto& parts = module->Composed();
  EXPECT_EQ(parts.Overview->Surface()->Picker()->Items(),
            (std::vector<std::string>{"All apps", "billing", "gate"}));
  EXPECT_EQ(parts.Faults->AppFilter()->Items(), (std::vector<std::string>{"All apps", "billing", "gate"}));
  EXPECT_EQ(parts.Overview->Surface()->HeroNumber()->Text(), "3");
  EXPECT_EQ(parts.Faults->Groups()->Items().size(), 12u);
  // No retention on the install: the setting shows the default, in the User layer.
  EXPECT_EQ(store_->GetInt(MonitorSettingsContributor::RetentionKey), 30);
  EXPECT_EQ(store_->SourceOf(MonitorSettingsContributor::RetentionKey), "User");

  // A filter change reloads the groups alone, with the page's filters.
  install_.Script({});
  // Each index change starts a reload of its own at once, without waiting for the one before.
  parts.Faults->LevelFilter()->SetSelectedIndex(1);
  parts.Faults->StateFilter()->SetSelectedIndex(1);
  EXPECT_TRUE(Idle(*module).empty());
  const auto reloads = CallsOf(install_, "GroupsAsync");
  // One call from the load and one for each filter change: 1 + 2 = 3. It is an ASSERT because the
  // lines below index entries 1 and 2.
  ASSERT_EQ(reloads.size(), 3u);
  // The two reloads are in flight together, so the install may take them in either order.
  std::vector<FaultQuery> asked{Argument<FaultQuery>(reloads[1], "query"),
                                Argument<FaultQuery>(reloads[2], "query")};
  // The reload started by the state filter carries both changes, Error and false, whichever slot
  // it landed in.
  EXPECT_THAT(asked,
              ::testing::Contains(FaultQuery{std::nullopt, std::nullopt, FaultLevel::Error, false, 100}));
}

TEST_F(MonitorHostedModuleTest, WithoutRetentionOrSettingsTheLoadEndsAfterTheGroups) {
  // Each pass leaves out one of the two parts, and either gap is enough to leave the module
  // without a binding. Both passes share install_, so the expected history is two loads of three
  // calls back to back.
  for (const auto& [retention, settings] : {std::pair{false, true}, std::pair{true, false}}) {
    auto module = Make(retention, settings);
    EXPECT_FALSE(module->Binding());
    ASSERT_TRUE(Run(module->LoadAsync({})));
  }
  EXPECT_EQ(Calls(),
            (Methods{"AppsAsync", "CountsAsync", "GroupsAsync", "AppsAsync", "CountsAsync", "GroupsAsync"}));
}

TEST_F(MonitorHostedModuleTest, AFailingCountsCallFailsTheLoadAfterTheApps) {
  // Only the counts fail here. AppsAsync keeps its good answer from the constructor, so the load
  // gets past its first step.
  install_.Script({{"monitor", "IFaultStoreReads", "CountsAsync", FaultReply("unreachable", "Down.")}});
  auto module = Make();
  EXPECT_FALSE(Run(module->LoadAsync({})));
  EXPECT_EQ(Calls(), (Methods{"AppsAsync", "CountsAsync"}));
  // What the load read before the failure stays on the page: "All apps" and the two scripted apps
  // make 3.
  EXPECT_EQ(module->Composed().Faults->AppFilter()->Items().size(), 3u);
}

// A load that never brought counts leaves Overview's cards empty: its hero card says why, in the words
// the failure gives; counts read later take the sentence away.
TEST_F(MonitorHostedModuleTest, AnOverviewWithoutCountsSaysWhyItsCardsAreEmpty) {
  // Failing the first call is enough: the load ends before CountsAsync, so the surface never
  // receives any counts.
  install_.Script(
      {{"monitor", "IFaultStoreReads", "AppsAsync", FaultReply("unreachable", "Offline: no install.")}});
  auto module = Make();
  EXPECT_FALSE(Run(module->LoadAsync({})));
  const auto& surface = *module->Composed().Overview->Surface();
  ASSERT_TRUE(surface.Unreadable()->IsVisible());
  // With position 0, rfind can match only at the start of the text, so a result of 0 means the
  // text begins with this sentence.
  EXPECT_EQ(surface.Unreadable()->Text().rfind("No counts could be read, so these cards are empty. ", 0), 0u);
  EXPECT_NE(surface.Unreadable()->Text().find("Offline: no install."), std::string::npos)
      << surface.Unreadable()->Text();
  // The number shows a dash and not 0, so an install that was not read cannot be taken for one
  // without critical faults.
  EXPECT_EQ(surface.HeroNumber()->Text(), "\u2014");

  // The same module and the same surface are loaded again, so this shows that the sentence is
  // taken away and not merely absent from a new page.
  install_.Script(MonitorAnswers());
  EXPECT_TRUE(Run(module->LoadAsync({})));
  EXPECT_FALSE(surface.Unreadable()->IsVisible());
}

TEST_F(MonitorHostedModuleTest, NothingHasFaultedIsSaidOnlyOnceTheGroupsWereRead) {
  using Answers = std::vector<test_support::ScriptedInstall::Answer>;
  struct Case {
    std::string name;
    Answers script;
    bool loads;
    bool saysNothingFaulted;
  };
  const test_support::Reply down = FaultReply("unreachable", "Down.");
  const std::vector<Case> cases = {
      {"apps unreachable", {{"monitor", "IFaultStoreReads", "AppsAsync", down}}, false, false},
      {"groups unreachable", {{"monitor", "IFaultStoreReads", "GroupsAsync", down}}, false, false},
      {"no groups", {}, true, true}};
  for (const Case& c : cases) {
    // The order of the two scripts matters. The first puts back good answers with no groups, which
    // clears the failure of the case before; the second then overrides the one method this case is
    // about.
    install_.Script(MonitorAnswers(0));
    install_.Script(c.script);
    auto module = Make();
    EXPECT_EQ(Run(module->LoadAsync({})), c.loads) << c.name;
    const FaultsPage& faults = *module->Composed().Faults;
    // The sentence is in the control in all three cases, so its visibility alone tells "read and
    // empty" from "could not be read".
    EXPECT_EQ(faults.EmptyText()->IsVisible(), c.saysNothingFaulted) << c.name;
    EXPECT_FALSE(faults.Groups()->IsVisible()) << c.name;
    EXPECT_EQ(faults.EmptyText()->Text(), "Nothing has faulted in this window.") << c.name;
  }
}

TEST_F(MonitorHostedModuleTest, RailSelectionReloadsTheDataPagesOnly) {
  auto module = Make();
  const auto& parts = module->Composed();
  struct Case {
    const char* destination;
    Methods calls;
  };
  // LoadAsync is not called in this test, so every recorded call comes from a selection. Overview
  // is the page the shell starts on, so it stands last, where selecting it is a real change of
  // page.
  for (const Case& c : {Case{"Settings", {}}, Case{"Alerts", {}},
                        Case{"Faults", {"AppsAsync", "CountsAsync", "GroupsAsync", "GetRetentionAsync"}},
                        Case{"Overview", {"AppsAsync", "CountsAsync", "GroupsAsync", "GetRetentionAsync"}}}) {
    // The stub pages ask nothing, so this is still 0 when Faults is selected and 4 when Overview
    // is; for Overview the last four of eight calls are compared.
    const std::size_t before = Calls().size();
    Select(*module, c.destination);
    EXPECT_TRUE(Idle(*module).empty());
    const Methods calls = Calls();
    EXPECT_EQ(Methods(calls.begin() + static_cast<std::ptrdiff_t>(before), calls.end()), c.calls)
        << c.destination;
    EXPECT_EQ(parts.Shell->CurrentPage(), parts.Pages.at(c.destination)) << c.destination;
  }
  auto settings = std::dynamic_pointer_cast<StubPage>(parts.Pages.at("Settings"));
  EXPECT_EQ(settings->Body()->Text(),
            "Monitor's settings are on the host's Settings surface. This host has not mounted one.");
  // "All faults" on the overview goes to the faults page.
  parts.Overview->FaultsRequested.Invoke(std::nullopt);
  // The page changes within the Invoke itself, before the dispatcher is drained. The Idle after it
  // waits out the reload that the change of page starts.
  EXPECT_EQ(parts.Shell->CurrentPage(), parts.Faults);
  EXPECT_TRUE(Idle(*module).empty());
}

TEST_F(MonitorHostedModuleTest, WritesReloadCountsThenGroupsUnlessTheyFail) {
  auto module = Make(false, false);
  ASSERT_TRUE(Run(module->LoadAsync({})));
  const auto& faults = module->Composed().Faults;
  // Selecting a group asks for its occurrences. That call has to finish before the count is taken,
  // or it would appear among the calls of the write.
  faults->Groups()->SetSelectedItem(faults->Groups()->Items()[0]);
  EXPECT_TRUE(Idle(*module).empty());
  const std::size_t before = Calls().size();

  // SelectedGroup is dereferenced, so a group must be selected here. The second write below
  // depends on the reload having kept that selection.
  faults->AcknowledgedChanged.Invoke(*faults->SelectedGroup(), true);
  EXPECT_TRUE(Idle(*module).empty());
  Methods calls = Calls();
  // The reload keeps the group selected, which loads its occurrences again.
  EXPECT_EQ(Methods(calls.begin() + static_cast<std::ptrdiff_t>(before), calls.end()),
            (Methods{"SetAcknowledgedAsync", "CountsAsync", "GroupsAsync", "OccurrencesAsync"}));
  const auto write = CallsOf(install_, "SetAcknowledgedAsync").at(0);
  EXPECT_EQ(Argument<std::string>(write, "fingerprint"), "fp-0");
  EXPECT_TRUE(Argument<bool>(write, "acknowledged"));

  // Only the resolve write fails. The reads would still answer, so their absence from the tail
  // shows that a failed write starts no reload.
  install_.Script({{"monitor", "IFaultCommands", "SetResolvedAsync", FaultReply("unreachable", "Down.")}});
  const std::size_t failed = Calls().size();
  faults->ResolvedChanged.Invoke(*faults->SelectedGroup(), true);
  EXPECT_EQ(Idle(*module).size(), 1u) << "the fault is kept by the pending work";
  calls = Calls();
  EXPECT_EQ(Methods(calls.begin() + static_cast<std::ptrdiff_t>(failed), calls.end()),
            Methods{"SetResolvedAsync"});
}

TEST_F(MonitorHostedModuleTest, LaterStartedLoadsWinWhateverOrderTheyAnswer) {
  auto module = Make(false, false);
  ASSERT_TRUE(Run(module->LoadAsync({})));
  const auto& faults = module->Composed().Faults;

  // The first reload (Critical only) is held with five groups; the second (Error and above) answers
  // at once with two; then the first answers. The page keeps the answer of the load started last.
  auto held = install_.Hold("monitor", "IFaultStoreReads", "GroupsAsync", ValueReply(SampleGroups(5)));
  faults->LevelFilter()->SetSelectedIndex(2);
  // The first reload must have reached the install before the second starts; otherwise the second
  // could be the one that is held and the order under test would be lost.
  ASSERT_TRUE(held->WaitUntilAsked(std::chrono::seconds(10)));
  install_.Script({{"monitor", "IFaultStoreReads", "GroupsAsync", ValueReply(SampleGroups(2))}});
  faults->LevelFilter()->SetSelectedIndex(1);
  // The group counts tell the answers apart: 12 from the first load, 5 from the held reload, 2
  // from the one started last.
  DrainUntil([&] { return faults->Groups()->Items().size() == 2; });
  held->Release();
  // The late answer is dropped quietly: it ends its reload without a fault.
  EXPECT_TRUE(Idle(*module).empty());
  // The load and both reloads were asked, 1 + 2 = 3, so the five groups were fetched and then
  // discarded.
  EXPECT_EQ(CallsOf(install_, "GroupsAsync").size(), 3u);
  EXPECT_EQ(faults->Groups()->Items().size(), 2u);
  EXPECT_EQ(faults->MinLevel(), FaultLevel::Error);
}

TEST_F(MonitorHostedModuleTest, OccurrencesForAGroupNoLongerSelectedAreDropped) {
  auto module = Make(false, false);
  ASSERT_TRUE(Run(module->LoadAsync({})));
  const auto& faults = module->Composed().Faults;
  Fault fault;
  fault.StackTrace = "   at Held.Answer()";
  auto held = install_.Hold("monitor", "IFaultStoreReads", "OccurrencesAsync",
                            ValueReply(base::wire::MakeList<std::optional<Fault>>({fault})));
  faults->Groups()->SetSelectedItem(faults->Groups()->Items()[0]);
  // Once the request for the first group is held, the selection can move on, and its answer is
  // sure to arrive after the change.
  ASSERT_TRUE(held->WaitUntilAsked(std::chrono::seconds(10)));
  faults->Groups()->SetSelectedItem(faults->Groups()->Items()[1]);
  held->Release();
  EXPECT_TRUE(Idle(*module).empty());
  EXPECT_EQ(faults->SelectedGroup()->Fingerprint, "fp-1");
  // Both answers came; only the one for the group now selected was kept.
  EXPECT_EQ(CallsOf(install_, "OccurrencesAsync").size(), 2u);
  EXPECT_EQ(faults->Occurrences().size(), 1u);
}

TEST_F(MonitorHostedModuleTest, CopyNeedsASceneWithAClipboard) {
  auto module = Make(false, false);
  ASSERT_TRUE(Run(module->LoadAsync({})));
  const auto& faults = module->Composed().Faults;
  faults->Groups()->SetSelectedItem(faults->Groups()->Items()[0]);
  // The notice bar belongs to the component named "blade" inside the page's frame, so it is found
  // by component name first and element name second.
  auto notice =
      faults->Frame()->Frame()->Components().at("blade")->Component().Find<tirsane::InfoBar>("noticeBar");
  faults->CopyRequested.Invoke(*faults->SelectedGroup());
  EXPECT_FALSE(notice->IsOpen()) << "outside a scene nothing is copied";

  tirsane::UiScene scene;
  auto clipboard = std::make_shared<RecordingClipboard>();
  scene.SetClipboard(clipboard);
  scene.SetRoot(module->Composed().Shell);
  // The shell still shows Overview, so Faults is selected to bring that page up before the copy is
  // tried again.
  Select(*module, "Faults");
  // The size is that of the faults page in the draw tests: 1280 - 49 = 1231 wide.
  auto surface = tirsane::gfx::Surface::Create(1231, 820);
  tirsane::UiElement::Place(*module->Composed().Shell, tirsane::gfx::Rect::FromXYWH(0, 0, 1231, 820));
  scene.Render(surface->Canvas(), 0);
  EXPECT_TRUE(Idle(*module).empty());
  // Selecting Faults on the rail reloaded the groups, so the first item is read from the grid
  // again and not kept from before.
  faults->Groups()->SetSelectedItem(faults->Groups()->Items()[0]);
  faults->CopyRequested.Invoke(*faults->SelectedGroup());
  // The copied text is three lines: the fingerprint, the exception type and the message.
  EXPECT_EQ(clipboard->text, "fp-0\nSystem.InvalidOperationException\nThe invoice run stopped: fp-0");
  EXPECT_TRUE(notice->IsOpen());
}

TEST_F(MonitorHostedModuleTest, ShellForcesTheRailCompactBelow900) {
  auto module = Make(false, false);
  auto& shell = *module->Composed().Shell;
  // The rail is asked to be expanded, so a compact rail below can come only from the width.
  shell.SetRailExpanded(true);
  // The limit itself is not compact: 899 is, 900 is not. One shell goes through both widths,
  // narrow first, so the second pass also shows that the rail opens again.
  for (const auto& [width, compact] : {std::pair{899.0f, true}, std::pair{900.0f, false}}) {
    tirsane::UiElement::Place(shell, tirsane::gfx::Rect::FromXYWH(0, 0, width, 600));
    shell.Layout();
    EXPECT_EQ(shell.Nav()->DisplayMode() == tirsane::NavigationDisplayMode::Compact, compact) << width;
  }
  EXPECT_EQ(shell.Pages()->Content(), module->Composed().Overview);
}

TEST_F(MonitorHostedModuleTest, AlertsNoteAndQuietPeriods) {
  struct Case {
    base::TimeSpan quiet;
    const char* words;
  };
  // With three arguments a TimeSpan takes hours, minutes and seconds; a fourth puts days in front.
  // So (1, 30, 0) is no whole number of hours and reads "90 minutes", (2, 0, 0) reads "2 hours",
  // exactly one hour reads "an hour", and one day is given as "24 hours".
  for (const Case& c :
       {Case{base::TimeSpan(1, 30, 0), "90 minutes"}, Case{base::TimeSpan(2, 0, 0), "2 hours"},
        Case{base::TimeSpan(1, 0, 0), "an hour"}, Case{base::TimeSpan(0, 45, 0), "45 minutes"},
        Case{base::TimeSpan(1, 0, 0, 0), "24 hours"}})
    EXPECT_EQ(MonitorHostedModule::Quiet(c.quiet), c.words);

  // Without a summary the note words the default rule: Error, 5 occurrences, one hour.
  const std::string note = MonitorHostedModule::AlertsNote(std::nullopt);
  EXPECT_EQ(
      note,
      "An unresolved fault group raises an alert at Error or worse once it has 5 occurrences, and again "
      "after "
      "an hour while it keeps arriving. That is the default rule; a saved threshold replaces it. This host "
      "composed no alert delivery (no IAlertSink), so nothing is raised or sent: every pass is skipped. A "
      "host "
      "that composes Communications' alert adapter delivers them. Editing the threshold on this page is not "
      "built yet.");
  auto module = Make(false, false);
  // The page has to carry the same text as the function, so a change of wording in one place alone
  // fails here.
  EXPECT_EQ(std::dynamic_pointer_cast<StubPage>(module->Composed().Pages.at("Alerts"))->Body()->Text(), note);
  // Ninety minutes are written as (0, 90, 0), which is the same span as (1, 30, 0) above, so the
  // note says "90 minutes".
  AlertThreshold strict{FaultLevel::Critical, 2, base::TimeSpan(0, 90, 0)};
  EXPECT_NE(MonitorHostedModule::AlertsNote(AlertsSummary{strict, true})
                .find("at Critical or worse once it has 2 "
                      "occurrences, and again after 90 minutes"),
            std::string::npos);
}

TEST_F(MonitorHostedModuleTest, RequiredPortsAreNamedInOrder) {
  auto relay = AdminEdition::RelayTo(install_);
  auto reads = std::make_shared<FaultStoreReadsRelayClient>(relay);
  auto commands = std::make_shared<FaultCommandsRelayClient>(relay);
  struct Case {
    const char* name;
    std::function<void()> make;
  };
  // Each case fills one more port than the case before and leaves the rest null. With all three
  // null the first must be named, so the cases together fix the order of the checks.
  for (const Case& c : {Case{"faults", [&] { MonitorHostedModule(nullptr, nullptr, nullptr); }},
                        Case{"commands", [&] { MonitorHostedModule(reads, nullptr, nullptr); }},
                        Case{"clock", [&] { MonitorHostedModule(reads, commands, nullptr); }}}) {
    try {
      c.make();
      // Reached only if the constructor did not throw. An exception of another type is not caught
      // below and fails the test as well.
      ADD_FAILURE() << c.name;
    } catch (const base::ArgumentNullException& e) {
      // The name is looked for with its quotes, so the same word elsewhere in the message does not
      // count.
      EXPECT_NE(std::string(e.what()).find(std::string("'") + c.name + "'"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace modules::monitor
