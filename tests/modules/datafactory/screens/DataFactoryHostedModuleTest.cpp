/*
 * Builds a DataFactoryHostedModule over a scripted install and checks what composing it,
 * navigating it and raising run changes on it do to its pages, rail, status line and log.
 * Constructing the module already starts the Home navigation, so replies and holds have to be
 * scripted before the module is created. Page loads are asynchronous: a test waits until the
 * module's PendingWork is idle, and that wait hands back the fault a load left, or null. Three
 * small doubles replace parts of the setup: run activity raised by hand, a log that keeps its
 * lines, and a relay that refuses every call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "application/relay/IRelayTransport.h"
#include "application/relay/RelayClient.h"
#include "application/relay/RelayRecords.h"
#include "base/Exceptions.h"
#include "base/logging/ILogger.h"
#include "modules/datafactory/contracts/ILinkedServiceStoreReads.h"
#include "modules/datafactory/contracts/IPipelineStoreReads.h"
#include "modules/datafactory/contracts/IRunActivity.h"
#include "modules/datafactory/contracts/LinkedServiceSummary.h"
#include "modules/datafactory/screens/BuilderPage.h"
#include "modules/datafactory/screens/DataFactoryApp.h"
#include "modules/datafactory/screens/DataFactoryServices.h"
#include "modules/datafactory/screens/DataFactoryShell.h"
#include "modules/datafactory/screens/DataFactoryWiring.h"
#include "modules/datafactory/screens/HomePage.h"
#include "modules/datafactory/screens/NotebooksPage.h"
#include "modules/datafactory/screens/ScreensFixture.h"
#include "modules/datafactory/screens/StubPage.h"
#include "tirsane/controls/InfoBar.h"
#include "tirsane/controls/StatusBar.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/scene/KeyEvent.h"
#include "tirsane/shell/NavigationView.h"
#include "tirsane/shell/ShellDescription.h"

namespace datafactory_screens_test {
namespace {

using namespace modules::datafactory;
using tirsane::gfx::Rect;

// The calls the install received for one port operation.
int CallsTo(const test_support::FakeInstall& install, const std::string& port, const std::string& method) {
  // A recorded call without a port or a method is passed over rather than dereferenced, and an
  // operation that was not called gives 0.
  int count = 0;
  for (const auto& call : install.Calls()) {
    const auto* p = call.Find("port");
    const auto* m = call.Find("method");
    if (p && m && p->GetString() == port && m->GetString() == method) ++count;
  }
  return count;
}

// Run activity a test raises by hand.
struct ManualRunActivity : IRunActivity {
  // Changed() returns this very event by reference, so a handler the module attaches is reached
  // when a test invokes the field directly.
  base::Event<std::string> changed;
  base::Event<std::string>& Changed() override { return changed; }
  // Both watches finish at once and raise nothing, so a change arrives only when a test invokes
  // the event.
  base::Task<void> WatchAsync(std::string, base::CancellationToken) override {
    return base::Task<>::CompletedTask();
  }
  base::Task<void> WatchRerunAsync(std::string, base::CancellationToken) override {
    return base::Task<>::CompletedTask();
  }
};

// Keeps every line written at Warning or worse.
struct WarningLog : base::ILogger {
  std::mutex mutex;
  std::vector<std::string> lines;
  // This is the only place the level counts: Write ignores the level it is given, so the filter
  // works through callers that ask here first.
  bool IsEnabled(base::LogLevel level) const override { return level >= base::LogLevel::Warning; }
  void Write(base::LogLevel, int, std::string_view messageTemplate, std::exception_ptr,
             std::vector<std::string> values) override {
    // Fills the template's placeholders from left to right, whatever their names: each value
    // replaces the first brace pair still in the line. With the values "a" and "b", "{X} failed:
    // {Y}" becomes "a failed: {Y}" and then "a failed: b".
    std::string line(messageTemplate);
    for (const auto& value : values) {
      const auto open = line.find('{');
      const auto close = line.find('}', open);
      // Values beyond the last placeholder are dropped. A template without braces ends here too,
      // because searching for the closing brace from npos also finds nothing.
      if (open == std::string::npos || close == std::string::npos) break;
      line.replace(open, close - open + 1, value);
    }
    // The line is built before the lock is taken, so the mutex covers only the shared vector.
    std::lock_guard lock(mutex);
    lines.push_back(line);
  }
  // Returns a copy made under the lock, so a test can go through the lines while other threads may
  // still be writing.
  std::vector<std::string> Lines() {
    std::lock_guard lock(mutex);
    return lines;
  }
};

class DataFactoryHostedModuleTest : public ::testing::Test, protected ScreensFixture {
 protected:
  // Calls the constructor directly, so a test can choose the shell description and the logger,
  // while the other four parts come resolved from a single provider.
  std::shared_ptr<DataFactoryHostedModule> ComposeWith(
      std::shared_ptr<const tirsane::ShellDescription> description,
      std::shared_ptr<base::ILogger> logger = nullptr) {
    auto provider = Provider();
    return std::make_shared<DataFactoryHostedModule>(provider->GetRequiredService<DataFactoryAppOptions>(),
                                                     provider->GetRequiredService<IPipelineStoreReads>(),
                                                     provider->GetRequiredService<ILinkedServiceStoreReads>(),
                                                     provider->GetRequiredService<DataFactoryServices>(),
                                                     std::move(description), std::move(logger));
  }
};

// Answers every call as an offline profile's relay does: unreachable, in the profile's own words.
class OfflineDataFactoryRelay final : public application::IRelayTransport {
 public:
  // Kept as a constant so that the expected page texts can be put together from the page's own
  // words plus exactly this reason.
  static constexpr const char* Sentence = "Offline: this profile reaches no install.";
  base::Task<application::RelayReply> SendAsync(application::RelayCall, base::CancellationToken) override {
    // The refusal is returned as a failed reply, not thrown from the transport, so it takes the
    // path of a relay that answered.
    co_return application::RelayReply::Failed(
        application::RelayFault{"unreachable", Sentence, std::nullopt, std::nullopt});
  }
  std::string InstallName() const override { return "No install"; }
};

// Offline, Home, the Builder (its canvas and its palette) and the Notebooks' tree say in their own body why
// they are empty,
// with the reason the relay gives; at both window sizes the sentence is placed on the page.
TEST_F(DataFactoryHostedModuleTest, OfflinePagesSayWhyTheyAreEmpty) {
  base::ServiceCollection services;
  DataFactoryClientRegistration::AddDataFactoryClient(
      &services,
      std::make_shared<application::RelayClient>(std::make_shared<OfflineDataFactoryRelay>(), "prod"));
  DataFactoryModuleRegistration::AddDataFactoryModule(&services);
  services.AddSingleton<DataFactoryAppOptions>(std::make_shared<DataFactoryAppOptions>(
      DataFactoryAppOptions{.DataDir = (folder.Path() / "offline").string()}));
  auto module = services.BuildServiceProvider()->GetRequiredService<DataFactoryHostedModule>();
  DataFactoryApp& app = module->App();
  // Composing navigates to Home, whose reads all fail, so the wait must return a fault. The
  // Builder and Notebooks navigations below each have to leave a fault of their own as well.
  EXPECT_NE(WaitIdle(*app.PendingWork), nullptr);
  ASSERT_TRUE(app.Home->Unreadable()->IsOpen());
  EXPECT_EQ(app.Home->Unreadable()->Message(),
            std::string("Data Factory could not be read, so there are no cards, runs or triggers to show. ") +
                OfflineDataFactoryRelay::Sentence);

  ASSERT_TRUE(app.Shell->SelectDestination("Builder"));
  EXPECT_NE(WaitIdle(*app.PendingWork), nullptr);
  const auto& builder = *app.Builder;
  EXPECT_TRUE(builder.EmptyNote()->IsVisible());
  EXPECT_EQ(builder.EmptyNote()->Text(),
            std::string("No pipeline could be read, so there is nothing to build. ") +
                OfflineDataFactoryRelay::Sentence);
  // The palette is not left blank: its single row carries the explanation.
  ASSERT_EQ(builder.PaletteRows().size(), 1u);
  EXPECT_EQ(builder.PaletteRows()[0]->Text(), "No pipeline is open.");

  ASSERT_TRUE(app.Shell->SelectDestination("Notebooks"));
  EXPECT_NE(WaitIdle(*app.PendingWork), nullptr);
  const auto& notebooks = *app.Notebooks;
  EXPECT_TRUE(notebooks.TreeRows().empty());
  EXPECT_EQ(notebooks.TreeMessage()->Text(),
            std::string("The notebooks could not be read, so there is no tree to show. ") +
                OfflineDataFactoryRelay::Sentence);
  // The pages are laid out directly, without the shell around them, at 1280 - 250 = 1030 and 1024
  // - 250 = 774 wide.
  for (const float width : {1280.0f, 1024.0f}) {
    SCOPED_TRACE(width);
    app.Home->SetCollapseWidth(0);
    tirsane::UiElement::Place(*app.Home, tirsane::gfx::Rect::FromXYWH(0, 0, width - 250, 640));
    app.Home->Layout();
    EXPECT_GT(app.Home->Unreadable()->Bounds().Height(), 0.0f);
    // The sentence must end inside the page's right edge; the extra 0.5 allows for rounding in the
    // layout.
    EXPECT_LT(app.Home->Unreadable()->Bounds().Right, width - 250 + 0.5f);
    tirsane::UiElement::Place(*app.Builder, tirsane::gfx::Rect::FromXYWH(0, 0, width - 250, 640));
    app.Builder->Layout();
    EXPECT_GT(builder.EmptyNote()->Bounds().Width(), 0.0f);
    tirsane::UiElement::Place(*app.Notebooks, tirsane::gfx::Rect::FromXYWH(0, 0, width - 250, 640));
    app.Notebooks->Layout();
    EXPECT_GT(notebooks.TreeMessage()->Bounds().Width(), 0.0f);
    EXPECT_GT(notebooks.TreeMessage()->Bounds().Height(), 20.0f) << "room for the sentence's lines";
  }
}

// Each case supplies one more part than the case before it. The first lacks all four and must
// still name "options", so the table also fixes the order in which the constructor checks its
// parameters.
TEST_F(DataFactoryHostedModuleTest, RefusesAMissingPartBeforeBuildingAnything) {
  auto provider = Provider();
  auto options = provider->GetRequiredService<DataFactoryAppOptions>();
  auto pipelines = provider->GetRequiredService<IPipelineStoreReads>();
  auto services = provider->GetRequiredService<ILinkedServiceStoreReads>();
  auto bundle = provider->GetRequiredService<DataFactoryServices>();
  struct Case {
    // True passes the real part and false passes null; `named` is the parameter the exception has
    // to report.
    bool options, pipelines, linkedServices, services;
    const char* named;
  };
  for (const Case& c :
       {Case{false, false, false, false, "options"}, Case{true, false, false, false, "pipelines"},
        Case{true, true, false, false, "linkedServices"}, Case{true, true, true, false, "services"}}) {
    try {
      DataFactoryHostedModule module(c.options ? options : nullptr, c.pipelines ? pipelines : nullptr,
                                     c.linkedServices ? services : nullptr, c.services ? bundle : nullptr);
      // Reached only when the constructor accepted a null part. An exception of another type is
      // not caught here and fails the test through the framework.
      ADD_FAILURE() << "composed without " << c.named;
    } catch (const base::ArgumentNullException& e) {
      EXPECT_EQ(e.ParamName(), c.named);
    }
  }
  // Neither resolving the parts from the provider nor the four refused constructions may have sent
  // a call to the install.
  EXPECT_TRUE(install.Calls().empty());
}

TEST_F(DataFactoryHostedModuleTest, ComposingShowsHomeAndTracksItsOneNavigation) {
  // The home refresh starts by reading the linked services; held, the navigation stays pending.
  auto held = install.Hold("datafactory", "ILinkedServiceStoreReads", "ListAsync",
                           {200, datafactory_test::ValueReply(base::wire::MakeList(
                                     datafactory_test::DataFactoryData::Sample().Services))});
  // The hold above has to be in place first: construction starts the refresh, and an unheld reply
  // could complete before the pending count is checked.
  auto module = Module();
  EXPECT_EQ(module->Key(), "datafactory");
  EXPECT_EQ(module->Label(), "Data Factory");
  EXPECT_EQ(module->Glyph(), tirsane::IconGlyph::ConveyorBelt);
  // The module is also found through the general IHostedModule registration, last in the list, and
  // as the same object rather than a second instance.
  EXPECT_EQ(module, Provider()->GetServices<host::IHostedModule>().back());
  DataFactoryApp& app = module->App();
  EXPECT_EQ(module->Shell(), app.Shell);
  EXPECT_EQ(module->Pending(), app.PendingWork);
  EXPECT_EQ(app.PendingWork->PendingCount(), 1u);
  EXPECT_EQ(app.Shell->SelectedDestination(), "Home");
  EXPECT_EQ(app.Shell->CurrentPage(), app.Home);
  // The status line is still empty because the read it depends on is held.
  EXPECT_EQ(app.Shell->Status()->Text(), "");
  EXPECT_TRUE(std::filesystem::is_directory(app.DataDir));

  held->Release();
  EXPECT_EQ(WaitIdle(*app.PendingWork), nullptr);
  // One read in total, the held one, shows that composing navigated once and did not refresh Home
  // a second time.
  EXPECT_EQ(CallsTo(install, "ILinkedServiceStoreReads", "ListAsync"), 1);
  EXPECT_EQ(app.Home->Cards()[0].Label->Text(), "Runs today");
  EXPECT_EQ(app.Home->RunButtons().size(), 6u);
}

TEST_F(DataFactoryHostedModuleTest, ADestinationWithoutAPageGetsOneStubForGood) {
  // "lineage" is a rail key with no page behind it, while "settings" has one in the app, so the
  // two can be compared.
  auto description = std::make_shared<tirsane::ShellDescription>(
      "Data Factory",
      std::vector<tirsane::ShellRailEntry>{{.Key = "home", .Text = "Home"},
                                           {.Key = "lineage", .Text = "Lineage"}},
      std::vector<tirsane::ShellRailEntry>{{.Key = "settings", .Text = "Settings"}},
      std::vector<std::string>{});
  auto module = ComposeWith(description);
  DataFactoryApp& app = module->App();
  // The outcome of the Home load is dropped here; the wait after selecting Lineage is the one that
  // must be free of faults.
  WaitIdle(*app.PendingWork);

  ASSERT_TRUE(app.Shell->SelectDestination("Lineage"));
  EXPECT_EQ(WaitIdle(*app.PendingWork), nullptr);
  auto stub = std::dynamic_pointer_cast<StubPage>(app.Shell->CurrentPage());
  ASSERT_NE(stub, nullptr);
  EXPECT_EQ(stub->TitleBlock()->Text(), "Lineage");
  EXPECT_EQ(stub->LineBlock()->Text(), "Lineage is not built yet.");
  EXPECT_EQ(stub->BodyBlock()->Text(), "Lineage has no page wired to it yet.");

  ASSERT_TRUE(app.Shell->SelectDestination("Settings"));
  WaitIdle(*app.PendingWork);
  // Settings shows the same kind of sentence as a stub, but it is the page the app already holds,
  // not one made on selection.
  EXPECT_EQ(app.Shell->CurrentPage(), app.Settings);
  EXPECT_EQ(app.Settings->LineBlock()->Text(), "Settings is not built yet.");

  ASSERT_TRUE(app.Shell->SelectDestination("Lineage"));
  WaitIdle(*app.PendingWork);
  // Compares pointers: returning to Lineage must show the same object. `stub` has kept the first
  // page alive, so a new page could not happen to have its address.
  EXPECT_EQ(app.Shell->CurrentPage(), stub);
}

// The boundary is 900: at 899 the key is still handled but the rail stays Compact, and at 900 it
// can be Expanded.
TEST_F(DataFactoryHostedModuleTest, ControlBFlipsTheRailUnlessTheShellIsTooNarrow) {
  auto module = Module();
  auto& shell = *module->App().Shell;
  const auto mode = [&] { return shell.Nav()->DisplayMode(); };
  using Mode = tirsane::NavigationDisplayMode;
  const tirsane::KeyEvent controlB{tirsane::Key::B, tirsane::KeyModifiers::Control};

  tirsane::UiElement::Place(shell, Rect::FromXYWH(0, 0, 1200, 800));
  shell.Layout();
  EXPECT_TRUE(module->HandleAccelerator(controlB));
  EXPECT_EQ(mode(), Mode::Expanded);
  // Super+B works like Control+B, and this second press flips the rail back to Compact.
  EXPECT_TRUE(module->HandleAccelerator({tirsane::Key::B, tirsane::KeyModifiers::Super}));
  EXPECT_EQ(mode(), Mode::Compact);
  // Another key with the same modifier must be reported as unhandled and leave the rail alone.
  EXPECT_FALSE(module->HandleAccelerator({tirsane::Key::K, tirsane::KeyModifiers::Control}));
  EXPECT_EQ(mode(), Mode::Compact);

  tirsane::UiElement::Place(shell, Rect::FromXYWH(0, 0, 899, 800));
  shell.Layout();
  // The press returns true although nothing visible changes. Its effect shows at 900 below, where
  // the rail is Expanded although it was Compact before the shell was narrowed.
  EXPECT_TRUE(module->HandleAccelerator(controlB));
  EXPECT_EQ(mode(), Mode::Compact);
  tirsane::UiElement::Place(shell, Rect::FromXYWH(0, 0, 900, 800));
  shell.Layout();
  EXPECT_EQ(mode(), Mode::Expanded);
}

TEST_F(DataFactoryHostedModuleTest, TheLoadSetsTheStatusLine) {
  auto data = datafactory_test::DataFactoryData::Sample();
  // Only the services are cut down, so the pipeline part of the line still reads "3 unpublished"
  // while the service part becomes 2 of 3.
  data.Services = {data.Services[0], data.Services[1], data.Services[3]};  // two reachable, one untested
  // Has to come before Module(), whose construction already starts reading.
  datafactory_test::ScriptDataFactory(install, data);
  auto module = Module();
  EXPECT_EQ(WaitFor(module->LoadAsync({})), nullptr);
  EXPECT_EQ(module->App().Shell->Status()->Text(),
            "3 unpublished  \u00B7  2 of 3 services reachable, 1 untested");
}

TEST_F(DataFactoryHostedModuleTest, RunChangesRefreshOneAfterAnotherEvenAfterAFailure) {
  auto runs = std::make_shared<ManualRunActivity>();
  base::ServiceCollection services;
  DataFactoryClientRegistration::AddDataFactoryClient(&services,
                                                      test_support::RelayOverFakeInstall::RelayTo(install));
  services.AddSingleton<IRunActivity>(runs);
  DataFactoryModuleRegistration::AddDataFactoryModule(&services);
  services.AddSingleton<DataFactoryAppOptions>(std::make_shared<DataFactoryAppOptions>(
      DataFactoryAppOptions{.DataDir = (folder.Path() / "p").string()}));
  auto provider = services.BuildServiceProvider();
  auto log = std::make_shared<WarningLog>();
  // Constructed by hand because the logger is the last parameter; the null before it leaves out
  // the shell description.
  auto module = std::make_shared<DataFactoryHostedModule>(
      provider->GetRequiredService<DataFactoryAppOptions>(),
      provider->GetRequiredService<IPipelineStoreReads>(),
      provider->GetRequiredService<ILinkedServiceStoreReads>(),
      provider->GetRequiredService<DataFactoryServices>(), nullptr, log);
  auto& pending = *module->App().PendingWork;
  ASSERT_EQ(WaitIdle(pending), nullptr);
  // Composing has already read the linked services, so the refreshes are counted from this
  // baseline.
  const int before = CallsTo(install, "ILinkedServiceStoreReads", "ListAsync");

  // The held reply is a 500, so the first refresh stays open until Release and then fails.
  auto held = install.Hold("datafactory", "ILinkedServiceStoreReads", "ListAsync", {500, "{}"});
  runs->changed.Invoke("r-1");
  runs->changed.Invoke("r-2");
  ASSERT_TRUE(held->WaitUntilAsked(std::chrono::seconds(5)));
  // Gives a second refresh time to start if it were going to, and the drain runs what is queued
  // for this thread. Without both, the count of one below could pass merely because it was taken
  // too early.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  dispatcher->Drain({});
  // The second refresh waits for the first, which is still reading.
  EXPECT_EQ(held->Asked(), 1);
  // Both changes are tracked as pending work, the waiting one included, so an idle wait covers the
  // whole queue.
  EXPECT_EQ(pending.PendingCount(), 2u);
  held->Release();

  EXPECT_NE(WaitIdle(pending), nullptr);
  // The second read shows that the failure of the first refresh did not stop the one queued behind
  // it.
  EXPECT_EQ(CallsTo(install, "ILinkedServiceStoreReads", "ListAsync"), before + 2);
  const auto lines = log->Lines();
  ASSERT_EQ(lines.size(), 2u);
  // rfind with position 0 matches only at the start of the line, so this is a prefix test; the
  // error text after it is left open.
  EXPECT_EQ(lines[0].rfind("Data Factory: AfterRunChangedAsync failed: ", 0), 0u) << lines[0];
}

}  // namespace
}  // namespace datafactory_screens_test
