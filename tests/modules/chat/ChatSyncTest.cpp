/*
 * Runs the sync between a local and a remote store and checks which records move, which are
 * deleted and which deletion markers remain. Each case runs with two local stores and again with
 * the remote reached over the relay, so both kinds of remote must give the same results. The
 * stores' clocks stand at 20 March while the sync is given 25 March unless a test says otherwise,
 * which makes a marker stamped by a store recognisable by its day.
 */
#include "modules/chat/contracts/ChatSync.h"

#include <gtest/gtest.h>

#include "ChatStoreFixture.h"
#include "base/Exceptions.h"
#include "modules/chat/contracts/ChatStoreRelayClient.h"
#include "support/HeldClock.h"

namespace modules::chat {
namespace {

using store_test::TempFolder;
using store_test::Utc;

ChatSessionData Session(std::string id, base::DateTime updated) {
  ChatSessionData session = ChatSessionData::Create(std::move(id), "m", {}, updated);
  return session;
}

ChatProjectData Project(std::string id, std::string name, base::DateTime updated) {
  return ChatProjectData::Create(std::move(id), std::move(name), updated);
}

// The same cases between two local stores and between a local store and the install's relay store.
class ChatSyncTest : public ::testing::TestWithParam<bool> {
 protected:
  ChatSyncTest()
      : local_(std::make_shared<LocalChatCache>(localFolder_.Path(), test_support::HeldClock::At(Utc(20)))) {
    // In the relay case the records lie in the install's own folder, and the second folder of the
    // fixture stays unused.
    if (GetParam()) {
      install_ = std::make_unique<store_test::ChatInstall>();
      remote_ = std::make_shared<ChatStoreRelayClient>(install_->Relay());
    } else {
      remote_ = std::make_shared<LocalChatCache>(remoteFolder_.Path(), test_support::HeldClock::At(Utc(20)));
    }
  }

  // Waits for the sync and lets its exception through. The time is passed in, so the age of a
  // marker does not depend on the day the tests run.
  ChatSyncResult Sync(std::optional<base::DateTime> now = Utc(25)) {
    return ChatSync::SyncAsync(local_, remote_, {}, now).Result();
  }
  // Gives each marker as its key and day, such as session:old@5, sorted so that the order in which
  // a store lists them does not matter.
  static std::vector<std::string> Keys(IChatStore& store) {
    std::vector<std::string> keys;
    const TombstoneList markers = store.ListTombstonesAsync({}).Result();
    for (const auto& marker : *markers)
      keys.push_back(marker->Key() + "@" + std::to_string(marker->DeletedUtc.Day()));
    std::sort(keys.begin(), keys.end());
    return keys;
  }

  // Destroyed in reverse order: the stores go first, then the install behind the relay, and the
  // folders last.
  TempFolder localFolder_, remoteFolder_;
  std::unique_ptr<store_test::ChatInstall> install_;
  std::shared_ptr<IChatStore> local_;
  std::shared_ptr<IChatStore> remote_;
};

TEST_P(ChatSyncTest, EqualTimesCopyNothingAndNewerCopiesWin) {
  // The same time with different names: neither side is newer, so both keep their own version.
  local_->SaveProjectAsync(Project("p", "ours", Utc(3)), {}).GetResult();
  remote_->SaveProjectAsync(Project("p", "theirs", Utc(3)), {}).GetResult();
  remote_->SaveAgentAsync(ChatAgentData::Create("a", "A", Utc(4)), {}).GetResult();
  local_->SaveSessionAsync(Session("s", Utc(5)), {}).GetResult();
  const ChatSyncResult result = Sync();
  EXPECT_EQ(result.ProjectsMoved, 1);  // the agent only
  EXPECT_EQ(result.Pushed, 1);
  EXPECT_EQ(local_->ListProjectsAsync({}).Result()->at(0).Name, "ours");
  EXPECT_EQ(remote_->ListProjectsAsync({}).Result()->at(0).Name, "theirs");
  EXPECT_EQ(local_->ListAgentsAsync({}).Result()->size(), 1u);
  EXPECT_TRUE(remote_->LoadSessionAsync("s", {}).Result().has_value());
  // A second run finds nothing left to do, so the first one brought the two sides to rest.
  EXPECT_FALSE(Sync().ChangedAnything());
}

TEST_P(ChatSyncTest, MarkersDeleteWhatIsNotNewerAndTravelBothWays) {
  remote_->SaveSessionAsync(Session("old", Utc(5)), {}).GetResult();  // a marker at its very time deletes
  // Changed on day 9, after the marker of day 5, so it survives and is pulled to the local side.
  remote_->SaveSessionAsync(Session("edited", Utc(9)), {}).GetResult();
  remote_->SaveSessionAsync(Session("equal", Utc(5)), {}).GetResult();
  local_->SaveTombstoneAsync({"session", "old", Utc(5)}, {}).GetResult();
  local_->SaveTombstoneAsync({"session", "edited", Utc(5)}, {}).GetResult();
  local_->SaveTombstoneAsync({"session", "equal", Utc(5)}, {}).GetResult();
  remote_->SaveTombstoneAsync({"agent", "gone", Utc(6)}, {}).GetResult();
  // Both sides hold a marker for this session, and the later one, of day 7, is what the local
  // store ends up with.
  remote_->SaveTombstoneAsync({"session", "equal", Utc(7)}, {}).GetResult();
  const ChatSyncResult result = Sync();
  // The sessions old and equal, both removed from the remote.
  EXPECT_EQ(result.Tombstoned, 2);
  EXPECT_EQ(result.Pulled, 1);
  EXPECT_EQ(result.Pushed, 0);
  const auto remoteHeaders = remote_->ListSessionsAsync({}).Result();
  ASSERT_EQ(remoteHeaders->size(), 1u);
  EXPECT_EQ(remoteHeaders->at(0).Id, "edited");
  EXPECT_TRUE(local_->LoadSessionAsync("edited", {}).Result().has_value());
  EXPECT_EQ(Keys(*local_), (std::vector<std::string>{"agent:gone@6", "session:edited@5", "session:equal@7",
                                                     "session:old@5"}));
  // The remote here deletes as the local store does, with a fresh marker of its own; the next sync
  // carries it back.
  EXPECT_EQ(Keys(*remote_), (std::vector<std::string>{"agent:gone@6", "session:edited@5", "session:equal@20",
                                                      "session:old@20"}));
}

TEST_P(ChatSyncTest, SettingsMoveToTheSideWithoutThemOrWithOlderOnes) {
  ChatSettingsData settings;
  settings.UpdatedUtc = Utc(2);
  settings.DefaultModel = "ours";
  local_->SaveSettingsAsync(settings, {}).GetResult();
  // The remote has no settings yet, so the local ones are pushed whatever their age.
  EXPECT_TRUE(Sync().SettingsMoved);
  EXPECT_EQ(remote_->LoadSettingsAsync({}).Result()->DefaultModel, "ours");
  // Different content under an unchanged time does not count as newer, so nothing moves in either
  // direction.
  settings.DefaultModel = "changed, same time";
  remote_->SaveSettingsAsync(settings, {}).GetResult();
  EXPECT_FALSE(Sync().SettingsMoved);
  // One day later the same content is newer than the local copy, and this time it is pulled.
  settings.UpdatedUtc = Utc(3);
  remote_->SaveSettingsAsync(settings, {}).GetResult();
  EXPECT_TRUE(Sync().SettingsMoved);
  EXPECT_EQ(local_->LoadSettingsAsync({}).Result()->DefaultModel, "changed, same time");
}

TEST_P(ChatSyncTest, OnlyMarkersCopiedChangesNothingAndPurgeKeepsThirtyDays) {
  remote_->SaveTombstoneAsync({"project", "old", Utc(1)}, {}).GetResult();
  remote_->SaveTombstoneAsync({"project", "edge", Utc(2)}, {}).GetResult();
  // Schedules and runs are saved on the local side to show that the sync leaves them there.
  local_->SaveScheduleAsync(ChatScheduleData{}, {}).GetResult();
  local_->SaveRunAsync(AgentRunData{}, {}).GetResult();
  // Thirty days after 2 March: the marker of that day is exactly at the cut-off and stays.
  const ChatSyncResult result = Sync(base::DateTime(2026, 4, 1, 0, 0, 0, base::DateTimeKind::Utc));
  // Copying and purging markers does not count as a change.
  EXPECT_FALSE(result.ChangedAnything());
  // The marker of 1 March is past the cut-off and gone from both sides, while the one of 2 March
  // has been copied over.
  EXPECT_EQ(Keys(*local_), std::vector<std::string>{"project:edge@2"});
  EXPECT_EQ(Keys(*remote_), std::vector<std::string>{"project:edge@2"});
  EXPECT_EQ(local_->ListSchedulesAsync({}).Result()->size(), 1u);
  EXPECT_TRUE(remote_->ListSchedulesAsync({}).Result()->empty());
  EXPECT_TRUE(remote_->ListRunsAsync({}).Result()->empty());
}

TEST_P(ChatSyncTest, AnIdListedTwiceFailsTheStepBeforeItCopies) {
  local_->SaveProjectAsync(Project("p", "ours", Utc(3)), {}).GetResult();
  remote_->SaveTombstoneAsync({"x", "1", Utc(1)}, {}).GetResult();
  // A second file holding the same id.
  const auto folder = std::static_pointer_cast<LocalChatCache>(local_)->Root() / "agents";
  local_->SaveAgentAsync(ChatAgentData::Create("a", "A", Utc(3)), {}).GetResult();
  // The agent is stored under its id as a.json; the copy makes the store list the id a twice.
  std::filesystem::copy_file(folder / "a.json", folder / "copy.json");
  EXPECT_THROW(Sync(), base::ArgumentException);
  // Projects are handled before agents, and a failure in the later step does not undo them.
  EXPECT_EQ(remote_->ListProjectsAsync({}).Result()->size(), 1u);  // the step before went through
  EXPECT_TRUE(remote_->ListAgentsAsync({}).Result()->empty());
}

// False gives the two local stores and true the relay; the last argument turns this into a
// readable test name.
INSTANTIATE_TEST_SUITE_P(Stores, ChatSyncTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "LocalAndRelay" : "TwoLocal"; });

}  // namespace
}  // namespace modules::chat
