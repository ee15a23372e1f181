/*
 * Runs the settings maintenance calls on real temporary folders: the reset of the settings, the
 * clearing of the attachment cache and the export of sessions to a JSON file. The export tests
 * share a fixture that owns the folder, the store and the output path. Sessions must be in the
 * store before Export runs, since it writes the file, reads it back into text_ and returns it
 * parsed. A held clock gives the export time, so the whole text can be compared.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/Files.h"
#include "base/JsonReader.h"
#include "modules/chat/ChatStoreFixture.h"
#include "modules/chat/formats/LocalChatCache.h"
#include "modules/chat/services/SettingsMaintenanceService.h"
#include "support/HeldClock.h"

namespace modules::chat {
namespace {

namespace fs = std::filesystem;
using store_test::TempFolder;
using store_test::Utc;

// An ofstream does not create missing folders, so they are made first. The stream is a temporary
// that closes at the end of its statement, so the bytes are on file before the caller goes on.
void WriteBytes(const fs::path& path, std::size_t count) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << std::string(count, 'x');
}

TEST(SettingsMaintenanceService, ResetKeepsOnlyTheAccounts) {
  ChatSettingsData s{"model", "prompt"};
  s.Accounts = base::wire::MakeList<ProviderAccount>({ProviderAccount{}});
  s.ActiveAccountId = "acc";
  s.FontScale = 2;
  const ChatSettingsData reset = SettingsMaintenanceService::Reset(s, Utc(4));
  EXPECT_EQ(reset.Accounts, s.Accounts);
  EXPECT_EQ(reset.ActiveAccountId, "acc");
  EXPECT_EQ(reset.SystemPrompt, "");
  EXPECT_EQ(reset.DefaultModel, "");
  EXPECT_EQ(reset.FontScale, 1.1f);
  EXPECT_EQ(reset.UpdatedUtc, Utc(4));
}

TEST(SettingsMaintenanceService, ClearingTheCacheDeletesFilesAndLinksButNothingTheyPointAt) {
  TempFolder data;
  // With no cache folder yet, clearing gives 0 and does not create the folder.
  EXPECT_EQ(SettingsMaintenanceService::ClearAttachmentCache(data.Path()), 0);
  EXPECT_FALSE(fs::exists(data.Path() / "attachments"));

  TempFolder outside;
  WriteBytes(outside.Path() / "keep.bin", 50);
  const fs::path cache = data.Path() / "attachments";
  WriteBytes(cache / "a.png", 10);
  WriteBytes(cache / "sub" / "b.png", 32);
  fs::create_directory_symlink(outside.Path(), cache / "elsewhere");
  fs::create_symlink(outside.Path() / "keep.bin", cache / "sub" / "file-link");

  // The result is the bytes freed: 10 + 32 = 42. The 50 bytes behind the two links are not
  // counted.
  EXPECT_EQ(SettingsMaintenanceService::ClearAttachmentCache(data.Path()), 42);
  EXPECT_TRUE(fs::is_directory(cache / "sub"));
  EXPECT_TRUE(fs::is_empty(cache / "sub"));
  // symlink_status looks at the link itself, so a link left dangling would still count as present.
  EXPECT_FALSE(fs::exists(fs::symlink_status(cache / "elsewhere")));
  EXPECT_EQ(fs::file_size(outside.Path() / "keep.bin"), 50u);
}

class SessionExportTest : public ::testing::Test {
 protected:
  base::JsonValue Export(int expectedCount) {
    SettingsMaintenanceService service(store_, test_support::HeldClock::At(Utc(9, 5)));
    EXPECT_EQ(service.ExportSessionsAsync(path_).Result().Count, expectedCount);
    text_ = base::Files::ReadAllText(path_);
    return base::JsonReader::Parse(text_);
  }

  TempFolder folder_;
  // folder_ must be declared before store_ and path_, whose initialisers call folder_.Path().
  std::shared_ptr<LocalChatCache> store_ = std::make_shared<LocalChatCache>(folder_.Path() / "cache");
  fs::path path_ = folder_.Path() / "tirsane-sessions.json";
  std::string text_;
};

TEST_F(SessionExportTest, NoSessionsGiveAnEmptyListAndAnEarlierFileIsReplaced) {
  // The old file is longer than the new text, so a tail left behind would break the exact
  // comparison.
  WriteBytes(path_, 5000);
  const base::JsonValue root = Export(0);
  EXPECT_EQ(
      text_,
      "{\r\n  \"exportedUtc\": \"2026-03-09T05:00:00Z\",\r\n  \"count\": 0,\r\n  \"sessions\": []\r\n}");
}

TEST_F(SessionExportTest, SessionsKeepTheirDeclaredNamesNewestFirst) {
  ChatSessionData older{
      "s1",
      "Older",
      "m",
      Utc(1),
      Utc(2),
      base::wire::MakeList<std::optional<StoredMessage>>(
          {StoredMessage{"User", "plain", nullptr},
           StoredMessage{"Assistant", "none", base::wire::EmptyList<std::optional<StoredImage>>()}})};
  older.Folders = base::wire::MakeList<std::optional<LinkedFolder>>({LinkedFolder{"/src", false}});
  const ChatSessionData newer{"s2",   "Newer", "m",
                              Utc(1), Utc(5),  base::wire::EmptyList<std::optional<StoredMessage>>()};
  store_->SaveSessionAsync(older, {}).GetResult();
  store_->SaveSessionAsync(newer, {}).GetResult();

  const base::JsonValue root = Export(2);
  const auto& sessions = root.Find("sessions")->Items();
  ASSERT_EQ(sessions.size(), 2u);
  EXPECT_EQ(sessions[0].Find("Id")->GetString(), "s2");
  EXPECT_EQ(sessions[0].Find("id"), nullptr);
  const base::JsonValue& first = sessions[1];
  EXPECT_EQ(first.Members()[0].Name, "Id");
  // An unset ProjectId is written as null, but a message's null Images is left out, and an empty
  // Images list stays an empty array.
  EXPECT_TRUE(first.Find("ProjectId")->IsNull());
  EXPECT_EQ(first.Find("Folders")->Items()[0].Find("Write")->Kind(), base::JsonValueKind::False);
  const auto& messages = first.Find("Messages")->Items();
  EXPECT_EQ(messages[0].Find("Images"), nullptr);
  EXPECT_EQ(messages[1].Find("Images")->Items().size(), 0u);
  EXPECT_EQ(messages[1].Find("Role")->GetString(), "Assistant");
}

}  // namespace
}  // namespace modules::chat
