#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/DateTimeOffset.h"
#include "base/TimeProvider.h"
#include "modules/chat/ChatStoreFixture.h"
#include "modules/chat/contracts/ILudrinSync.h"
#include "modules/chat/formats/LocalChatCache.h"

namespace modules::chat::service_test {

// A clock that stands still until a test moves it.
class FixedClock : public base::TimeProvider {
 public:
  explicit FixedClock(base::DateTime now) : now_(now) {}
  std::chrono::system_clock::time_point GetUtcNow() const override {
    return base::DateTimeOffset(now_.WithKind(base::DateTimeKind::Utc)).ToSystemClock();
  }
  base::DateTime Now() const { return now_; }
  void Set(base::DateTime now) { now_ = now; }

 private:
  base::DateTime now_;
};

// Writes down every call it gets, as "sync", "save-session <id>", "delete-agent <id>" and so on; a test
// may look at the store from `onCall` at the moment a call arrives.
class RecordingSync : public ILudrinSync {
 public:
  std::vector<std::string> Calls;
  std::function<void(const std::string&)> OnCall;

  base::Task<std::optional<ChatSyncResult>> SyncAsync(base::CancellationToken) override {
    Note("sync");
    co_return std::nullopt;
  }
  base::Task<> SaveSessionRemoteAsync(ChatSessionData session, base::CancellationToken) override {
    Note("save-session " + TextOf(session.Id));
    co_return;
  }
  base::Task<> DeleteSessionRemoteAsync(std::string id, base::CancellationToken) override {
    Note("delete-session " + id);
    co_return;
  }
  base::Task<> DeleteAgentRemoteAsync(std::string id, base::CancellationToken) override {
    Note("delete-agent " + id);
    co_return;
  }
  base::Task<> DeleteProjectRemoteAsync(std::string id, base::CancellationToken) override {
    Note("delete-project " + id);
    co_return;
  }

 private:
  void Note(const std::string& call) {
    if (OnCall) OnCall(call);
    Calls.push_back(call);
  }
};

// Whether two values hold the same data: lists compare item by item, where == compares them by identity
// (a record read back from the store never shares a list with the one saved).
template <class T>
bool Same(const T& a, const T& b) {
  return base::wire::ValueKind<T>::Equivalent(a, b);
}

MATCHER_P(SameAs, expected, expected.ToString()) {
  return Same(arg, expected);
}

inline base::DateTime At(int hour, int minute = 0, int second = 0) {
  return base::DateTime(2026, 3, 10, hour, minute, second, base::DateTimeKind::Utc);
}

// `now` moved back by a number of seconds.
inline base::DateTime Before(base::DateTime now, double seconds) {
  return base::DateTime(now.Ticks() - static_cast<std::int64_t>(seconds * base::DateTime::TicksPerSecond),
                        base::DateTimeKind::Utc);
}

// A local chat store in a fresh folder, a recording sync and a clock at 12:00.
class ServiceTest : public ::testing::Test {
 protected:
  store_test::TempFolder folder_;
  std::shared_ptr<LocalChatCache> store_ = std::make_shared<LocalChatCache>(folder_.Path() / "cache");
  std::shared_ptr<RecordingSync> sync_ = std::make_shared<RecordingSync>();
  std::shared_ptr<FixedClock> clock_ = std::make_shared<FixedClock>(At(12));

  std::vector<std::string> Calls() const { return sync_->Calls; }
};

}  // namespace modules::chat::service_test
