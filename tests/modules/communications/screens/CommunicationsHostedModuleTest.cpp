/*
 * Builds the Communications shell and module without a host window and reads back what the pages
 * show. Two shell tests call Compose directly, which needs the markup catalogue installed first
 * but no services. The hosted-module tests go through ComposedModule, which registers the client
 * and the module over a scripted install. There, resolving the module only builds its pages;
 * LoadAsync fetches the data, and the install's recorded calls show what was asked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "application/PendingWork.h"
#include "base/Exceptions.h"
#include "base/ServiceCollection.h"
#include "base/ServiceProvider.h"
#include "host/composition/IHostedModule.h"
#include "host/settings/ISettingsContributor.h"
#include "modules/communications/contracts/IChannelCommands.h"
#include "modules/communications/contracts/IChannelStore.h"
#include "modules/communications/contracts/IMessageCommands.h"
#include "modules/communications/contracts/IMessageStore.h"
#include "modules/communications/screens/ChannelsPage.h"
#include "modules/communications/screens/CommunicationsHostedModule.h"
#include "modules/communications/screens/CommunicationsModuleRegistration.h"
#include "modules/communications/screens/CommunicationsShell.h"
#include "modules/communications/screens/ComposedModule.h"
#include "modules/communications/screens/FrameTexts.h"
#include "modules/communications/screens/OverviewPage.h"
#include "modules/communications/screens/ReportingPage.h"
#include "modules/communications/screens/StubPage.h"
#include "modules/communications/screens/Tile.h"
#include "modules/communications/services/CommunicationsClientRegistration.h"
#include "modules/communications/services/MessageLogService.h"
#include "modules/communications/services/OverviewService.h"
#include "modules/communications/services/ReportingService.h"
#include "support/ScriptedInstall.h"
#include "support/editions/AdminEdition.h"
#include "support/editions/FixedClock.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/shell/NavigationView.h"
#include "tirsane/shell/ShellDescription.h"

namespace communications_test {
namespace {

using modules::communications::CommunicationsHostedModule;
using modules::communications::CommunicationsModuleRegistration;
using modules::communications::CommunicationsShell;
using modules::communications::OverviewPage;
using modules::communications::StubPage;
using test_support::AdminEdition;

// The cast gives null for a page of another type and for a null page, so a wrong page turns into a
// readable mismatch in the caller's comparison instead of a null dereference.
std::string StubText(const std::shared_ptr<tirsane::UiElement>& page) {
  auto stub = std::dynamic_pointer_cast<StubPage>(page);
  return stub ? stub->TextBlock()->Text() : "(not a placeholder)";
}

TEST(CommunicationsShellTest, BuiltInRail) {
  auto rail = CommunicationsShell::Rail();
  EXPECT_EQ(rail->DisplayMode(), tirsane::NavigationDisplayMode::Compact);
  EXPECT_TRUE(rail->ShowModeToggle());
  EXPECT_EQ(rail->BottomItemCount(), 1);
  // Entries are matched to the rail by index, so their order is part of the check: moving a
  // destination fails here even when its label and glyph are unchanged.
  const std::vector<std::pair<std::string, tirsane::IconGlyph>> expected = {
      {"Overview", tirsane::IconGlyph::Dashboard}, {"Message log", tirsane::IconGlyph::ListDetail},
      {"Compose", tirsane::IconGlyph::Send},       {"Channels", tirsane::IconGlyph::Archive},
      {"Directory", tirsane::IconGlyph::Person},   {"Reporting", tirsane::IconGlyph::Columns},
      {"Settings", tirsane::IconGlyph::Settings}};
  // Stops the test on a size mismatch, because the loop indexes the rail up to the expected size
  // and would read past the end of a shorter one.
  ASSERT_EQ(rail->Items().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(rail->Items()[i]->Text, expected[i].first);
    EXPECT_EQ(rail->Items()[i]->Glyph, expected[i].second) << expected[i].first;
    EXPECT_EQ(rail->Items()[i]->Group, "");
  }
  EXPECT_EQ(CommunicationsShell().RailForcedCompactBelow(), 900.0f);
}

TEST(CommunicationsShellTest, RailSelectsPagesByLabel) {
  // Must stay ahead of Compose, since its constructor does the installing; nothing else in the
  // test refers to the variable.
  MarkupInstalled catalogue;
  auto app = CommunicationsHostedModule::Compose(nullptr);
  auto& shell = *app.Shell;
  EXPECT_EQ(shell.CurrentPage(), app.Overview);
  EXPECT_EQ(shell.SelectedDestination(), "Overview");

  // Each label is used twice: as the destination to select and as the title the placeholder must
  // carry.
  const std::pair<const char*, const char*> placeholders[] = {
      {"Compose", "Write a message, pick an audience and a channel, preflight it, then send. Not built yet."},
      {"Directory", "Audiences and the people in them, with CSV import. Not built yet."},
      {"Settings",
       "Communications' settings are on the host's Settings surface. This host has not mounted one."}};
  for (const auto& [label, text] : placeholders) {
    ASSERT_TRUE(shell.SelectDestination(label));
    EXPECT_EQ(StubText(shell.CurrentPage()), text) << label;
    EXPECT_EQ(std::dynamic_pointer_cast<StubPage>(shell.CurrentPage())->TitleBlock()->Text(), label);
  }

  // Indices outside the rail change nothing.
  const auto shown = shell.CurrentPage();
  // Raises the rail's event directly, so the shell's own handling of the index is tested. The rail
  // has seven items, 0 to 6, so 7 is the first index past the end and -1 lies before the start.
  // Settings, the loop's last pick, must stay on screen.
  shell.Nav()->SelectionChanged().Invoke(7);
  shell.Nav()->SelectionChanged().Invoke(-1);
  EXPECT_EQ(shell.CurrentPage(), shown);

  // The overview asks for destinations by label.
  ASSERT_TRUE(shell.SelectDestination("Overview"));
  // Raising the page's events by hand proves that the shell is subscribed to both.
  // NavigateRequested carries the label to go to, while ComposeRequested carries nothing, so the
  // shell supplies that destination itself.
  app.Overview->NavigateRequested.Invoke("Directory");
  EXPECT_EQ(shell.SelectedDestination(), "Directory");
  app.Overview->ComposeRequested.Invoke();
  EXPECT_EQ(shell.SelectedDestination(), "Compose");
  // Row 0 is the Compose placeholder, so reordering the array would break this line.
  EXPECT_EQ(StubText(shell.CurrentPage()), placeholders[0].second);
}

TEST(CommunicationsShellTest, ADescribedRailWithOtherLabelsShowsNothingNew) {
  auto description = std::make_shared<tirsane::ShellDescription>(
      "Messages", std::vector<tirsane::ShellRailEntry>{{.Key = "outbox", .Glyph = "Send", .Text = "Outbox"}},
      std::vector<tirsane::ShellRailEntry>{{.Key = "overview", .Glyph = "Dashboard", .Text = "Overview"}},
      std::vector<std::string>{});
  MarkupInstalled catalogue;
  auto app = CommunicationsHostedModule::Compose(description);
  // One entry from each of the two lists in the description, so both end up on the same rail.
  ASSERT_EQ(app.Shell->Nav()->Items().size(), 2u);
  EXPECT_EQ(app.Shell->Nav()->DisplayMode(), tirsane::NavigationDisplayMode::Compact);
  EXPECT_TRUE(app.Shell->Nav()->ShowModeToggle());
  // True here means that the rail has an item with this label, not that the page changed: no page
  // answers to "Outbox", so the overview stays current.
  ASSERT_TRUE(app.Shell->SelectDestination("Outbox"));
  EXPECT_EQ(app.Shell->CurrentPage(), app.Overview);
  EXPECT_EQ(app.Shell->Description(), description);
}

TEST(CommunicationsHostedModuleTest, RefusesAMissingRequiredService) {
  ComposedModule composed;
  auto& p = *composed.provider;
  try {
    // Only the last argument is null. The other six must resolve to real services, or the
    // exception would name one of them instead of "reporting".
    CommunicationsHostedModule module(p.GetService<modules::communications::OverviewService>(),
                                      p.GetService<modules::communications::IMessageStore>(),
                                      p.GetService<modules::communications::IChannelStore>(),
                                      p.GetService<modules::communications::IChannelCommands>(),
                                      p.GetService<modules::communications::MessageLogService>(),
                                      p.GetService<modules::communications::IMessageCommands>(), nullptr);
    // FAIL records the failure and returns from the test without throwing, so the catch below
    // cannot swallow it.
    FAIL() << "built without a reporting service";
  } catch (const base::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "reporting");
  }
  try {
    // With everything null, the name reported shows which check runs first, so reordering the
    // constructor's checks changes this result.
    CommunicationsHostedModule module(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    FAIL() << "built without anything";
  } catch (const base::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "overview");
  }
}

TEST(CommunicationsHostedModuleTest, ConstructionShowsTheOverviewAndLoadsNothing) {
  ComposedModule composed;
  auto module = composed.Module();
  EXPECT_EQ(module->Key(), "communications");
  EXPECT_EQ(module->Label(), "Communications");
  EXPECT_EQ(module->Glyph(), tirsane::IconGlyph::Send);
  EXPECT_EQ(module->Shell(), module->App().Shell);
  EXPECT_EQ(module->Shell()->CurrentPage(), module->App().Overview);
  EXPECT_EQ(module->Shell()->SelectedDestination(), "Overview");
  // The index is zero-based: the second period is already selected before any load.
  EXPECT_EQ(module->App().Overview->PeriodSwitch()->SelectedIndex(), 1);
  EXPECT_EQ(module->Pending(), module->App().Pending);
  // The install records the requests it receives, so an empty list after the module is resolved
  // and its pages are read shows that construction fetches nothing.
  EXPECT_TRUE(composed.install.Calls().empty());
}

TEST(CommunicationsHostedModuleTest, LoadWithoutASettingsStoreShowsTheWeekAndBindsNothing) {
  ComposedModule composed;
  auto module = composed.Module();
  // ComposedModule registers no settings store, which is why there is nothing to bind.
  EXPECT_FALSE(module->HasSettingsBinding());
  // Waits for the load to finish, so the checks below see the loaded pages.
  module->LoadAsync({}).GetResult();
  const auto& overview = module->App().Overview;
  ASSERT_EQ(overview->Tiles().size(), 4u);
  EXPECT_EQ(overview->Tiles()[0]->ValueBlock()->Text(), "40");
  EXPECT_EQ(overview->Shown().Accepted->size(), 6u);
  // An empty call list would pass this loop unnoticed; the tile and list checks above rule that
  // out, as their data came from the install.
  for (const auto& call : composed.install.Calls())
    EXPECT_NE(call.Find("port")->GetString(), "ISettingsStore");
}

// An empty list says there is nothing only once the install gave it: a read that failed (or never ran
// because an earlier one failed) leaves the page blank.
TEST(CommunicationsHostedModuleTest, EmptySentencesFollowOnlyAnAnsweredRead) {
  // Both replies carry 200, so a failed read is told from an empty one by the body alone: a fault
  // object against an empty value array.
  const test_support::Reply down{200, R"({"fault":{"code":"unreachable","message":"Down."}})"};
  const test_support::Reply none{200, R"({"value":[]})"};
  const struct {
    const char* name;
    // Answers that override the fixture's script for the named calls; the rest keep theirs. In
    // "report unreachable" the messages still load, the empty channel list shows its sentence, and
    // then the report fails, giving true and false.
    std::vector<test_support::ScriptedInstall::Answer> script;
    bool channelsSaid;
    bool reportSaid;
  } cases[] = {
      {"unreachable install", {{"communications", "IMessageStore", "ListAsync", down}}, false, false},
      {"report unreachable",
       {{"communications", "IChannelStore", "ListAsync", none},
        {"communications", "IMessageStore", "ReportAsync", down}},
       true,
       false},
      {"nothing on the install",
       {{"communications", "IMessageStore", "ListAsync", none},
        {"communications", "IChannelStore", "ListAsync", none},
        {"communications", "IMessageStore", "ReportAsync", none}},
       true,
       true},
  };
  for (const auto& c : cases) {
    ComposedModule composed;
    // Has to come after the fixture's constructor, which scripts the install first, and before
    // LoadAsync, which uses the answers.
    composed.install.Script(c.script);
    auto module = composed.Module();
    auto load = module->LoadAsync({});
    load.Wait();
    // The report's flag doubles as the load's outcome: in both cases where the report is not
    // answered the whole load faults. The task is therefore waited on and inspected, not asked for
    // its result.
    EXPECT_EQ(!load.IsFaulted(), c.reportSaid) << c.name;
    const auto& channels = *module->App().Channels;
    const auto& reporting = *module->App().Reporting;
    EXPECT_EQ(channels.EmptyText()->IsVisible(), c.channelsSaid) << c.name;
    // The sentence is checked in the hidden cases too: its text is the same throughout, and only
    // visibility tells whether it applies.
    EXPECT_EQ(channels.EmptyText()->Text(), "No channel is configured yet.") << c.name;
    EXPECT_EQ(reporting.EmptyText()->IsVisible(), c.reportSaid) << c.name;
    EXPECT_EQ(reporting.EmptyText()->Text(), "Nothing was accepted this month.") << c.name;
    // Hidden in all three cases, since neither a failed read nor an empty report has rows to show.
    EXPECT_FALSE(reporting.Table()->IsVisible()) << c.name;
  }
}

TEST(CommunicationsHostedModuleTest, RegisteredOnceUnderBothTypes) {
  ComposedModule composed;
  auto hosted = composed.provider->GetServices<host::IHostedModule>();
  ASSERT_EQ(hosted.size(), 1u);
  // Compares addresses after casting to the interface, so it passes only if both registrations
  // lead to one object, not to two equal ones.
  EXPECT_EQ(hosted[0], std::static_pointer_cast<host::IHostedModule>(composed.Module()));
  EXPECT_EQ(composed.Module(), composed.Module());
  auto contributors = composed.provider->GetServices<host::ISettingsContributor>();
  ASSERT_EQ(contributors.size(), 1u);
  EXPECT_EQ(contributors[0]->Module(), "communications");

  // A second registration adds nothing.
  base::ServiceCollection services;
  CommunicationsModuleRegistration::AddCommunicationsModule(services);
  // Taken after the first call and compared with the count after the second, so the test holds
  // however many services the module registers.
  const auto count = services.Descriptors().size();
  CommunicationsModuleRegistration::AddCommunicationsModule(services);
  EXPECT_EQ(services.Descriptors().size(), count);
}

}  // namespace
}  // namespace communications_test
