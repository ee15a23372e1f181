/*
 * Exercises the host settings kept as one JSON file in the profile, and the rules their values
 * must meet. Stores are made with For over the same options, so a second store shows what really
 * reached the disk. Set trims and checks a value before writing, and a refused value changes
 * nothing. The last two tests call the key rules directly, without a profile.
 */
#include "host/settings/ProfileHostSettings.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/Exceptions.h"
#include "base/Files.h"
#include "host/TestFolder.h"
#include "host/settings/HostSettingKeys.h"
#include "support/RecordingLogger.h"

namespace host {
namespace {

class ProfileHostSettingsTest : public ::testing::Test {
 protected:
  // The subfolder does not exist at first; either the first Set or WriteFile creates it.
  HaulvaneAppOptions Options() const { return {folder_ / "profile", false, true}; }
  std::string FilePath() const { return (folder_.Path() / "profile" / "host-settings.json").string(); }
  // Plants content before a store is made, as if an earlier run had left it.
  void WriteFile(const std::string& text) {
    std::filesystem::create_directories(folder_.Path() / "profile");
    base::Files::WriteAllTextAtomic(FilePath(), text);
  }

  host_tests::TestFolder folder_;
};

// Also pins the file's exact form: trimmed values, two-space indent, no final newline, and keys in
// the order they were set, not sorted.
TEST_F(ProfileHostSettingsTest, FirstSetCreatesTheFolderAndFileAndANewStoreReadsIt) {
  auto store = ProfileHostSettings::For(Options());
  EXPECT_EQ(store->Get("host.theme"), std::nullopt);
  store->Set("host.theme", std::string("  light "));
  store->Set("host.environment", std::string("prod1"));
  store->Set("administration.platformUrl", std::string("https://platform.example.com"));
  EXPECT_EQ(base::Files::ReadAllText(FilePath()),
            "{\n  \"host.theme\": \"light\",\n  \"host.environment\": \"prod1\",\n"
            "  \"administration.platformUrl\": \"https://platform.example.com\"\n}");
  // The write must leave no temporary file beside the settings.
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(FilePath()).parent_path()))
    EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();

  auto reread = ProfileHostSettings::For(Options());
  EXPECT_EQ(reread->Get("host.theme"), "light");
  EXPECT_EQ(reread->Get("host.environment"), "prod1");

  // A value that is blank once trimmed removes the key, and a new store confirms that the removal
  // was saved.
  reread->Set("host.theme", std::string("   "));
  EXPECT_EQ(ProfileHostSettings::For(Options())->Get("host.theme"), std::nullopt);
}

// Damage is reported once and reads as no settings. The file stays where it is until the first
// Set, which moves it aside and starts afresh.
TEST_F(ProfileHostSettingsTest, ADamagedFileIsReportedAndKeptAsideRatherThanOverwritten) {
  struct Case {
    const char* Content;
    bool Damaged;
  };
  // A wrong top-level type, a value that is not a string and broken JSON count as damage. An empty
  // file and a bare null mean no settings, so they give no warning and are not kept.
  const Case cases[] = {
      {"[1, 2]", true}, {R"({"host.theme": 3})", true}, {"{ nope", true}, {"", false}, {"null", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Content);
    std::filesystem::remove_all(folder_.Path() / "profile");
    WriteFile(c.Content);
    auto logger = std::make_shared<test_support::RecordingLogger>();
    auto store = ProfileHostSettings::For(Options(), logger);
    EXPECT_EQ(store->Get("host.theme"), std::nullopt);
    // Making the store and reading from it must not touch the file.
    EXPECT_EQ(base::Files::ReadAllText(FilePath()), c.Content);
    auto warnings = logger->Entries();
    ASSERT_EQ(warnings.size(), c.Damaged ? 1u : 0u);
    if (c.Damaged) {
      EXPECT_EQ(warnings[0].Level, base::LogLevel::Warning);
      EXPECT_EQ(warnings[0].Values.at(0), FilePath());
    }

    store->Set("host.theme", std::string("dark"));
    // The new file holds only the new key; nothing is carried over from the damaged one.
    EXPECT_EQ(base::Files::ReadAllText(FilePath()), "{\n  \"host.theme\": \"dark\"\n}");
    std::vector<std::string> aside;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Path() / "profile"))
      if (entry.path().filename().string().starts_with("host-settings.json.unreadable-"))
        aside.push_back(entry.path().string());
    // Stops here on a wrong count, since aside[0] is read next.
    ASSERT_EQ(aside.size(), c.Damaged ? 1u : 0u);
    if (c.Damaged) {
      EXPECT_EQ(base::Files::ReadAllText(aside[0]), c.Content);
    }
  }
}

// Once stored, the environment can be neither replaced nor cleared; setting the same value again
// is allowed, compared after trimming.
TEST_F(ProfileHostSettingsTest, EnvironmentIsSetOnceAndChecked) {
  auto store = ProfileHostSettings::For(Options());
  try {
    // Refused for its capital letter, not its spaces, and the message quotes the text as it was
    // given, spaces included.
    store->Set("host.environment", std::string(" Prod "));
    FAIL() << "accepted";
  } catch (const base::ArgumentException& error) {
    EXPECT_STREQ(
        error.what(),
        "' Prod ' is not an environment name: use lower-case letters and digits only. (Parameter 'value')");
  }
  // The check comes before any write, so a refused first value does not even create the file.
  EXPECT_FALSE(std::filesystem::exists(FilePath()));

  store->Set("host.environment", std::string("prod"));
  store->Set("host.environment", std::string(" prod "));  // the same value again is fine
  // The empty optional stands for clearing the setting, refused just like another name.
  for (const std::optional<std::string>& other :
       {std::optional<std::string>("test"), std::optional<std::string>()}) {
    try {
      store->Set("host.environment", other);
      FAIL() << "changed";
    } catch (const base::InvalidOperationException& error) {
      EXPECT_STREQ(
          error.what(),
          "this profile's environment is 'prod' and cannot change — open a different profile (--data-dir) "
          "for another environment");
    }
  }
  EXPECT_EQ(store->Get("host.environment"), "prod");
  // Keys are case-sensitive: this is another key and is not checked.
  store->Set("Host.Environment", std::string("Anything Goes"));
  EXPECT_EQ(store->Get("Host.Environment"), "Anything Goes");
}

TEST_F(ProfileHostSettingsTest, PlatformAddressMustBeHttpsOrLocal) {
  auto store = ProfileHostSettings::For(Options());
  store->Set("administration.platformUrl", std::string("http://localhost:5000/api"));
  // The address is checked but kept as typed: PlatformAddress would have added a slash after
  // 'api'.
  EXPECT_EQ(store->Get("administration.platformUrl"), "http://localhost:5000/api");
  // In turn: plain http to another machine, no scheme, a scheme other than http or https, and an
  // address that only starts like a local one. In the last, a parser that takes the text before
  // '@' as user information would find a different host.
  for (const char* refused : {"http://platform.example.com/", "platform/api", "ftp://x.example.com/",
                              "http://127.0.0.1\\@evil.example:18080/"}) {
    SCOPED_TRACE(refused);
    try {
      store->Set("administration.platformUrl", std::string(refused));
      FAIL() << "accepted";
    } catch (const base::ArgumentException& error) {
      EXPECT_EQ(error.Message(),
                "'" + std::string(refused) +
                    "' is not a platform address: use an absolute https URL (http only to this "
                    "machine). (Parameter 'value')");
    }
  }
  // The four refusals left the earlier address in place.
  EXPECT_EQ(store->Get("administration.platformUrl"), "http://localhost:5000/api");
  store->Set("administration.platformUrl", std::string(""));
  EXPECT_EQ(store->Get("administration.platformUrl"), std::nullopt);
  EXPECT_THROW(store->Set(" ", std::string("x")), base::ArgumentException);
}

TEST(HostSettingKeysTest, PlatformAddressNormalises) {
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"https://Platform.Example.com", "https://platform.example.com/"},
      {" https://platform.example.com:443/api ", "https://platform.example.com/api/"},
      {"https://platform.example.com:8443/api/", "https://platform.example.com:8443/api/"},
      {"http://127.0.0.1:5000", "http://127.0.0.1:5000/"},
      {"http://[::1]/", "http://[::1]/"},
      {"http://10.0.0.1/", std::nullopt},
      {"https://", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(HostSettingKeys::PlatformAddress(text), expected) << text;
}

// Surrounding spaces are ignored, but a name of spaces alone is refused. Letters mean a to z only,
// so 'prød' fails although 'ø' is a lower-case letter.
TEST(HostSettingKeysTest, EnvironmentRule) {
  EXPECT_TRUE(HostSettingKeys::IsValidEnvironment(" prod2 "));
  EXPECT_FALSE(HostSettingKeys::IsValidEnvironment("Prod"));
  EXPECT_FALSE(HostSettingKeys::IsValidEnvironment("pre-prod"));
  EXPECT_FALSE(HostSettingKeys::IsValidEnvironment("  "));
  EXPECT_FALSE(HostSettingKeys::IsValidEnvironment("prød"));
}

}  // namespace
}  // namespace host
