/*
 * Drives the composed administration module through its session modes and checks what the shell
 * then shows: rail, page, environment selector, header and status line. A test scripts the fake
 * platform's HTTP replies, composes the module, opens it and reads the result back from the
 * controls. Awaited steps resume on the dispatcher, so tasks must be pumped with Run; work started
 * by a page event or a settings change is awaited through the app's Pending. Compose has to come
 * before Open and before the helpers that read the shell, because it fills the pointers they use.
 */
#include "modules/administration/screens/AdministrationApp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "application/PendingWork.h"
#include "base/ServiceCollection.h"
#include "base/ServiceProvider.h"
#include "base/SynchronizationContext.h"
#include "base/http/CurlHttpHandler.h"
#include "base/http/HttpClient.h"
#include "host/settings/SettingsSchema.h"
#include "host/settings/SettingsStore.h"
#include "modules/administration/contracts/IEnvironmentMemory.h"
#include "modules/administration/contracts/ISignIn.h"
#include "modules/administration/contracts/NoPlatform.h"
#include "modules/administration/contracts/OpenedEnvironment.h"
#include "modules/administration/screens/AdministrationHostedModule.h"
#include "modules/administration/screens/AdministrationListPage.h"
#include "modules/administration/screens/AdministrationModuleRegistration.h"
#include "modules/administration/screens/AdministrationSettings.h"
#include "modules/administration/screens/AdministrationShell.h"
#include "modules/administration/screens/EnvironmentsPage.h"
#include "modules/administration/screens/LockedPage.h"
#include "modules/administration/screens/SecurityPage.h"
#include "modules/administration/screens/StubPage.h"
#include "modules/administration/screens/UnreachablePage.h"
#include "modules/administration/services/AdministrationClientRegistration.h"
#include "modules/administration/services/EnvironmentContext.h"
#include "support/FakePlatform.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/HeaderBar.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/StatusBar.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/shell/NavigationItem.h"
#include "tirsane/shell/NavigationView.h"

namespace modules::administration {
namespace {

using test_support::FakePlatform;
using test_support::Reply;

// Completes at once and only counts the call. It changes nothing on the fake platform, so a test
// that signs in must script the new account reply itself.
class ScriptedSignIn : public ISignIn {
 public:
  explicit ScriptedSignIn(bool can) : can_(can) {}
  bool CanSignIn() const override { return can_; }
  base::Task<> SignInAsync(base::CancellationToken) override {
    ++calls;
    return base::Task<>::CompletedTask();
  }
  int calls = 0;

 private:
  bool can_;
};

// Keeps the remembered id in memory. Setting kept directly seeds a test without raising writes, so
// writes counts just the Remember calls the module made.
class KeptEnvironment : public IEnvironmentMemory {
 public:
  std::optional<std::string> Recall() const override { return kept; }
  void Remember(const std::string& id) override {
    kept = id;
    ++writes;
  }
  std::optional<std::string> kept;
  int writes = 0;
};

// The module composed from a real service collection over a fake platform on 127.0.0.1, its awaited
// steps resuming on a frame dispatcher that the test drains.
class AdministrationAppTest : public ::testing::Test {
 protected:
  AdministrationAppTest() : scope_(dispatcher_) {}

  void Compose(bool canSignIn = false, std::optional<std::string> address = std::nullopt) {
    base::ServiceCollection services;
    Compose(services, canSignIn, std::move(address));
  }
  // With bound false no HTTP client is registered, which leaves the caller's own platform
  // registrations in services to decide. With no address given, the client points at the fake
  // platform. A second call in one test builds a new provider, module, app and shell, while
  // platform_ and memory_ carry over.
  void Compose(base::ServiceCollection& services, bool canSignIn = false,
               std::optional<std::string> address = std::nullopt, bool bound = true) {
    AdministrationModuleRegistration::AddAdministrationModule(services, AdministrationEdition::Customer);
    services.AddSingleton<ISignIn>(signIn_ = std::make_shared<ScriptedSignIn>(canSignIn));
    services.AddSingleton<IEnvironmentMemory>(memory_);
    const std::string base = address.value_or(platform_.BaseAddress());
    // The base address is captured by value because the factory may run after this function has
    // returned.
    if (bound)
      AdministrationClientRegistration::BindPlatform(services, [base](base::ServiceProvider&) {
        auto http = std::make_shared<base::http::HttpClient>(std::make_shared<base::http::CurlHttpHandler>());
        http->SetBaseAddress(base);
        return http;
      });
    // Registered only if the test filled settings_ beforehand; setting it after Compose has no
    // effect on the composed module.
    if (settings_) services.AddSingleton<host::SettingsStore>(settings_);
    provider_ = services.BuildServiceProvider();
    module_ = provider_->GetRequiredService<AdministrationHostedModule>();
    app_ = module_->App();
    shell_ = app_->Shell();
  }

  // Pumps the dispatcher on the test thread until the task completes or 20 seconds pass. Blocking
  // on the task instead would stall it, since its steps are queued for this same thread to drain.
  // The steady clock keeps the limit independent of changes to the system time.
  void Run(base::Task<> task) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!task.IsCompleted() && std::chrono::steady_clock::now() < until) {
      dispatcher_->Drain({});
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Runs whatever was queued as the task completed, so the assertions that follow see the
    // controls after those steps.
    dispatcher_->Drain({});
    // A fatal assertion leaves this helper only, not the test that called it; here it also keeps
    // GetResult from being reached with an unfinished task.
    ASSERT_TRUE(task.IsCompleted());
    task.GetResult();
  }
  // The first opening goes through the module's load. Tests call app_->OpenAsync() themselves to
  // open again or to overlap two openings.
  void Open() { Run(module_->LoadAsync({})); }

  std::vector<std::string> Rail() const {
    std::vector<std::string> rows;
    for (const auto& item : shell_->Nav()->Items()) rows.push_back(item->Text);
    return rows;
  }
  std::shared_ptr<tirsane::UiElement> Shown() const { return shell_->CurrentPage(); }
  std::vector<std::string> Selector() const { return shell_->Selector()->Items(); }
  void Select(const std::string& destination) { ASSERT_TRUE(shell_->SelectDestination(destination)); }
  // Resolved from the same provider as the module, so a choice made in the selector can be checked
  // here.
  std::shared_ptr<EnvironmentContext> Context() const {
    return provider_->GetRequiredService<EnvironmentContext>();
  }

  // Must stay declared before scope_, whose constructor takes it: members are initialised in
  // declaration order. Destruction runs the other way, so the fixture lets go of the module, the
  // provider and the fake platform before the scope ends.
  std::shared_ptr<tirsane::FrameDispatcher> dispatcher_ = std::make_shared<tirsane::FrameDispatcher>();
  base::SynchronizationContextScope scope_;
  FakePlatform platform_;
  std::shared_ptr<KeptEnvironment> memory_ = std::make_shared<KeptEnvironment>();
  std::shared_ptr<ScriptedSignIn> signIn_;
  // The settings page's store, when a test gives one.
  std::shared_ptr<host::SettingsStore> settings_;
  std::shared_ptr<base::ServiceProvider> provider_;
  std::shared_ptr<AdministrationHostedModule> module_;
  std::shared_ptr<AdministrationApp> app_;
  std::shared_ptr<AdministrationShell> shell_;
};

TEST_F(AdministrationAppTest, BeforeTheFirstStateTheShellReadsThePlatform) {
  Compose();
  EXPECT_EQ(module_->Key(), "administration");
  EXPECT_EQ(module_->Label(), "Administration");
  // Compose builds the module without loading it, so there is no mode yet. The 14 rows below are
  // the Customer rail the module was registered with, not something the platform answered.
  EXPECT_EQ(app_->Mode(), std::nullopt);
  EXPECT_EQ(shell_->Header()->Title(), "Tirsane Administration");
  EXPECT_EQ(shell_->Status()->Text(), "Reading the platform…");
  EXPECT_EQ(shell_->HubSourcesLabel()->Text(), "hub sources: none bound");
  EXPECT_EQ(Rail().size(), 14u);
  EXPECT_EQ(shell_->SelectedDestination(), "Overview");
  EXPECT_EQ(Shown(), app_->PageFor("Overview"));
  EXPECT_TRUE(Selector().empty());
  EXPECT_TRUE(shell_->Selector()->IsEnabled());
  // The rail entry and the concrete module are one instance.
  auto hosted = provider_->GetServices<host::IHostedModule>();
  ASSERT_EQ(hosted.size(), 1u);
  EXPECT_EQ(hosted[0].get(), static_cast<host::IHostedModule*>(module_.get()));
}

TEST_F(AdministrationAppTest, AnOpenSessionShowsTheEditionsRailEnvironmentsAndSecurity) {
  // Seeded before opening, as an earlier run would have left it. This environment is third in the
  // selector, hence index 2 below.
  memory_->kept = FakePlatform::MainId;
  Compose();
  Open();
  EXPECT_EQ(app_->Mode(), SessionMode::Open);
  EXPECT_EQ(Rail(), AdministrationShell::Destinations::For(AdministrationEdition::Customer));
  EXPECT_EQ(Shown(), app_->PageFor("Overview"));
  // The last row is a command, not an environment: the selector has four rows where the grid
  // further down has three.
  EXPECT_EQ(Selector(), (std::vector<std::string>{"Build · dev", "Staging · stg", "Main · prd",
                                                  AdministrationApp::ManageEnvironments}));
  EXPECT_TRUE(shell_->Selector()->IsEnabled());
  // The remembered environment is selected; refilling chose nothing and wrote nothing.
  EXPECT_EQ(shell_->Selector()->SelectedIndex(), 2);
  EXPECT_EQ(memory_->writes, 0);
  EXPECT_EQ(shell_->Header()->Title(), "Tirsane Administration · Contoso · your install · customer edition");
  EXPECT_EQ(shell_->Header()->Tooltip(), std::nullopt);
  // Once the edition is known the line gives the host alone, without scheme or port. Without an
  // edition it gives the whole address, as the tests further down expect.
  EXPECT_EQ(shell_->Status()->Text(), "127.0.0.1 · customer edition · ann@contoso.example (Tenant Admin)");
  EXPECT_EQ(app_->Environments()->DataGrid()->Items().size(), 3u);
  EXPECT_EQ(app_->Security()->StatusLabel()->Text(), "Enforcement on · Graph consent missing");

  Select("Security");
  EXPECT_EQ(Shown(), app_->Security());
  Select("Teams");
  EXPECT_NE(std::dynamic_pointer_cast<AdministrationListPage>(Shown()), nullptr);
}

TEST_F(AdministrationAppTest, ChoosingAndManagingEnvironments) {
  Compose();
  Open();
  auto context = Context();
  // Row 0 is "Build · dev". Choosing it sets the current environment and remembers its id, which
  // is the single write counted at the end.
  shell_->Selector()->SetSelectedIndex(0);
  EXPECT_EQ(context->Current()->Id, "env-build");
  EXPECT_EQ(memory_->kept, "env-build");
  EXPECT_EQ(shell_->Selector()->SelectedIndex(), 0);

  // Row 3 is the manage command. It opens the Environments page and the selection falls back to
  // row 0; neither the command nor the fallback may count as a choice, so writes stays at 1.
  shell_->Selector()->SetSelectedIndex(3);
  EXPECT_EQ(context->Current()->Id, "env-build");
  EXPECT_EQ(shell_->Selector()->SelectedIndex(), 0);
  EXPECT_EQ(shell_->SelectedDestination(), "Environments");
  EXPECT_EQ(Shown(), app_->Environments());
  EXPECT_EQ(memory_->writes, 1);
}

TEST_F(AdministrationAppTest, NoEditionLeavesSettingsAndTheUnreachablePage) {
  Compose();
  Open();
  // Picks an environment and a destination first, so that the checks below show both being dropped
  // rather than never set.
  shell_->Selector()->SetSelectedIndex(1);
  Select("Security");
  // Replaces the reply for later requests. The edition is read from /health, so a 503 there leaves
  // the session without one even though it was open before.
  platform_.On("GET", "/health", Reply{503, ""});
  Run(app_->OpenAsync());
  EXPECT_EQ(app_->Mode(), SessionMode::NoEdition);
  EXPECT_EQ(Rail(), std::vector<std::string>{"Settings"});
  EXPECT_EQ(shell_->Nav()->SelectedIndex(), 0);
  // Settings is the only row and is selected, yet the page shown is the unreachable one.
  EXPECT_EQ(Shown(), app_->Unreachable());
  EXPECT_TRUE(Selector().empty());
  EXPECT_FALSE(shell_->Selector()->IsEnabled());
  EXPECT_EQ(Context()->Current(), std::nullopt);
  EXPECT_EQ(shell_->Header()->Title(), "Tirsane Administration · no edition · platform named no edition");
  EXPECT_EQ(shell_->Status()->Text(), platform_.BaseAddress() + " · named no edition");
  EXPECT_TRUE(app_->Unreachable()->OffersRetry());
  EXPECT_FALSE(app_->Unreachable()->OffersSignIn());

  // Once the platform answers again the kept destination is gone: the rail opens on "Overview".
  platform_.On("GET", "/health", Reply{200, R"({"edition":"customer"})"});
  // The shell's own test ends on "Settings" after going from the lone row back to a full rail, so
  // landing on "Overview" here is not ShowRail's doing.
  Run(app_->OpenAsync());
  EXPECT_EQ(app_->Mode(), SessionMode::Open);
  EXPECT_EQ(shell_->SelectedDestination(), "Overview");
  EXPECT_EQ(Shown(), app_->PageFor("Overview"));
}

TEST_F(AdministrationAppTest, ADestinationIsKeptAcrossReopenings) {
  Compose();
  Open();
  Select("API keys");
  auto page = Shown();
  Run(app_->OpenAsync());
  EXPECT_EQ(shell_->SelectedDestination(), "API keys");
  // Compares pointers: opening again must reuse the page object, not build an equal one.
  EXPECT_EQ(Shown(), page);
}

TEST_F(AdministrationAppTest, LockedShowsTheLockedPageEverywhereButSettings) {
  // The edition read still succeeds and only the account read is refused. That is what separates
  // Locked, which keeps the full rail, from NoEdition, which cuts it to Settings.
  platform_.On("GET", "/me", Reply{403, ""});
  Compose();
  Open();
  EXPECT_EQ(app_->Mode(), SessionMode::Locked);
  EXPECT_EQ(Rail().size(), 14u);
  // Rail() returns a copy, so selecting destinations inside the loop cannot disturb the iteration.
  for (const auto& destination : Rail()) {
    SCOPED_TRACE(destination);
    Select(destination);
    if (destination == "Settings") {
      EXPECT_NE(std::dynamic_pointer_cast<StubPage>(Shown()), nullptr);
    } else {
      EXPECT_EQ(Shown(), app_->Locked());
    }
  }
  // The selector was never filled: empty, and enabled as it started.
  EXPECT_TRUE(Selector().empty());
  EXPECT_TRUE(shell_->Selector()->IsEnabled());
  EXPECT_EQ(shell_->Status()->Text(), "127.0.0.1 · customer edition");
  EXPECT_FALSE(app_->Locked()->OffersSignIn());
}

TEST_F(AdministrationAppTest, SignInIsOfferedOnlyWhereTheHostCanSignIn) {
  struct Case {
    const char* name;
    bool canSignIn;
    const char* healthStatus;  // the edition read's answer
    bool unreachableSignIn, unreachableRetry, lockedSignIn;
  };
  // The unreachable page offers sign-in only when the platform answered 401 and the host can sign
  // in; otherwise it offers retry, never both. The locked page follows the host's ability alone:
  // in the 403 row it offers sign-in while the unreachable page offers retry.
  for (const Case& c : {Case{"no sign-in, signed out", false, "401", false, true, false},
                        Case{"install sign-in, signed out", true, "401", true, false, true},
                        Case{"install sign-in, refused", true, "403", false, true, true}}) {
    SCOPED_TRACE(c.name);
    platform_.On("GET", "/health", Reply{std::stoi(c.healthStatus), ""});
    // Each row composes afresh, so no page carries its buttons over from the row before.
    Compose(c.canSignIn);
    Open();
    EXPECT_EQ(app_->Mode(), SessionMode::NoEdition);
    EXPECT_EQ(app_->Unreachable()->OffersSignIn(), c.unreachableSignIn);
    EXPECT_EQ(app_->Unreachable()->OffersRetry(), c.unreachableRetry);
    EXPECT_EQ(app_->Locked()->OffersSignIn(), c.lockedSignIn);
  }
}

TEST_F(AdministrationAppTest, SigningInOpensAgain) {
  platform_.On("GET", "/me", Reply{401, ""});
  Compose(true);
  Open();
  EXPECT_EQ(app_->Mode(), SessionMode::Locked);
  EXPECT_EQ(shell_->Status()->Text(), "127.0.0.1 · customer edition · not signed in");
  // Has to be in place before the request is raised: signing in makes the app open again, and that
  // opening reads /me.
  platform_.On("GET", "/me", Reply{200, R"({"userName":"ann@contoso.example"})"});
  app_->Locked()->SignInRequested.Invoke();
  // Raising the event hands back no task, so the test waits for the app's pending work to run out
  // before checking.
  Run(app_->Pending()->WhenIdleAsync());
  EXPECT_EQ(signIn_->calls, 1);
  EXPECT_EQ(app_->Mode(), SessionMode::Open);
}

TEST_F(AdministrationAppTest, AnEnforcementChangeShowsWhatThePlatformHoldsAfterwards) {
  Compose();
  Open();
  // The fake platform starts with enforcement on, so asking for off is a real change.
  app_->Security()->EnforcementRequested.Invoke(false);
  Run(app_->Pending()->WhenIdleAsync());
  EXPECT_FALSE(platform_.Enforcement());
  EXPECT_EQ(app_->Security()->StatusLabel()->Text(), "Enforcement off · Graph consent missing");

  // A write the platform does not take still shows the overview read after it.
  platform_.RefuseWrites();
  // The request asks for on and is refused, so the platform still holds off and the label must say
  // so.
  app_->Security()->EnforcementRequested.Invoke(true);
  Run(app_->Pending()->WhenIdleAsync());
  EXPECT_EQ(app_->Security()->StatusLabel()->Text(), "Enforcement off · Graph consent missing");
  // Changes the platform behind the app's back, then has a request for off refused. The label must
  // turn to on, which matches neither the request nor the previous text, so only a fresh read can
  // produce it.
  platform_.SetEnforcement(true);
  app_->Security()->EnforcementRequested.Invoke(false);
  Run(app_->Pending()->WhenIdleAsync());
  EXPECT_EQ(app_->Security()->StatusLabel()->Text(), "Enforcement on · Graph consent missing");
}

TEST_F(AdministrationAppTest, AnOlderOpeningThatEndsLateDoesNotReplaceTheNewerScreen) {
  Compose();
  // The first opening's account read is slow and refused; the second's is quick and answered.
  std::atomic<int> reads = 0;
  platform_.On("GET", "/me", [&reads](const test_support::RecordedRequest&) {
    // The first read sees 0 and gets a 403 after 800 ms; the second sees 1 and gets the account at
    // once. Were the older result applied last, the session would end up Locked.
    if (reads++ == 0) return Reply{403, "", "application/json", {}, std::chrono::milliseconds(800)};
    return Reply{200, R"({"userName":"ann@contoso.example"})"};
  });
  auto older = app_->OpenAsync();
  // The newer opening starts once the older one's account read has reached the platform.
  for (int i = 0; i < 500 && reads.load() == 0; ++i) {
    dispatcher_->Drain({});
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_EQ(reads.load(), 1);
  auto newer = app_->OpenAsync();
  Run(std::move(newer));
  EXPECT_EQ(app_->Mode(), SessionMode::Open);
  // Lets the older opening run to its end; the same checks are then repeated, because this is the
  // moment it could overwrite the screen.
  Run(std::move(older));
  EXPECT_EQ(app_->Mode(), SessionMode::Open);
  EXPECT_NE(Shown(), app_->Locked());
  EXPECT_EQ(shell_->Status()->Text(), "127.0.0.1 · customer edition · ann@contoso.example (Tenant Admin)");
}

TEST_F(AdministrationAppTest, NoPlatformOpensWithoutAnEdition) {
  // Nothing listens there: the platform does not answer.
  Compose(false, "http://127.0.0.1:9/");
  Open();
  EXPECT_EQ(app_->Mode(), SessionMode::NoEdition);
  // No reply at all reads "not answering", whereas the 503 in the earlier test reads "named no
  // edition".
  EXPECT_EQ(shell_->Status()->Text(), "http://127.0.0.1:9/ · not answering");
  EXPECT_EQ(app_->Unreachable()->Title()->Text(), "Can't reach the platform");
}

// A profile that may not reach the platform it names (an isolated one) still names it, and the
// environment it opens: no line says that no address or no environment is set.
TEST_F(AdministrationAppTest, AnOfflineProfileNamesItsPlatformAndEnvironment) {
  const std::string address = "https://platform.contoso.example/";
  base::ServiceCollection services;
  services.AddSingleton<NoPlatform>(std::make_shared<NoPlatform>(
      "Offline: this is an isolated profile.", [address] { return std::optional<std::string>(address); }));
  services.AddSingleton<OpenedEnvironment>(std::make_shared<OpenedEnvironment>(OpenedEnvironment{"dev"}));
  // The last argument is false so that the NoPlatform registered above, with its own sentence and
  // address, serves the module. Both registrations must precede this call, which builds the
  // provider.
  Compose(services, false, std::nullopt, false);
  // The environment's name is there before the first opening, and is checked again after it.
  EXPECT_EQ(shell_->Selector()->Placeholder(), "dev");
  Open();
  ASSERT_EQ(app_->Mode(), SessionMode::NoEdition);
  auto unreachable = app_->Unreachable();
  const auto facts = unreachable->FactTexts();
  // Inside this test the name hides the fixture's Shown() helper.
  struct Shown {
    const char* surface;
    std::string text;
  };
  for (const Shown& shown :
       {Shown{"paragraph", unreachable->Paragraph()->Text()}, Shown{"platform URL fact", facts.at(0)},
        Shown{"status bar", shell_->Status()->Text()},
        Shown{"selector", shell_->Selector()->Placeholder()}}) {
    SCOPED_TRACE(shown.surface);
    EXPECT_EQ(shown.text.find("No platform address"), std::string::npos) << shown.text;
    EXPECT_EQ(shown.text.find("no platform bound"), std::string::npos) << shown.text;
    EXPECT_EQ(shown.text.find("No environment"), std::string::npos) << shown.text;
  }
  // The first fact is the address exactly as given; the second carries the sentence the platform
  // was built with.
  EXPECT_EQ(facts.at(0), address);
  EXPECT_NE(facts.at(1).find("Offline: this is an isolated profile."), std::string::npos);
  EXPECT_EQ(shell_->Status()->Text(), address + " · not answering");
  EXPECT_EQ(shell_->Selector()->Placeholder(), "dev");
  EXPECT_FALSE(shell_->Selector()->IsEnabled());
}

// A platform address saved in Settings opens the session again at once; other settings leave the
// platform alone.
TEST_F(AdministrationAppTest, OnlyANewPlatformAddressOpensAgain) {
  // The store is made over a schema that already holds the module's keys, and settings_ is set
  // before Compose, which registers it only if present.
  auto schema = std::make_shared<host::SettingsSchema>();
  AdministrationSettings().Contribute(*schema);
  settings_ = std::make_shared<host::SettingsStore>(schema);
  Compose();
  Open();
  const std::size_t read = platform_.Requests().size();
  settings_->Set(AdministrationSettings::RefreshCadence, host::SettingValue(std::string("Manual")),
                 host::SettingScope::User);
  // Waiting for idle before counting gives an opening started by the change time to send its
  // requests, so an equal count means none was started.
  Run(app_->Pending()->WhenIdleAsync());
  EXPECT_EQ(platform_.Requests().size(), read);
  // The client's base address was fixed in Compose and this is the same address, so the new
  // opening reaches the fake platform and raises the count.
  settings_->Set(AdministrationSettings::PlatformUrl, host::SettingValue(platform_.BaseAddress()),
                 host::SettingScope::User);
  Run(app_->Pending()->WhenIdleAsync());
  EXPECT_GT(platform_.Requests().size(), read);
  EXPECT_EQ(app_->Mode(), SessionMode::Open);
}

}  // namespace
}  // namespace modules::administration
