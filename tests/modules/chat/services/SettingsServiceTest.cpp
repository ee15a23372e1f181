/*
 * Checks how queued settings saves merge, fail and cancel, using a store whose first write stays
 * open until the test releases it. While that write is held, further saves pile up in the service,
 * and Release then lets the queue move on. The list of prompts that reached the store shows which
 * saves were really written.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <vector>

#include "modules/chat/ChatStoreFixture.h"
#include "modules/chat/formats/LocalChatCache.h"
#include "modules/chat/services/SettingsService.h"

namespace modules::chat {
namespace {

using store_test::TempFolder;

// Holds the first settings write open until the test lets it go, and remembers what was written.
class HeldSettingsStore : public LocalChatCache {
 public:
  explicit HeldSettingsStore(const std::filesystem::path& root) : LocalChatCache(root) {}

  base::Task<> SaveSettingsAsync(ChatSettingsData settings, Token cancellation) override {
    bool first = false;
    {
      // The lock ends with this block, before the co_await, so a held write does not keep
      // Written() waiting.
      std::lock_guard lock(mutex_);
      written_.push_back(settings.SystemPrompt.value_or(""));
      first = written_.size() == 1;
    }
    if (first) co_await held_.GetTask();
    // The prompt is already in written_ by now, so a write that fails here is still listed.
    if (fail_) throw base::IOException("disk full");
    base::Task<> save = LocalChatCache::SaveSettingsAsync(std::move(settings), cancellation);
    co_await std::move(save);
  }

  std::vector<std::string> Written() {
    std::lock_guard lock(mutex_);
    return written_;
  }
  void Release() { held_.SetResult(); }
  // Read without the mutex; the test sets it before its first save and clears it after both saves
  // have ended.
  bool fail_ = false;

 private:
  std::mutex mutex_;
  std::vector<std::string> written_;
  base::TaskCompletionSource<> held_;
};

ChatSettingsData WithPrompt(std::string prompt) {
  return ChatSettingsData{"m", std::move(prompt)};
}

TEST(SettingsService, SavesQueuedBehindAWriteKeepOnlyTheNewest) {
  TempFolder folder;
  auto store = std::make_shared<HeldSettingsStore>(folder.Path());
  SettingsService service(store);
  base::Task<> first = service.SaveAsync(WithPrompt("one"));
  base::Task<> second = service.SaveAsync(WithPrompt("two"));
  base::Task<> third = service.SaveAsync(WithPrompt("three"));
  EXPECT_FALSE(first.IsCompleted());
  store->Release();
  first.GetResult();
  second.GetResult();
  third.GetResult();
  // "two" was replaced by "three" while "one" was held, yet its task still completes without an
  // error.
  EXPECT_EQ(store->Written(), (std::vector<std::string>{"one", "three"}));
  const auto stored = store->LoadSettingsAsync({}).Result();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->SystemPrompt, "three");
}

TEST(SettingsService, AFailedWriteFailsOnlyItsSaveAndACancelledWaitOnlyItsOwn) {
  TempFolder folder;
  auto store = std::make_shared<HeldSettingsStore>(folder.Path());
  store->fail_ = true;
  SettingsService service(store);
  base::Task<> first = service.SaveAsync(WithPrompt("one"));
  base::CancellationTokenSource cancel;
  base::Task<> second = service.SaveAsync(WithPrompt("two"), cancel.Token());
  cancel.Cancel();
  store->Release();
  EXPECT_THROW(first.GetResult(), base::IOException);
  EXPECT_THROW(second.GetResult(), base::OperationCanceledException);
  store->fail_ = false;
  service.SaveAsync(WithPrompt("three")).GetResult();
  // "one" is listed though it failed, the cancelled "two" never reached the store, and "three"
  // shows that the service goes on writing after a failure.
  EXPECT_EQ(store->Written(), (std::vector<std::string>{"one", "three"}));
}

}  // namespace
}  // namespace modules::chat
