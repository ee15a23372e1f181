/*
 * Composes the application from edition manifests over a temporary profile folder and checks what
 * comes out. A manifest, profile options and a home module go into BuildServices, and the provider
 * built from the result feeds the settings, module-loading and start-up calls. Settings tests
 * follow an edit from the store or the settings surface to the host settings file, and back again
 * when the edit is refused. Loading tests decide how each module's task ends and compare the
 * recorded failures and load counts. State that a test needs on disk before composing or starting,
 * such as a settings file, an install connection or a profile lock, is set up ahead of that call.
 */
#include "host/root/HaulvaneAppComposition.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "application/PendingWork.h"
#include "application/relay/RelayException.h"
#include "base/Exceptions.h"
#include "base/ServiceCollection.h"
#include "base/ServiceProvider.h"
#include "base/Text.h"
#include "editions/HaulvaneApps.h"
#include "editions/MarkupSettingsLayout.h"
#include "host/TestFolder.h"
#include "host/composition/CompositionFakes.h"
#include "host/composition/HaulvaneApp.h"
#include "host/composition/TimeProvider.h"
#include "host/data/HaulvaneDataApi.h"
#include "host/data/OfflineRelay.h"
#include "host/install/InstallConnectionStore.h"
#include "host/launch/ProfileLock.h"
#include "host/launch/ProfileLockTestApi.h"
#include "host/settings/ProfileHostSettings.h"
#include "host/settings/SettingsCatalog.h"
#include "host/settings/SettingsRows.h"
#include "host/settings/SettingsSchema.h"
#include "host/settings/SettingsStore.h"
#include "host/settings/SettingsSurface.h"
#include "host/signin/IInstallSession.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace host {
namespace {

using host_tests::FakeForms;
using host_tests::FakeHost;
using host_tests::FakeModule;

// Contributes one string setting under the module name "chat", which is enough to tell this
// contributor from the host's own when their order is checked.
class ModuleSettings : public ISettingsContributor {
 public:
  std::string Module() const override { return "chat"; }
  void Contribute(SettingsSchema& schema) override {
    auto d = std::make_shared<SettingDefinition>();
    d->Id = "chat.model";
    d->Kind = SettingKind::String;
    d->Default = std::string("small");
    schema.Register(d);
  }
};

// Registers a hosted module keyed like the composition, and records the context it was given.
ModuleComposition Hosting(const std::string& key, std::optional<CompositionContext>* seen = nullptr) {
  // The key is captured by value because the callback outlives this call. The seen pointer is not
  // owned, so the optional behind it has to live until BuildServices has run the callback.
  return ModuleComposition::Of(key,
                               [key, seen](base::ServiceCollection& services, const CompositionContext& c) {
                                 // Copies the context, so that a test can still compare it once
                                 // BuildServices has returned.
                                 if (seen) *seen = c;
                                 services.AddSingleton<IHostedModule>(std::make_shared<FakeModule>(key));
                               });
}

// Reduces modules to their keys in the order given, so one vector comparison checks both
// membership and order.
std::vector<std::string> Keys(const std::vector<std::shared_ptr<IHostedModule>>& modules) {
  std::vector<std::string> keys;
  for (const auto& m : modules) keys.push_back(m->Key());
  return keys;
}

// Wraps the error in an exception_ptr without throwing it, the form that base::FromException takes
// to make a task that has already failed.
std::exception_ptr Failure(const char* message) {
  return std::make_exception_ptr(base::InvalidOperationException(message));
}

// GoogleTest makes a new fixture for each test, so the folder, home module and failure list start
// fresh. The recorder captures this and must not be called after the fixture is gone.
class HaulvaneAppCompositionTest : public ::testing::Test {
 protected:
  // The profile is a subfolder of the test folder that this method does not create, so a test that
  // puts a file there by hand makes the directory first. Each call returns a new but equal value.
  HaulvaneAppOptions Options() const { return {folder_ / "profile", false, true}; }

  // Declared first and therefore destroyed last, after the other members.
  host_tests::TestFolder folder_;
  std::shared_ptr<FakeModule> home_ = std::make_shared<FakeModule>("home");
  // Holds pairs of module key and message in the order in which the failures were reported.
  std::vector<std::pair<std::string, std::string>> failures_;
  HaulvaneAppComposition::FailureRecorder record_ = [this](const std::string& module, std::exception_ptr e) {
    // Keeps just the text of the exception, so that expected failures can be written as plain
    // string pairs.
    failures_.emplace_back(module, base::ExceptionMessage(e));
  };
};

TEST_F(HaulvaneAppCompositionTest, BuildServicesRegistersTheHostThenHomeThenTheManifestInOrder) {
  // Filled by the "datafactory" callback while BuildServices runs, and still empty if that
  // callback was skipped.
  std::optional<CompositionContext> seen;
  auto relay = host_tests::RelayFor("dev2");
  HaulvaneAppManifest manifest{
      "Quarnix Admin",
      "haulvane-admin",
      {Hosting("datafactory", &seen), Hosting("monitor"),
       ModuleComposition::Of("chat",
                             [](base::ServiceCollection& services, const CompositionContext&) {
                               services.AddSingleton<ISettingsContributor>(
                                   std::make_shared<ModuleSettings>());
                             })},
      {}};
  auto services = HaulvaneAppComposition::BuildServices(manifest, Options(), home_, nullptr, nullptr, relay);
  auto provider = services.BuildServiceProvider();

  // The dispatcher is bound to the thread that composed the services, which here is the test's
  // own.
  EXPECT_TRUE(provider->GetRequiredService<tirsane::FrameDispatcher>()->IsOwnerThread());
  EXPECT_EQ(provider->GetRequiredService<TimeProvider>(), TimeProvider::System());
  EXPECT_EQ(provider->GetRequiredService<application::RelayClient>(), relay);
  ASSERT_TRUE(seen);
  // Comparing shared pointers checks identity: the module got the very relay that was passed in,
  // and the settings store below is the one the provider hands out, so modules and host see the
  // same values.
  EXPECT_EQ(seen->Relay, relay);
  EXPECT_EQ(seen->HostSettings, provider->GetRequiredService<IHostSettingsStore>());
  EXPECT_EQ(seen->Options, Options());

  auto modules = HaulvaneAppComposition::ResolveHostedModules(*provider);
  // Home is passed beside the manifest and still comes first. The manifest has three entries but
  // adds two keys, because "chat" registers a settings contributor and no hosted module.
  EXPECT_EQ(Keys(modules), (std::vector<std::string>{"home", "datafactory", "monitor"}));
  EXPECT_EQ(modules[0], home_);

  auto contributors = provider->GetServices<ISettingsContributor>();
  // Two contributors are the host's own plus the one from "chat". The host comes first although no
  // manifest entry names it.
  ASSERT_EQ(contributors.size(), 2u);
  EXPECT_EQ(contributors[0]->Module(), "host");
  EXPECT_EQ(contributors[1]->Module(), "chat");
}

TEST_F(HaulvaneAppCompositionTest, TheAdminEditionComposesHomeFirstAndNoRelayOfItsOwn) {
  auto services = HaulvaneAppComposition::BuildServices(editions::HaulvaneApps::Admin(), Options(), home_);
  auto provider = services.BuildServiceProvider();
  const auto keys = Keys(HaulvaneAppComposition::ResolveHostedModules(*provider));
  // Stops the test on an empty list, since front() on an empty vector is undefined behaviour.
  ASSERT_FALSE(keys.empty());
  EXPECT_EQ(keys.front(), "home");
  // GetService gives null for a missing registration. No relay was passed to BuildServices here,
  // and the edition must not register one by itself.
  EXPECT_EQ(provider->GetService<application::RelayClient>(), nullptr);
}

TEST_F(HaulvaneAppCompositionTest, RefusalsBeforeAnythingIsComposed) {
  EXPECT_THROW(HaulvaneAppComposition::BuildServices(editions::HaulvaneApps::Admin(), Options(), nullptr),
               base::ArgumentNullException);
  // The manifest's first text is empty and the rest is acceptable, so the refusal comes from that
  // field alone.
  EXPECT_THROW(HaulvaneAppComposition::BuildServices({"", "p", {}, {}}, Options(), home_),
               base::ArgumentException);

  // The dispatcher belongs to the thread that renders, never to a pool thread.
  auto onPool = base::Run([&] {
    return HaulvaneAppComposition::BuildServices(editions::HaulvaneApps::Admin(), Options(), home_);
  });
  // The exception is raised on the pool thread, kept in the task and thrown again by GetResult,
  // which is why the expectation wraps this call and not Run.
  EXPECT_THROW(onPool.GetResult(), base::InvalidOperationException);

  base::ServiceProvider empty({});
  // A try block is used in place of EXPECT_THROW because the wording is checked too. ADD_FAILURE
  // covers the path on which nothing is thrown.
  try {
    HaulvaneAppComposition::ResolveHostedModules(empty);
    ADD_FAILURE() << "resolved";
  } catch (const base::InvalidOperationException& e) {
    EXPECT_EQ(
        e.Message(),
        "no IHostedModule resolved \u2014 a host with no modules is an empty window. Every module registers "
        "one; if this is empty, BuildServices registered nothing.");
  }
}

TEST_F(HaulvaneAppCompositionTest, SettingsPageMirrorsHostKeysAndRevertsRefusedEdits) {
  // A plain address of another machine, written by hand: the page still shows it.
  std::filesystem::create_directories(folder_.Path() / "profile");
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the services are composed and the settings are read.
  std::ofstream(folder_.Path() / "profile" / "host-settings.json")
      << R"({"host.environment": "dev2", "administration.platformUrl": "http://other.example/"})";
  auto provider = HaulvaneAppComposition::BuildServices(editions::HaulvaneApps::Admin(), Options(), home_)
                      .BuildServiceProvider();
  auto hostSettings = provider->GetRequiredService<IHostSettingsStore>();
  auto catalog = HaulvaneAppComposition::BuildSettingsCatalog(*provider);
  // The file already holds an environment, so the setting is read-only. With no stored value it
  // stays editable, as the test of the unset environment shows.
  EXPECT_TRUE(catalog->Schema()->Find("host.environment")->ReadOnly);
  auto store = HaulvaneAppComposition::BuildSettingsStore(*catalog, *provider);
  EXPECT_EQ(store->GetString("administration.platformUrl"), "http://other.example/");
  // A value mirrored from the host settings file counts as set by the user, not as a default.
  EXPECT_EQ(store->SourceOf("host.environment"), "User");

  // The spaces around the address are deliberate: the write-back trims them, and the trimmed text
  // is what the host settings hold.
  store->Set("administration.platformUrl", std::string(" https://platform.example "), SettingScope::User);
  // The tests that work on the store call the write-back themselves, while those that go through
  // the surface only submit the text box.
  HaulvaneAppComposition::WriteBackMirroredKeys(*store, *hostSettings);
  EXPECT_EQ(hostSettings->Get("administration.platformUrl"), "https://platform.example");

  // This is the address the page showed at the start. Being shown from the file does not make it
  // acceptable as an edit, so the store returns to the last accepted address, not to the first
  // one.
  store->Set("administration.platformUrl", std::string("http://other.example/"), SettingScope::User);
  // A second refused key in the same write-back: both must be reverted in one call, and "dev2"
  // stays because the environment is already stored.
  store->Set("host.environment", std::string("prod"), SettingScope::User);
  HaulvaneAppComposition::WriteBackMirroredKeys(*store, *hostSettings);
  EXPECT_EQ(store->GetString("administration.platformUrl"), "https://platform.example");
  EXPECT_EQ(store->GetString("host.environment"), "dev2");
  EXPECT_EQ(hostSettings->Get("host.environment"), "dev2");
  // Asks for the settings anew from the options instead of using the provider's instance, to see
  // that the accepted address belongs to the profile.
  EXPECT_EQ(ProfileHostSettings::For(Options())->Get("administration.platformUrl"),
            "https://platform.example");
}

// A refused platform address is put back on the page, and its row says why until the next edit.
TEST_F(HaulvaneAppCompositionTest, ARefusedPlatformAddressIsPutBackWithItsSentenceOnTheRow) {
  const std::string key = "administration.platformUrl";
  // Gives the refused edits a stored address to fall back to.
  ProfileHostSettings::For(Options())->Set(key, "https://stored.example/");
  auto provider = HaulvaneAppComposition::BuildServices(editions::HaulvaneApps::Admin(), Options(), home_)
                      .BuildServiceProvider();
  auto surface = std::dynamic_pointer_cast<SettingsSurface>(
      HaulvaneAppComposition::BuildSettingsSurface(*provider, editions::MarkupSettingsLayout::Factory()));
  ASSERT_TRUE(surface);
  // The category is looked up in the schema, so the test does not depend on its name.
  surface->Select(HaulvaneAppComposition::BuildSettingsCatalog(*provider)->Schema()->Find(key)->Category);
  // Row heights and editor bounds are compared below, so the surface needs a size and a layout
  // pass before the first measurement.
  surface->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 1000, 700));
  surface->Layout();
  // Finds the row by the id of its setting. It returns a reference and so throws when there is no
  // match, which GoogleTest reports as a failed test.
  auto rowOf = [&]() -> SettingRow& {
    for (const auto& child : surface->Rows()->Children())
      if (auto* row = dynamic_cast<SettingRow*>(child.get()); row && row->Definition().Id == key) return *row;
    throw std::runtime_error("no row");
  };
  // The row and its box are held through all the cases, so a submitted edit has to update this row
  // in place; a rebuilt row would leave both pointing at the old one.
  SettingRow& row = rowOf();
  auto box = std::dynamic_pointer_cast<tirsane::TextBox>(row.Control());
  ASSERT_TRUE(box);
  // Measured before any refusal, as the height that the row must return to.
  const float plainHeight = row.Bounds().Height();

  const auto refusal = [](const std::string& typed) {
    return "'" + typed +
           "' is not a platform address: use an absolute https URL (http only to this machine).";
  };
  struct Case {
    std::string typed;
    std::string sentence;  // empty: taken
    std::string shown;
  };
  const std::vector<Case> cases = {
      {"http://", refusal("http://"), "https://stored.example/"},
      {"not a url", refusal("not a url"), "https://stored.example/"},
      {"http://other.example/", refusal("http://other.example/"), "https://stored.example/"},
      {"https://platform.example", "", "https://platform.example"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    box->SetText(c.typed);
    // SetText changes just the text, so the submit event is raised by hand to deliver the edit.
    box->Submitted.Invoke(c.typed);
    surface->Layout();  // as the next frame does
    EXPECT_EQ(row.RefusalText()->Text(), c.sentence);
    EXPECT_EQ(box->Text(), c.shown);
    // The profile must agree with the box in every case: the old address after a refusal, the new
    // one after an accepted edit.
    EXPECT_EQ(ProfileHostSettings::For(Options())->Get(key), c.shown);
    // The sentence takes a line of its own under the editor, never over it.
    if (c.sentence.empty()) {
      // The accepted case follows a refused one, so this also checks that the extra line goes away
      // again.
      EXPECT_FLOAT_EQ(row.Bounds().Height(), plainHeight);
    } else {
      EXPECT_FLOAT_EQ(row.Bounds().Height(), plainHeight + SettingRow::RefusalLine);
      EXPECT_GE(row.RefusalText()->Bounds().Top, box->Bounds().Bottom);
    }
  }
}

TEST_F(HaulvaneAppCompositionTest, AnUnsetEnvironmentIsWrittenOnceAndABadOneLeavesTheStoreAtDefault) {
  auto provider = HaulvaneAppComposition::BuildServices(editions::HaulvaneApps::Admin(), Options(), home_)
                      .BuildServiceProvider();
  auto hostSettings = provider->GetRequiredService<IHostSettingsStore>();
  auto catalog = HaulvaneAppComposition::BuildSettingsCatalog(*provider);
  // Nothing is stored yet, so the environment can still be chosen.
  EXPECT_FALSE(catalog->Schema()->Find("host.environment")->ReadOnly);
  auto store = HaulvaneAppComposition::BuildSettingsStore(*catalog, *provider);
  EXPECT_EQ(store->SourceOf("host.environment"), "Default");

  store->Set("host.environment", std::string("Prod"), SettingScope::User);
  HaulvaneAppComposition::WriteBackMirroredKeys(*store, *hostSettings);
  // After the refusal the key has to be back at its default, not left as a user value holding
  // "Prod" or an empty text.
  EXPECT_EQ(store->SourceOf("host.environment"), "Default");
  // nullopt means that no value was stored at all, which differs from an empty string.
  EXPECT_EQ(hostSettings->Get("host.environment"), std::nullopt);

  // The refused attempt does not use up the single write, so a valid name is still accepted
  // afterwards.
  store->Set("host.environment", std::string("stg2"), SettingScope::User);
  HaulvaneAppComposition::WriteBackMirroredKeys(*store, *hostSettings);
  EXPECT_EQ(hostSettings->Get("host.environment"), "stg2");
}

// A write of the host settings file that fails (here a folder in its place) is said on the row; it
// never ends the window, whose frame the edit runs on.
TEST_F(HaulvaneAppCompositionTest, AHostSettingThatCannotBeWrittenIsRefusedOnItsRow) {
  auto provider = HaulvaneAppComposition::BuildServices(editions::HaulvaneApps::Admin(), Options(), home_)
                      .BuildServiceProvider();
  auto hostSettings = provider->GetRequiredService<IHostSettingsStore>();
  auto store = HaulvaneAppComposition::BuildSettingsStore(
      *HaulvaneAppComposition::BuildSettingsCatalog(*provider), *provider);
  // Done after the provider and store are built, so the obstacle meets the write and not the
  // composing. The inner folder keeps the directory non-empty, so it cannot be removed like an
  // empty one to make room for the file.
  std::filesystem::create_directories(std::filesystem::path(Options().DataDir) /
                                      ProfileHostSettings::FileName / "in-the-way");
  store->Set("host.environment", std::string("stg2"), SettingScope::User);
  std::map<std::string, std::string> refused;
  // The assignment sits inside the macro so the map is kept for the checks below. It maps each
  // refused key to the sentence for its row.
  ASSERT_NO_THROW(refused = HaulvaneAppComposition::WriteBackMirroredKeys(*store, *hostSettings));
  // Checked before the lookups, because operator[] on a map would insert an empty entry for a
  // missing key.
  ASSERT_EQ(refused.count("host.environment"), 1u);
  EXPECT_NE(refused["host.environment"].find("Could not write"), std::string::npos)
      << refused["host.environment"];
}

// The environment is set once per profile: once its box stored a value it is read-only, there and after
// another category was shown, so no later value can be typed and then dropped without a word.
TEST_F(HaulvaneAppCompositionTest, TheEnvironmentBoxIsReadOnlyOnceItHoldsAValue) {
  const std::string key = "host.environment";
  auto provider = HaulvaneAppComposition::BuildServices(editions::HaulvaneApps::Admin(), Options(), home_)
                      .BuildServiceProvider();
  auto surface = std::dynamic_pointer_cast<SettingsSurface>(
      HaulvaneAppComposition::BuildSettingsSurface(*provider, editions::MarkupSettingsLayout::Factory()));
  ASSERT_TRUE(surface);
  const std::string category =
      HaulvaneAppComposition::BuildSettingsCatalog(*provider)->Schema()->Find(key)->Category;
  surface->Select(category);
  // Looks the row up again on each call instead of keeping a reference, since choosing another
  // category can replace the rows.
  auto rowOf = [&]() -> SettingRow& {
    for (const auto& child : surface->Rows()->Children())
      if (auto* row = dynamic_cast<SettingRow*>(child.get()); row && row->Definition().Id == key) return *row;
    throw std::runtime_error("no row");
  };
  auto box = std::dynamic_pointer_cast<tirsane::TextBox>(rowOf().Control());
  ASSERT_TRUE(box);
  // A refused value leaves the box open for another try.
  box->SetText("Prod");
  box->Submitted.Invoke("Prod");
  // "Prod" was refused and nothing was stored, so the row must not lock.
  EXPECT_FALSE(rowOf().Locked());
  box->SetText("dev2");
  box->Submitted.Invoke("dev2");
  EXPECT_EQ(ProfileHostSettings::For(Options())->Get(key), "dev2");
  // The lock has to take effect in the row on show as soon as the value is stored, without
  // choosing the category again.
  EXPECT_TRUE(rowOf().Locked());
  EXPECT_FALSE(rowOf().Control()->IsEnabled());
  // Leaves for the first category with a different name; which one it is does not matter.
  for (const auto& other : surface->Listed())
    if (other.Name != category) {
      surface->Select(other.Name);
      break;
    }
  surface->Select(category);
  // After the round trip the row has to be locked because of the stored value, not because of
  // anything the earlier view remembered.
  EXPECT_TRUE(rowOf().Locked());
  EXPECT_FALSE(rowOf().Control()->IsEnabled());
}

TEST_F(HaulvaneAppCompositionTest, LoadModulesRecordsEachFailureAndIgnoresCancellationOnClose) {
  // Stands for the closing of the application. It is cancelled only after the loads have started,
  // which separates the two kinds of cancellation below.
  base::CancellationTokenSource closing;
  auto ok = std::make_shared<FakeModule>("home");
  auto faulted = std::make_shared<FakeModule>("datafactory", [](base::CancellationToken) {
    // Fails through the returned task. The line break in the message shows that the recorder
    // receives the whole text.
    return base::FromException(Failure("no pipelines\nmore"));
  });
  auto thrown = std::make_shared<FakeModule>("monitor", [](base::CancellationToken) -> base::Task<> {
    // Fails before there is a task to return, so the loader must also guard the call itself. The
    // lambda spells out its return type because it has no return statement to deduce it from.
    throw base::InvalidOperationException("thrown at once");
  });
  // Comes back cancelled while the closing token is still untouched, so it counts as a failure.
  auto canceledEarly =
      std::make_shared<FakeModule>("chat", [](base::CancellationToken) { return base::FromCanceled(); });
  auto waiting = std::make_shared<FakeModule>("communications", [](base::CancellationToken token) {
    // A delay of -1 milliseconds has no end of its own, so this load finishes only through the
    // token.
    return base::Task<>::Delay(std::chrono::milliseconds(-1), token);
  });
  auto loading = HaulvaneAppComposition::LoadModulesAsync({ok, faulted, thrown, canceledEarly, waiting},
                                                          closing.Token(), record_);
  // Four of the five loads are already over, and the combined task must still wait for the fifth.
  EXPECT_FALSE(loading.IsCompleted());
  closing.Cancel();
  // Returns without throwing: neither the recorded failures nor the cancellation on close come out
  // of the combined task.
  loading.GetResult();

  // A count of one for each module shows that a failing module does not keep the later ones from
  // being started. The first and last modules leave no entry in the failure list.
  for (const auto& module : {ok, faulted, thrown, canceledEarly, waiting}) EXPECT_EQ(module->loads, 1);
  // A module cancelled before the application closed did fail to load.
  EXPECT_EQ(failures_,
            (std::vector<std::pair<std::string, std::string>>{{"datafactory", "no pipelines\nmore"},
                                                              {"monitor", "thrown at once"},
                                                              {"chat", "A task was canceled."}}));
}

// A sign-in session whose initialisation ends as the test chooses: the task given to the
// constructor is returned as it is, and the calls are counted. The other members answer with no
// account, no token and no session.
class FakeInstallSession : public IInstallSession {
 public:
  explicit FakeInstallSession(base::Task<> initialize) : initialize_(std::move(initialize)) {}
  base::Task<void> InitializeAsync() override {
    ++initializations;
    return initialize_;
  }
  std::optional<std::string> AccountName() const override { return std::nullopt; }
  base::Task<std::optional<std::string>> SilentTokenAsync(base::CancellationToken) override {
    return base::FromResult(std::optional<std::string>());
  }
  base::Task<void> SignOutAsync() override { return base::Task<>::CompletedTask(); }
  std::shared_ptr<MsalSignInSession> SignInSession() const override { return nullptr; }

  int initializations = 0;

 private:
  base::Task<> initialize_;
};

TEST_F(HaulvaneAppCompositionTest, StartModulesInitialisesTheSignInFirst) {
  struct Case {
    const char* name;
    base::Task<> initialize;
    bool canceled;
    std::vector<std::pair<std::string, std::string>> failures;
    int loads;
  };
  // A failed sign-in is recorded under "sign-in" and the module still loads, whereas a cancelled
  // one records nothing, loads nothing and makes the start itself cancelled.
  const Case cases[] = {
      {"signed in quietly", base::Task<>::CompletedTask(), false, {}, 1},
      {"sign-in failed",
       base::FromException(Failure("cache locked")),
       false,
       {{"sign-in", "cache locked"}},
       1},
      {"sign-in cancelled", base::FromCanceled(), true, {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixture's list is shared by all the cases in this loop, so entries of the case before
    // must go.
    failures_.clear();
    auto session = std::make_shared<FakeInstallSession>(c.initialize);
    base::ServiceCollection services;
    services.AddSingleton<IInstallSession>(session);
    auto module = std::make_shared<FakeModule>("home");
    auto start =
        HaulvaneAppComposition::StartModulesAsync(services.BuildServiceProvider(), {module}, record_, {});
    // Each task involved is finished beforehand, so the start has to be complete as soon as the
    // call returns, and the checks below need no waiting.
    ASSERT_TRUE(start.IsCompleted());
    EXPECT_EQ(start.IsCanceled(), c.canceled);
    EXPECT_EQ(session->initializations, 1);
    EXPECT_EQ(failures_, c.failures);
    EXPECT_EQ(module->loads, c.loads);
  }
  // Without any sign-in the modules load straight away.
  auto module = std::make_shared<FakeModule>("home");
  // This provider has no registrations, hence no install session. That must be accepted as having
  // nothing to initialise.
  auto start = HaulvaneAppComposition::StartModulesAsync(
      std::make_shared<base::ServiceProvider>(std::vector<base::ServiceDescriptor>{}), {module}, record_, {});
  EXPECT_TRUE(start.IsCompletedSuccessfully());
  EXPECT_EQ(module->loads, 1);
}

TEST_F(HaulvaneAppCompositionTest, StartApplicationConnectsTracksAndShowsLoadFailures) {
  // Nothing in this connection says "dev2". The connected environment expected below comes from
  // the relay, while the install name is the connection's first field.
  InstallConnectionStore::Write(Options(), {"acme.example",
                                            "Acme",
                                            "tenant",
                                            "client",
                                            {"api://x/.default"},
                                            "https://data.acme.example/",
                                            std::nullopt});
  auto relay = host_tests::RelayFor("dev2");
  auto failing = std::make_shared<FakeModule>("datafactory", [](base::CancellationToken) {
    return base::FromException(std::make_exception_ptr(application::RelayException(
        {"unknown_environment", "no such environment", std::nullopt, std::nullopt})));
  });
  auto provider = HaulvaneAppComposition::BuildServices(editions::HaulvaneApps::Admin(), Options(), home_,
                                                        nullptr, nullptr, relay)
                      .BuildServiceProvider();
  auto dispatcher = provider->GetRequiredService<tirsane::FrameDispatcher>();
  // The host is handed its modules directly instead of having them resolved from the provider, so
  // the failing one sits beside home whatever the edition contains.
  auto host = std::make_shared<FakeHost>(std::vector<std::shared_ptr<IHostedModule>>{home_, failing});
  auto forms = std::make_shared<FakeForms>();
  auto app = std::make_shared<HaulvaneApp>(nullptr, dispatcher, nullptr, host, Options().DataDir, nullptr,
                                           forms, provider);

  HaulvaneAppComposition::StartApplication(app, Options(), nullptr);
  EXPECT_EQ(app->ConnectedEnvironment(), "dev2");
  EXPECT_EQ(app->Install(), "acme.example");
  EXPECT_EQ(forms->dispatcher, dispatcher);
  // Blocks until the tracked loads have ended; the load count and the failures are settled only
  // then.
  app->Pending()->WhenIdleAsync().GetResult();
  EXPECT_EQ(home_->loads, 1);
  ASSERT_EQ(app->LoadFailures().size(), 1u);

  // Runs the work queued for the rendering thread on this thread. The tooltip and notice are
  // checked after it, because what a load reports must reach the host through the dispatcher.
  dispatcher->Drain({});
  // The text is put together from the module key, the relay's error code and its message.
  EXPECT_EQ(host->tooltip, "datafactory did not load: unknown_environment: no such environment");
  ASSERT_TRUE(host->notice);
  EXPECT_EQ(host->notice->Title, "No environment 'dev2'");
  app->Dispose();
}

TEST_F(HaulvaneAppCompositionTest, AnOfflineApplicationStaysUnconnectedAndClosingStopsItsLoads) {
  auto waiting = std::make_shared<FakeModule>("chat", [](base::CancellationToken token) {
    // Waits without limit until its token is cancelled, so the load is certain to be pending when
    // the application is disposed.
    return base::Task<>::Delay(std::chrono::milliseconds(-1), token);
  });
  // A module whose ports must exist without a data source takes the offline relay.
  HaulvaneAppManifest manifest{
      "T",
      "p",
      {ModuleComposition::Of("chat",
                             [](base::ServiceCollection& services, const CompositionContext& c) {
                               // Without a data source the context carries a null relay.
                               // ClientRelay is what the module calls to get a usable one.
                               EXPECT_EQ(c.Relay, nullptr);
                               HaulvaneDataApi::ClientRelay(services, c);
                             })},
      {}};
  auto provider = HaulvaneAppComposition::BuildServices(manifest, Options(), home_).BuildServiceProvider();
  auto host = std::make_shared<FakeHost>(std::vector<std::shared_ptr<IHostedModule>>{home_, waiting});
  auto app = std::make_shared<HaulvaneApp>(nullptr, nullptr, nullptr, host, Options().DataDir, nullptr,
                                           nullptr, provider);

  HaulvaneAppComposition::StartApplication(app, Options(), nullptr);
  EXPECT_EQ(app->OfflineReason(), "this is an isolated profile (--data-dir without --allow-remote)");
  EXPECT_EQ(app->ConnectedEnvironment(), std::nullopt);
  EXPECT_EQ(app->Install(), std::nullopt);
  // The tooltip is the offline reason between "Offline: " and a full stop.
  EXPECT_EQ(host->tooltip, "Offline: this is an isolated profile (--data-dir without --allow-remote).");
  // Home's load ends at once, which leaves just the waiting module pending.
  EXPECT_EQ(app->Pending()->PendingCount(), 1u);

  // Disposing has to come before the wait: it cancels the token that the module's delay depends
  // on, and without that the next line would block for good.
  app->Dispose();
  app->Pending()->WhenIdleAsync().GetResult();
  // A load stopped by closing is not a failure and must not be listed as one.
  EXPECT_TRUE(app->LoadFailures().empty());
}

// A profile held without its path lock says so in the notice bar, under what the profile itself says.
TEST_F(HaulvaneAppCompositionTest, AProfileWhoseMoveWouldGoUnnoticedSaysSoAtStart) {
  // Points the profile lock at a folder path which the next statement fills with a plain file, so
  // nothing can be created beneath it. It has to be in place before the lock is taken.
  const ProfileLockTestApi folders({folder_.Path() / "not-a-folder"});
  std::ofstream(folder_.Path() / "not-a-folder") << "x";
  // Builds the lock directly inside the optional. It stays held through StartApplication and is
  // released before the folder override above, as locals are destroyed in reverse order.
  std::optional<ProfileLock> lock(std::in_place, Options().DataDir);
  HaulvaneAppManifest manifest{"T", "p", {}, {}};
  auto provider = HaulvaneAppComposition::BuildServices(manifest, Options(), home_).BuildServiceProvider();
  auto host = std::make_shared<FakeHost>(std::vector<std::shared_ptr<IHostedModule>>{home_});
  auto app = std::make_shared<HaulvaneApp>(nullptr, nullptr, nullptr, host, Options().DataDir, nullptr,
                                           nullptr, provider);
  HaulvaneAppComposition::StartApplication(app, Options(), nullptr);
  // Stops here if there is no notice, since the next lines read through it.
  ASSERT_TRUE(app->ProfileNotice());
  EXPECT_EQ(app->ProfileNotice()->Title, "A moved profile won't be noticed");
  EXPECT_EQ(app->ProfileNotice()->Message, ProfileLock::Unguarded());
  app->Dispose();
  app->Pending()->WhenIdleAsync().GetResult();
}

TEST_F(HaulvaneAppCompositionTest, AConnectionWithoutEnvironmentComposesWithoutDataSource) {
  InstallConnectionStore::Write(Options(), {"acme.example",
                                            "Acme",
                                            "tenant",
                                            "client",
                                            {"api://x/.default"},
                                            "https://data.acme.example/",
                                            std::nullopt});
  // Set by the callback through its reference capture, so it must outlive the BuildServices call.
  std::shared_ptr<application::RelayClient> relay;
  HaulvaneAppManifest manifest{"T",
                               "p",
                               {ModuleComposition::Of("chat",
                                                      [&](auto& services, const auto& context) {
                                                        relay =
                                                            HaulvaneDataApi::ClientRelay(services, context);
                                                      })},
                               {}};
  // The second option is true here, where Options() passes false. The profile is therefore not
  // reported as isolated, and the missing environment becomes the reason for being offline.
  auto services = HaulvaneAppComposition::BuildServices(manifest, {folder_ / "profile", true, true}, home_);
  // Already set although no provider has been built yet, because module callbacks run inside
  // BuildServices.
  ASSERT_NE(relay, nullptr);
  EXPECT_EQ(relay->Environment(), "offline");
  // The provider is a temporary here; the returned shared pointer keeps the relay alive after it.
  auto offline = services.BuildServiceProvider()->GetRequiredService<OfflineRelay>();
  // Compares just the start of the reason, leaving the rest of the sentence free to change.
  EXPECT_TRUE(base::StartsWith(offline->Reason, "Connected to acme.example but no environment is chosen"))
      << offline->Reason;
}

}  // namespace
}  // namespace host
