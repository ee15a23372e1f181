/*
 * Checks how changes are passed on to a remote store: skipped when remote storage is off, and not
 * allowed to fail the caller once the remote is open. LudrinSync works through a ChatRemoteSync,
 * which gets the remote from a callback that counts its openings. The remote is a real cache in a
 * temporary folder that counts calls and can be made to fail. Comparing the two counters shows
 * when an opened remote is reused and when it is opened again.
 */
#include "modules/chat/services/LudrinSync.h"

#include <gtest/gtest.h>

#include "../ChatStoreFixture.h"
#include "base/Exceptions.h"
#include "modules/chat/contracts/ChatRemoteSync.h"

namespace modules::chat {
namespace {

using store_test::TempFolder;
using store_test::Utc;

// A remote whose calls fail while `down` holds and which honours a cancelled token on saves.
class FlakyRemote : public LocalChatCache {
 public:
  using LocalChatCache::LocalChatCache;
  // Read by DeleteAgentAsync alone; saving or deleting a session ignores it.
  bool down = false;
  int calls = 0;

  base::Task<> SaveSessionAsync(ChatSessionData session, base::CancellationToken cancellation) override {
    // Counted before the token is checked, so a cancelled save still shows up in calls.
    ++calls;
    // This function is not a coroutine, so the exception leaves the call itself and no task is
    // returned.
    cancellation.ThrowIfCancellationRequested();
    return LocalChatCache::SaveSessionAsync(std::move(session), cancellation);
  }
  base::Task<> DeleteAgentAsync(std::string id, base::CancellationToken cancellation) override {
    ++calls;
    if (down) throw base::IOException("The server did not answer.");
    return LocalChatCache::DeleteAgentAsync(std::move(id), cancellation);
  }
  base::Task<> DeleteSessionAsync(std::string id, base::CancellationToken cancellation) override {
    ++calls;
    return LocalChatCache::DeleteSessionAsync(std::move(id), cancellation);
  }
};

struct Remote {
  // Declared before the caches, which are therefore destroyed before the folders they work in.
  TempFolder localFolder, remoteFolder;
  std::shared_ptr<LocalChatCache> local = std::make_shared<LocalChatCache>(localFolder.Path());
  std::shared_ptr<FlakyRemote> remote = std::make_shared<FlakyRemote>(remoteFolder.Path());
  int opened = 0;
  std::shared_ptr<ChatRemoteSync> Sync(bool enabled) {
    return std::make_shared<ChatRemoteSync>(
        local,
        [this]() -> std::shared_ptr<IChatStore> {
          ++opened;
          return remote;
        },
        nullptr, enabled);
  }
};

TEST(LudrinSync, WithRemoteStorageOffNothingIsOpenedOrCalled) {
  Remote r;
  LudrinSync sync(r.Sync(false));
  sync.SaveSessionRemoteAsync(ChatSessionData::Create("a", "m", {}, Utc(1)), {}).GetResult();
  sync.DeleteSessionRemoteAsync("a", {}).GetResult();
  sync.DeleteAgentRemoteAsync("g", {}).GetResult();
  sync.DeleteProjectRemoteAsync("p", {}).GetResult();
  // This also covers the project delete, which FlakyRemote does not count in calls.
  EXPECT_EQ(r.opened, 0);
  EXPECT_EQ(r.remote->calls, 0);
}

TEST(LudrinSync, ReachesTheRemoteStore) {
  Remote r;
  LudrinSync sync(r.Sync(true));
  const auto session = ChatSessionData::Create("a", "m", {}, Utc(1));
  sync.SaveSessionRemoteAsync(session, {}).GetResult();
  ASSERT_TRUE(r.remote->LoadSessionAsync(session.Id.value_or(""), {}).Result().has_value());
  sync.DeleteSessionRemoteAsync(session.Id.value_or(""), {}).GetResult();
  EXPECT_FALSE(r.remote->LoadSessionAsync(session.Id.value_or(""), {}).Result().has_value());
  // The save and the delete shared one opening: a remote that works is kept.
  EXPECT_EQ(r.opened, 1);
}

// Each failure drops the opened remote. The agent delete opens it and fails (1), the cancelled
// save opens it again and fails (2), and the session delete needs a third opening. All three calls
// reached the remote.
TEST(LudrinSync, AFailedOrCancelledCallCompletesAndTheNextOneOpensTheRemoteAnew) {
  Remote r;
  LudrinSync sync(r.Sync(true));
  r.remote->down = true;
  EXPECT_NO_THROW(sync.DeleteAgentRemoteAsync("g", {}).GetResult());
  EXPECT_EQ(r.opened, 1);
  EXPECT_NO_THROW(sync.SaveSessionRemoteAsync(ChatSessionData::Create("a", "m", {}, Utc(1)),
                                              base::CancellationToken::Canceled())
                      .GetResult());
  EXPECT_EQ(r.opened, 2);
  sync.DeleteSessionRemoteAsync("a", {}).GetResult();
  EXPECT_EQ(r.opened, 3);
  EXPECT_EQ(r.remote->calls, 3);
}

TEST(LudrinSync, AFailureToOpenTheRemoteReachesTheCaller) {
  TempFolder folder;
  auto local = std::make_shared<LocalChatCache>(folder.Path());
  LudrinSync sync(std::make_shared<ChatRemoteSync>(
      local, []() -> std::shared_ptr<IChatStore> { throw base::InvalidOperationException("No relay."); },
      nullptr, true));
  // Unlike a failed call on an opened remote, a failure to open it is not swallowed.
  EXPECT_THROW(sync.DeleteProjectRemoteAsync("p", {}).GetResult(), base::InvalidOperationException);
}

}  // namespace
}  // namespace modules::chat
