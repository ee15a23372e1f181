/*
 * Runs the administration registration into a fresh service collection and checks, through the
 * resolved services, which platform address it uses, when a request needs a sign-in and what an
 * isolated profile reports. A test puts its inputs (settings, install record, sign-in file) into
 * one profile, composes a provider and asks it; some change a setting afterwards to see the
 * running services follow. The fake platform records what reaches it, so an answer can be told
 * apart from a request stopped before the network.
 */
#include "editions/compositions/AdministrationComposition.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "base/Files.h"
#include "base/ServiceCollection.h"
#include "base/ServiceProvider.h"
#include "editions/ProfileEnvironmentMemory.h"
#include "host/TestFolder.h"
#include "host/composition/CompositionContext.h"
#include "host/install/InstallConnectionStore.h"
#include "host/settings/HostSettingKeys.h"
#include "host/settings/ProfileHostSettings.h"
#include "host/signin/SignInProfile.h"
#include "modules/administration/contracts/IEnvironmentMemory.h"
#include "modules/administration/contracts/IPlatformStatus.h"
#include "modules/administration/contracts/ISignIn.h"
#include "modules/administration/contracts/OpenedEnvironment.h"
#include "modules/administration/services/AdministrationSession.h"
#include "support/FakePlatform.h"
#include "support/editions/AdminEdition.h"

namespace editions_tests {
namespace {

namespace admin = modules::administration;
using test_support::FakePlatform;

// The "administration" composition run into a fresh collection for an isolated profile.
class AdministrationCompositionTest : public ::testing::Test {
 protected:
  // The data directory is made up front, so a test can write files straight into it before
  // anything is composed.
  AdministrationCompositionTest() {
    options_.AllowRemote = true;
    std::filesystem::create_directories(options_.DataDir);
  }

  // Every call builds a new provider over the same options and settings, so a later call in one
  // test picks up an install record rewritten since the earlier one.
  std::shared_ptr<base::ServiceProvider> Compose() {
    base::ServiceCollection services;
    host::CompositionContext context{options_, settings_, std::nullopt, nullptr};
    editions::AdministrationComposition::Register()(services, context);
    return services.BuildServiceProvider();
  }
  // Only the platform address varies between calls; the tests write the record before the Compose
  // that should see it.
  void Connect(std::optional<std::string> apiUrl) {
    host::InstallConnectionStore::Write(options_, {"acme.example.com",
                                                   "Acme",
                                                   "tenant",
                                                   "client",
                                                   {"api://acme/.default"},
                                                   "https://data.acme.example.com/",
                                                   std::move(apiUrl)});
  }
  // Waits for the answer and hands it back whole. A request that got nowhere still yields an
  // answer with its Reach and Detail, so tests can examine a refusal without catching anything.
  static admin::PlatformAnswer<admin::AdministrationEdition> Edition(base::ServiceProvider& provider) {
    return provider.GetRequiredService<admin::IPlatformStatus>()->ReadEditionAsync({}).Result();
  }

  host_tests::TestHome home_;
  host_tests::TestFolder folder_;
  // Isolated, with remote access allowed: the platform is reached.
  host::HaulvaneAppOptions options_ = test_support::AdminEdition::Options(folder_.Path() / "profile");
  // Members initialise in declaration order: the folder gives the options their path and the
  // options give these settings their profile, so this must stay below both.
  std::shared_ptr<host::ProfileHostSettings> settings_ = host::ProfileHostSettings::For(options_);
  FakePlatform platform_;
};

// Neither a setting nor an install record names a platform here. Opening still completes, and its
// detail tells the user where to set the address.
TEST_F(AdministrationCompositionTest, WithoutAPlatformTheModuleOpensWithNoEdition) {
  auto provider = Compose();
  EXPECT_EQ(provider->GetRequiredService<admin::IPlatformStatus>()->Address(), std::nullopt);
  EXPECT_FALSE(provider->GetRequiredService<admin::ISignIn>()->CanSignIn());
  auto state = provider->GetRequiredService<admin::AdministrationSession>()->OpenAsync({}).Result();
  EXPECT_EQ(state.Mode, admin::SessionMode::NoEdition);
  EXPECT_EQ(state.Detail, "No platform is bound to this install. Set the platform URL in Settings.");
}

TEST_F(AdministrationCompositionTest, TheSettingNamesThePlatformAndTheProfileRemembers) {
  settings_->Set(host::HostSettingKeys::PlatformUrl, platform_.BaseAddress());
  auto provider = Compose();
  EXPECT_EQ(provider->GetRequiredService<admin::IPlatformStatus>()->Address(), platform_.BaseAddress());
  EXPECT_TRUE(Edition(*provider).IsAnswered());
  // No sign-in file: no bearer step, nothing to sign in with.
  EXPECT_EQ(platform_.Requests().at(0).Header("Authorization"), std::nullopt);
  EXPECT_FALSE(provider->GetRequiredService<admin::ISignIn>()->CanSignIn());

  auto memory = provider->GetRequiredService<admin::IEnvironmentMemory>();
  // Any implementation would satisfy the lookup above; the cast proves that the one registered is
  // the one that keeps its value in the profile.
  ASSERT_NE(std::dynamic_pointer_cast<editions::ProfileEnvironmentMemory>(memory), nullptr);
  memory->Remember("env-main");
  // Read back through the profile's settings and not through the memory object, which could merely
  // be repeating what it was told.
  EXPECT_EQ(
      host::ProfileHostSettings::For(options_)->Get(host::HostSettingKeys::LastAdministrationEnvironment),
      "env-main");
}

// A plain http address of another host in the install record is passed over, and the saved setting
// is used in its place. The answered request shows that the fallback is really called, not just
// displayed.
TEST_F(AdministrationCompositionTest, HttpToAnotherMachineIsNoInstallPlatform) {
  Connect("http://platform.acme.example.com/");
  settings_->Set(host::HostSettingKeys::PlatformUrl, platform_.BaseAddress());
  auto provider = Compose();
  EXPECT_EQ(provider->GetRequiredService<admin::IPlatformStatus>()->Address(), platform_.BaseAddress());
  EXPECT_TRUE(Edition(*provider).IsAnswered());
}

TEST_F(AdministrationCompositionTest, TheInstallsPlatformGoesThroughTheBearerStep) {
  // An address of this machine passes the platform-address rule as https does.
  Connect(platform_.BaseAddress());
  // The setting names a different host so that the winner is visible: with equal addresses the
  // test would pass whichever source was chosen.
  settings_->Set(host::HostSettingKeys::PlatformUrl, "https://elsewhere.example.com/");
  auto provider = Compose();
  EXPECT_EQ(provider->GetRequiredService<admin::IPlatformStatus>()->Address(), platform_.BaseAddress());
  EXPECT_TRUE(provider->GetRequiredService<admin::ISignIn>()->CanSignIn());
  // Nobody has signed in to the install: the bearer step answers for the platform and sends nothing.
  const auto edition = Edition(*provider);
  EXPECT_EQ(edition.Reach, admin::PlatformReach::SignedOut);
  EXPECT_TRUE(platform_.Requests().empty());

  // The record is rewritten and composed again: https on another host is accepted, and ".../api"
  // comes back as ".../api/" with its path kept.
  Connect("https://platform.acme.example.com/api");
  EXPECT_EQ(Compose()->GetRequiredService<admin::IPlatformStatus>()->Address(),
            "https://platform.acme.example.com/api/");
}

// The address comes from the setting, as in the test where requests go out without an
// Authorization header. The sign-in file alone makes the difference: signing in becomes possible,
// and until someone does, the request ends as SignedOut before reaching the platform.
TEST_F(AdministrationCompositionTest, ASignInFileSignsThePlatformsRequests) {
  base::Files::WriteAllTextAtomic(std::filesystem::path(options_.DataDir) / host::SignInProfile::FileName,
                                  R"({"ClientId":"c","TenantId":"t","Scopes":["api://acme/.default"]})");
  settings_->Set(host::HostSettingKeys::PlatformUrl, platform_.BaseAddress());
  auto provider = Compose();
  EXPECT_TRUE(provider->GetRequiredService<admin::ISignIn>()->CanSignIn());
  EXPECT_EQ(Edition(*provider).Reach, admin::PlatformReach::SignedOut);
  EXPECT_TRUE(platform_.Requests().empty());
}

// A socket listening on 127.0.0.1 that answers nobody: it tells whether anyone tried to connect.
class Listener {
 public:
  // The port is left at zero, so bind picks a free one and getsockname reads it back into the same
  // structure. The steps depend on each other, and the first failure skips the rest. ADD_FAILURE
  // is used because the ASSERT macros return from the function, which a constructor does not
  // allow.
  Listener() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(fd_, 8) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      ADD_FAILURE() << "no listening socket";
    port_ = ntohs(address.sin_port);
  }
  ~Listener() {
    if (fd_ >= 0) ::close(fd_);
  }
  std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  // A connection waits to be accepted; asked without waiting.
  bool WasContacted() const {
    // The kernel completes a connection into the listen queue without an accept, which makes the
    // descriptor readable. The zero timeout returns at once with 1 for a waiting connection, 0 for
    // none and -1 on error, so only a positive result counts as contact.
    pollfd waiting{fd_, POLLIN, 0};
    return ::poll(&waiting, 1, 0) > 0;
  }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// Without --allow-remote an isolated profile reaches no platform, whichever names it, and says why.
TEST_F(AdministrationCompositionTest, AnIsolatedProfileContactsNoPlatform) {
  options_.AllowRemote = false;
  struct Case {
    const char* name;
    bool setting;
    bool install;
  };
  for (const Case& c : {Case{"saved platform URL", true, false}, Case{"install's platform", false, true},
                        Case{"both", true, true}}) {
    SCOPED_TRACE(c.name);
    // A new listener for each case, so a connection made in one round cannot be counted in the
    // next.
    Listener listener;
    settings_->Set(host::HostSettingKeys::PlatformUrl, c.setting ? listener.Address() : "");
    // The rounds share one data directory, so each must settle both sources itself. In the first
    // round there is no record yet; remove then returns false without throwing.
    if (c.install)
      Connect(listener.Address());
    else
      std::filesystem::remove(std::filesystem::path(options_.DataDir) / "install.json");
    auto provider = Compose();
    auto state = provider->GetRequiredService<admin::AdministrationSession>()->OpenAsync({}).Result();
    EXPECT_EQ(state.Mode, admin::SessionMode::NoEdition);
    // The platform it names is shown, though never called.
    EXPECT_EQ(state.Address, listener.Address());
    EXPECT_EQ(state.Detail, "Offline: this is an isolated profile (--data-dir without --allow-remote).");
    // Asked only after OpenAsync has finished; before that it would be false whatever the session
    // does.
    EXPECT_FALSE(listener.WasContacted());
  }
}

// An isolated profile follows the address saved while it runs, and names the environment it opens.
TEST_F(AdministrationCompositionTest, AnIsolatedProfileNamesWhatItWouldOpen) {
  options_.AllowRemote = false;
  settings_->Set(host::HostSettingKeys::Environment, "dev");
  auto provider = Compose();
  auto status = provider->GetRequiredService<admin::IPlatformStatus>();
  EXPECT_EQ(status->Address(), std::nullopt);
  // Saved after the status service was resolved, and the same object reports it, with the trailing
  // slash added. The environment, in contrast, was saved before composing.
  settings_->Set(host::HostSettingKeys::PlatformUrl, "https://platform.acme.example.com");
  EXPECT_EQ(status->Address(), "https://platform.acme.example.com/");
  EXPECT_EQ(provider->GetRequiredService<admin::OpenedEnvironment>()->Name, "dev");
}

// The saved address is read again at each request: one saved while the module runs is the next one's.
TEST_F(AdministrationCompositionTest, AnAddressSavedLaterIsTheNextRequestsAddress) {
  // One provider and one status object serve the whole test, so each change of address must come
  // from reading the setting again and not from composing anew.
  auto provider = Compose();
  auto status = provider->GetRequiredService<admin::IPlatformStatus>();
  EXPECT_EQ(status->Address(), std::nullopt);
  EXPECT_EQ(Edition(*provider).Detail,
            "No platform is bound to this install. Set the platform URL in Settings.");
  settings_->Set(host::HostSettingKeys::PlatformUrl, platform_.BaseAddress());
  EXPECT_EQ(status->Address(), platform_.BaseAddress());
  EXPECT_TRUE(Edition(*provider).IsAnswered());
  settings_->Set(host::HostSettingKeys::PlatformUrl, "");
  // The address is gone again, so the one used for the answered request was not kept.
  EXPECT_EQ(status->Address(), std::nullopt);
}

}  // namespace
}  // namespace editions_tests
