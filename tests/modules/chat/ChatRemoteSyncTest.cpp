/*
 * Syncs two real chat stores in separate temporary folders through ChatRemoteSync, and checks what
 * is returned, what is logged and how often the remote store is opened. Stores supplies both ends:
 * its factory counts each opening and its log collects the lines. The cases cover a remote that is
 * absent, one that works and one that answers with a fault.
 */
#include "modules/chat/contracts/ChatRemoteSync.h"

#include <gtest/gtest.h>

#include "ChatStoreFixture.h"
#include "modules/chat/contracts/ChatStoreRelayClient.h"
#include "modules/chat/contracts/StorageProbe.h"

namespace modules::chat {
namespace {

using store_test::TempFolder;
using store_test::Utc;

// The factory and log functions keep a pointer to this object, so it has to outlive the
// ChatRemoteSync built with them. The tests declare it first for that reason.
struct Stores {
  TempFolder localFolder, remoteFolder;
  std::shared_ptr<LocalChatCache> local = std::make_shared<LocalChatCache>(localFolder.Path());
  std::shared_ptr<LocalChatCache> remote = std::make_shared<LocalChatCache>(remoteFolder.Path());
  int opened = 0;
  std::vector<std::string> lines;
  ChatRemoteSync::Factory Factory(std::shared_ptr<IChatStore> store) {
    return [this, store] {
      ++opened;
      return store;
    };
  }
  ChatRemoteSync::Log Log() {
    return [this](const std::string& line) { lines.push_back(line); };
  }
};

TEST(ChatRemoteSync, DisabledOrWithoutAFactoryThereIsNoRemote) {
  Stores s;
  ChatRemoteSync disabled(s.local, s.Factory(s.remote), s.Log(), false);
  EXPECT_EQ(disabled.Remote(), nullptr);
  EXPECT_EQ(disabled.SyncAsync({}).Result(), std::nullopt);
  // When sync is disabled, the factory must not even be called.
  EXPECT_EQ(s.opened, 0);
  EXPECT_TRUE(s.lines.empty());
  ChatRemoteSync none(s.local, nullptr, s.Log(), true);
  EXPECT_EQ(none.Remote(), nullptr);
  EXPECT_EQ(none.SyncAsync({}).Result(), std::nullopt);
  // Here there is a factory, but it returns no store. That is not remembered, so both calls to
  // Remote open again.
  ChatRemoteSync empty(s.local, s.Factory(nullptr), s.Log(), true);
  EXPECT_EQ(empty.Remote(), nullptr);
  EXPECT_EQ(empty.Remote(), nullptr);
  EXPECT_EQ(s.opened, 2);  // a null answer is asked again
}

TEST(ChatRemoteSync, LogsWhatASyncMovedAndOpensTheStoreOnce) {
  Stores s;
  ChatRemoteSync sync(s.local, s.Factory(s.remote), s.Log(), true);
  // Sessions a and b exist only locally and c only remotely, which gives the expected 2 up and 1
  // down.
  s.local->SaveSessionAsync(ChatSessionData::Create("a", "m", {}, Utc(1)), {}).GetResult();
  s.local->SaveSessionAsync(ChatSessionData::Create("b", "m", {}, Utc(1)), {}).GetResult();
  s.remote->SaveSessionAsync(ChatSessionData::Create("c", "m", {}, Utc(1)), {}).GetResult();
  const auto result = sync.SyncAsync({}).Result();
  ASSERT_TRUE(result);
  EXPECT_EQ(s.lines, std::vector<std::string>{"tirsane-chat: synced (2 up, 1 down)"});
  // A sync that moves nothing still returns a result; no value would mean that there was no remote
  // or that it failed.
  EXPECT_TRUE(sync.SyncAsync({}).Result().has_value());
  EXPECT_EQ(s.lines.size(), 1u);  // nothing changed, nothing logged
  EXPECT_EQ(s.opened, 1);
}

TEST(ChatRemoteSync, AFailingRemoteStaysLocalAndIsOpenedAgainNextTime) {
  Stores s;
  test_support::FakeInstall install;
  auto relay = test_support::RelayOverFakeInstall::RelayTo(install);
  // The reply has status 200 and carries the fault in its body, so the failure must be recognised
  // from the body rather than the status.
  install.OnCall("chat", "IChatStore", "ListTombstonesAsync",
                 test_support::Reply{200, R"({"fault":{"code":"unreachable","message":"Down."}})"});
  ChatRemoteSync sync(s.local, s.Factory(std::make_shared<ChatStoreRelayClient>(relay)), s.Log(), true);
  EXPECT_EQ(sync.SyncAsync({}).Result(), std::nullopt);
  EXPECT_EQ(s.lines, std::vector<std::string>{
                         "tirsane-chat: Ludrin unreachable, staying local (RelayUnreachableException)"});
  // The failed sync opened the store once and then let it go. This call therefore opens it a
  // second time instead of reusing the failed one.
  sync.Remote();
  EXPECT_EQ(s.opened, 2);
}

TEST(StorageStatusText, TheNullProbesLine) {
  // Without a probe the result is "not connected", and the status line says why.
  const StorageProbeResult result = NoStorageProbe().ProbeAsync({}).Result();
  EXPECT_FALSE(result.Connected);
  EXPECT_EQ(StorageStatusText::For(result), "\u00B7 this app has no storage probe");
}

}  // namespace
}  // namespace modules::chat
