/*
 * Tests the binding between the host's settings store and the settings kept by the install.
 * Loading reads the install's values and shows three of them in the host store; a valid change
 * made there is sent back as a complete settings document. Saves run in the background and are
 * tracked as pending work, so the tests look at them through Saved(), which first waits for that
 * work to end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "application/relay/HttpRelayTransport.h"
#include "base/Exceptions.h"
#include "base/JsonWriter.h"
#include "base/http/HttpClient.h"
#include "host/settings/SettingsSchema.h"
#include "modules/communications/contracts/SettingsCommandsRelayClient.h"
#include "modules/communications/contracts/SettingsStoreRelayClient.h"
#include "modules/communications/services/CommunicationsSettingsBinding.h"
#include "modules/communications/services/CommunicationsSettingsContributor.h"
#include "support/FakeInstall.h"
#include "support/RelayOverFakeInstall.h"

namespace modules::communications {
namespace {

using Keys = CommunicationsSettingsContributor;
using test_support::Reply;

// Differs from the declared defaults where it helps: 4 attempts instead of 3 and 90 seconds
// instead of 5 minutes, so a load that did nothing would show. The 90 seconds are not a whole
// number of minutes, and members such as quiet have no host setting but must survive a save.
constexpr const char* Installed =
    R"({"maxAttempts":4,"retryAfter":"00:01:30","ratePerMinute":60,"deduplicate":false,"signWithDkim":true,)"
    R"("sandbox":false,"dailyDigest":true,"hardFailOnFirstBounce":true,"quiet":{"from":"22:00:00","to":"06:00:00"}})";

// Members are destroyed in reverse order, so the binding goes first, before the store, the pending
// work and the install it works with. Keep the install at the top and the binding at the bottom.
struct Bound {
  test_support::FakeInstall install;
  std::shared_ptr<host::SettingsStore> host;
  std::shared_ptr<application::PendingWork> pending = std::make_shared<application::PendingWork>();
  std::unique_ptr<CommunicationsSettingsBinding> binding;

  Bound() {
    auto schema = std::make_shared<host::SettingsSchema>();
    // Puts the three communications keys into the schema that the store is then built on. The
    // theme setting added next belongs to no module here and serves as the change that must not be
    // sent.
    CommunicationsSettingsContributor().Contribute(*schema);
    schema->Register(std::make_shared<host::SettingDefinition>(host::SettingDefinition{
        .Id = "host.theme", .Kind = host::SettingKind::String, .Default = std::string("dark")}));
    host = std::make_shared<host::SettingsStore>(schema);
    auto relay = test_support::RelayOverFakeInstall::RelayTo(install);
    install.OnCall("communications", "ISettingsStore", "GetAsync",
                   Reply{200, std::string(R"({"value":)") + Installed + "}"});
    install.OnCall("communications", "ISettingsCommands", "SaveAsync",
                   Reply{200, R"({"value":{"saved":true,"errors":[]}})"});
    binding = std::make_unique<CommunicationsSettingsBinding>(
        host, std::make_shared<SettingsStoreRelayClient>(relay),
        std::make_shared<SettingsCommandsRelayClient>(relay), pending);
  }

  // The settings documents sent to SaveAsync, in order, once every save has ended.
  std::vector<std::string> Saved() {
    // Without this wait the list could be read while a save is still on its way. The result is the
    // full history since the start, not just what came after the last call.
    pending->WhenIdleAsync().GetResult();
    std::vector<std::string> saved;
    // The install records its reads as well, so the calls are picked out by method name.
    for (const auto& call : install.Calls())
      if (call.Find("method")->GetString() == "SaveAsync")
        saved.push_back(base::JsonWriter::Serialize(*call.Find("args")->Find("settings")));
    return saved;
  }
};

TEST(CommunicationsSettings, TheContributorDeclaresThreeSendingSettings) {
  host::SettingsSchema schema;
  CommunicationsSettingsContributor contributor;
  EXPECT_EQ(contributor.Module(), "communications");
  contributor.Contribute(schema);
  const auto all = schema.All();
  ASSERT_EQ(all.size(), 3u);
  const auto attempts = schema.Find(Keys::MaxAttemptsKey);
  EXPECT_EQ(attempts->Kind, host::SettingKind::Int);
  EXPECT_EQ(attempts->Default, host::SettingValue(std::int32_t{3}));
  EXPECT_EQ(attempts->Category, "Sending");
  EXPECT_EQ(attempts->Label, "Attempts before failing");
  EXPECT_EQ(schema.Find(Keys::RetryAfterMinutesKey)->Default, host::SettingValue(std::int32_t{5}));
  EXPECT_EQ(schema.Find(Keys::SandboxKey)->Default, host::SettingValue(false));
  EXPECT_EQ(schema.Find(Keys::SandboxKey)->Label, "Sandbox");

  // Part minutes are cut off towards zero: 90 seconds give 1, and minus 90 give -1 rather than -2.
  EXPECT_EQ(Keys::WholeMinutes(base::TimeSpan(0, 0, 90)), 1);
  EXPECT_EQ(Keys::WholeMinutes(base::TimeSpan(0, 0, -90)), -1);
  // A span with more minutes than an int can hold stops at the largest int instead of wrapping
  // round.
  EXPECT_EQ(Keys::WholeMinutes(base::TimeSpan::MaxValue()), 2147483647);
}

TEST(CommunicationsSettings, LoadingShowsTheInstallsValuesAndSendsNothing) {
  Bound at;
  at.binding->LoadAsync({}).GetResult();
  EXPECT_EQ(at.host->GetInt(Keys::MaxAttemptsKey), 4);
  EXPECT_EQ(at.host->GetInt(Keys::RetryAfterMinutesKey), 1) << "90 seconds show as one minute";
  EXPECT_FALSE(at.host->GetBool(Keys::SandboxKey));
  // Loading writes into the same host store that edits go through, and those writes must not be
  // taken for edits and sent back.
  EXPECT_TRUE(at.Saved().empty());

  // Out of range, back to the loaded value, or another setting altogether: nothing is sent.
  at.host->Set(Keys::MaxAttemptsKey, std::int32_t{0}, host::SettingScope::User);
  at.host->Set(Keys::RetryAfterMinutesKey, std::int32_t{-1}, host::SettingScope::User);
  // For the store this is a change, from -1 to 1, but it equals the loaded value as shown: 90
  // seconds and 1 minute count as the same. The 4 attempts set next likewise match what was
  // loaded.
  at.host->Set(Keys::RetryAfterMinutesKey, std::int32_t{1}, host::SettingScope::User);
  at.host->Set(Keys::MaxAttemptsKey, std::int32_t{4}, host::SettingScope::User);
  at.host->Set("host.theme", std::string("light"), host::SettingScope::User);
  EXPECT_TRUE(at.Saved().empty());
}

TEST(CommunicationsSettings, AnEditSendsTheInstallsOtherMembersUnchanged) {
  Bound at;
  at.binding->LoadAsync({}).GetResult();
  // One setting changes, yet the whole document is sent, so the members without a host setting
  // have to come from the install.
  at.host->Set(Keys::SandboxKey, true, host::SettingScope::User);
  // The 90 seconds the surface shows as 1 minute go back as 1 minute.
  EXPECT_EQ(at.Saved(),
            (std::vector<std::string>{
                R"({"maxAttempts":4,"retryAfter":"00:01:00","ratePerMinute":60,"deduplicate":false,)"
                R"("signWithDkim":true,"sandbox":true,"dailyDigest":true,"hardFailOnFirstBounce":true,)"
                R"("quiet":{"from":"22:00:00","to":"06:00:00"}})"}));
  at.host->Set(Keys::RetryAfterMinutesKey, std::int32_t{10}, host::SettingScope::User);
  const auto saved = at.Saved();
  // Two saves in all, because Saved() lists the first one again.
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_NE(saved[1].find(R"("retryAfter":"00:10:00")"), std::string::npos) << saved[1];
}

TEST(CommunicationsSettings, QuickEditsReachTheInstallInOrder) {
  Bound at;
  at.binding->LoadAsync({}).GetResult();
  // The first save's read of the install is slow; the second edit must still arrive after it.
  at.install.OnCall("communications", "ISettingsStore", "GetAsync",
                    Reply{200,
                          std::string(R"({"value":)") + Installed + "}",
                          "application/json",
                          {},
                          std::chrono::milliseconds(150)});
  // The edits follow each other without waiting, and each must lead to a save of its own; merging
  // them into one would fail the count of three.
  for (std::int32_t attempts : {5, 6, 7})
    at.host->Set(Keys::MaxAttemptsKey, attempts, host::SettingScope::User);
  const auto saved = at.Saved();
  ASSERT_EQ(saved.size(), 3u);
  // The text up to the colon is 15 characters, so 16 end on the digit. That holds while the
  // numbers of attempts have one digit.
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_EQ(saved[i].substr(0, 16), R"({"maxAttempts":)" + std::to_string(5 + i)) << saved[i];
}

TEST(CommunicationsSettings, BindingNeedsEveryPart) {
  auto schema = std::make_shared<host::SettingsSchema>();
  auto host = std::make_shared<host::SettingsStore>(schema);
  try {
    // Three parts are null at once, and the error has to name save, so the order in which the
    // constructor checks its arguments matters here.
    CommunicationsSettingsBinding(host, nullptr, nullptr, nullptr);
    ADD_FAILURE();
  } catch (const base::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "save");
  }
}

}  // namespace
}  // namespace modules::communications
