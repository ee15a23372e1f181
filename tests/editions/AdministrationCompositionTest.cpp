#include "editions/compositions/AdministrationComposition.h"

#include <gtest/gtest.h>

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
  AdministrationCompositionTest() { std::filesystem::create_directories(options_.DataDir); }

  std::shared_ptr<base::ServiceProvider> Compose() {
    base::ServiceCollection services;
    host::CompositionContext context{options_, settings_, std::nullopt, nullptr};
    editions::AdministrationComposition::Register()(services, context);
    return services.BuildServiceProvider();
  }
  void Connect(std::optional<std::string> apiUrl) {
    host::InstallConnectionStore::Write(options_, {"acme.example.com",
                                                   "Acme",
                                                   "tenant",
                                                   "client",
                                                   {"api://acme/.default"},
                                                   "https://data.acme.example.com/",
                                                   std::move(apiUrl)});
  }
  static admin::PlatformAnswer<admin::AdministrationEdition> Edition(base::ServiceProvider& provider) {
    return provider.GetRequiredService<admin::IPlatformStatus>()->ReadEditionAsync({}).Result();
  }

  host_tests::TestHome home_;
  host_tests::TestFolder folder_;
  host::HaulvaneAppOptions options_ = test_support::AdminEdition::Options(folder_.Path() / "profile");
  std::shared_ptr<host::ProfileHostSettings> settings_ = host::ProfileHostSettings::For(options_);
  FakePlatform platform_;
};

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
  ASSERT_NE(std::dynamic_pointer_cast<editions::ProfileEnvironmentMemory>(memory), nullptr);
  memory->Remember("env-main");
  EXPECT_EQ(
      host::ProfileHostSettings::For(options_)->Get(host::HostSettingKeys::LastAdministrationEnvironment),
      "env-main");
}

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
  settings_->Set(host::HostSettingKeys::PlatformUrl, "https://elsewhere.example.com/");
  auto provider = Compose();
  EXPECT_EQ(provider->GetRequiredService<admin::IPlatformStatus>()->Address(), platform_.BaseAddress());
  EXPECT_TRUE(provider->GetRequiredService<admin::ISignIn>()->CanSignIn());
  // Nobody has signed in to the install: the bearer step answers for the platform and sends nothing.
  const auto edition = Edition(*provider);
  EXPECT_EQ(edition.Reach, admin::PlatformReach::SignedOut);
  EXPECT_TRUE(platform_.Requests().empty());

  Connect("https://platform.acme.example.com/api");
  EXPECT_EQ(Compose()->GetRequiredService<admin::IPlatformStatus>()->Address(),
            "https://platform.acme.example.com/api/");
}

TEST_F(AdministrationCompositionTest, ASignInFileSignsThePlatformsRequests) {
  base::Files::WriteAllTextAtomic(std::filesystem::path(options_.DataDir) / host::SignInProfile::FileName,
                                  R"({"ClientId":"c","TenantId":"t","Scopes":["api://acme/.default"]})");
  settings_->Set(host::HostSettingKeys::PlatformUrl, platform_.BaseAddress());
  auto provider = Compose();
  EXPECT_TRUE(provider->GetRequiredService<admin::ISignIn>()->CanSignIn());
  EXPECT_EQ(Edition(*provider).Reach, admin::PlatformReach::SignedOut);
  EXPECT_TRUE(platform_.Requests().empty());
}

}  // namespace
}  // namespace editions_tests
