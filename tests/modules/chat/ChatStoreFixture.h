/*
 * Stands up a fake install whose chat store port is answered by a real LocalChatCache in a
 * temporary folder. A call made through the relay reaches the handler registered under its method
 * name, which reads the arguments from the call's JSON, runs the store operation to its end and
 * wraps the outcome in a reply with status 200. The constructor registers the handlers, so an
 * instance can be called as soon as it exists. Tests can also reach the same records directly,
 * without the relay.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "application/relay/HttpRelayTransport.h"
#include "application/relay/RelayClient.h"
#include "base/JsonWriter.h"
#include "base/http/HttpClient.h"
#include "modules/chat/contracts/ChatRelayJson.h"
#include "modules/chat/formats/LocalChatCache.h"
#include "support/FakeInstall.h"
#include "support/HeldClock.h"
#include "support/RelayOverFakeInstall.h"

namespace modules::chat::store_test {

// A fresh folder under /tmp, removed with the fixture.
class TempFolder {
 public:
  // mkdtemp writes the final name over the X characters, so the template has to be a writable
  // array and not a pointer to a literal. If it fails, the path stays empty.
  TempFolder() {
    char name[] = "/tmp/chat-store-XXXXXX";
    if (::mkdtemp(name)) path_ = name;
  }
  ~TempFolder() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would remove the folder while the other object still uses it.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A moment in March 2026, so the day runs from 1 to 31; Utc(1, 9) is 2026-03-01T09:00:00Z.
inline base::DateTime Utc(int day, int hour = 0) {
  return base::DateTime(2026, 3, day, hour, 0, 0, base::DateTimeKind::Utc);
}

// An install whose "chat" port keeps its records in a store of its own, in a folder of its own: every
// call is read with the relay form, served by that store and answered in the relay form.
class ChatInstall {
 public:
  // The store's clock stands at 20 March, so a time it stamps itself can be told from the times a
  // test passes in.
  ChatInstall()
      : store_(std::make_shared<LocalChatCache>(folder_.Path(), test_support::HeldClock::At(Utc(20)))) {
    relay_ = test_support::RelayOverFakeInstall::RelayTo(install_);
    Serve();
  }

  test_support::FakeInstall& Install() { return install_; }
  const std::shared_ptr<application::RelayClient>& Relay() const { return relay_; }
  // What the install holds.
  LocalChatCache& Held() { return *store_; }

 private:
  // Reads one named argument with the wire form of T. The call must carry that member under args,
  // because both lookups are dereferenced directly.
  template <class T>
  static T Arg(const base::JsonValue& call, const char* member) {
    return ChatRelayJson::Default().Find<T>()->Read(*call.Find("args")->Find(member));
  }
  // Puts the result under a value member, so an empty list is sent as {"value":[]}.
  template <class T>
  static test_support::Reply Value(const T& value) {
    return {200, "{\"value\":" + ChatRelayJson::Default().Serialize(value) + "}"};
  }
  // The answer to an operation without a result: an empty object with no value member.
  static test_support::Reply Done() { return {200, "{}"}; }
  void On(const char* method, test_support::FakeInstall::CallHandler handler) {
    install_.OnCall("chat", "IChatStore", method, std::move(handler));
  }
  void Serve();

  // The order of these members matters: destruction runs backwards, so the install with its
  // handlers goes before the store they refer to, and the folder is removed last.
  TempFolder folder_;
  std::shared_ptr<LocalChatCache> store_;
  test_support::FakeInstall install_;
  std::shared_ptr<application::RelayClient> relay_;
};

inline void ChatInstall::Serve() {
  using C = const base::JsonValue&;
  // The handlers capture this reference, not the shared pointer, and depend on the store outliving
  // the install.
  LocalChatCache& s = *store_;
  On("ListSessionsAsync", [&s](C) { return Value(s.ListSessionsAsync({}).Result()); });
  On("LoadSessionAsync", [&s](C c) {
    // A session that is not found is answered with an explicit null, since there is no record to
    // serialise.
    const auto session = s.LoadSessionAsync(Arg<std::string>(c, "id"), {}).Result();
    return session ? Value(*session) : test_support::Reply{200, R"({"value":null})"};
  });
  // The comma makes the handler wait for the save before it answers, so the record is in the store
  // when the caller gets its reply.
  On("SaveSessionAsync",
     [&s](C c) { return s.SaveSessionAsync(Arg<ChatSessionData>(c, "session"), {}).GetResult(), Done(); });
  On("DeleteSessionAsync",
     [&s](C c) { return s.DeleteSessionAsync(Arg<std::string>(c, "id"), {}).GetResult(), Done(); });
  On("LoadSettingsAsync", [&s](C) {
    const auto settings = s.LoadSettingsAsync({}).Result();
    return settings ? Value(*settings) : test_support::Reply{200, R"({"value":null})"};
  });
  On("SaveSettingsAsync",
     [&s](C c) { return s.SaveSettingsAsync(Arg<ChatSettingsData>(c, "settings"), {}).GetResult(), Done(); });
  On("ListProjectsAsync", [&s](C) { return Value(s.ListProjectsAsync({}).Result()); });
  On("SaveProjectAsync",
     [&s](C c) { return s.SaveProjectAsync(Arg<ChatProjectData>(c, "project"), {}).GetResult(), Done(); });
  On("DeleteProjectAsync",
     [&s](C c) { return s.DeleteProjectAsync(Arg<std::string>(c, "id"), {}).GetResult(), Done(); });
  On("ListAgentsAsync", [&s](C) { return Value(s.ListAgentsAsync({}).Result()); });
  On("SaveAgentAsync",
     [&s](C c) { return s.SaveAgentAsync(Arg<ChatAgentData>(c, "agent"), {}).GetResult(), Done(); });
  On("DeleteAgentAsync",
     [&s](C c) { return s.DeleteAgentAsync(Arg<std::string>(c, "id"), {}).GetResult(), Done(); });
  On("ListRunnersAsync", [&s](C) { return Value(s.ListRunnersAsync({}).Result()); });
  On("SaveRunnerAsync",
     [&s](C c) { return s.SaveRunnerAsync(Arg<RunnerData>(c, "runner"), {}).GetResult(), Done(); });
  On("DeleteRunnerAsync",
     [&s](C c) { return s.DeleteRunnerAsync(Arg<std::string>(c, "id"), {}).GetResult(), Done(); });
  On("ListSchedulesAsync", [&s](C) { return Value(s.ListSchedulesAsync({}).Result()); });
  On("SaveScheduleAsync",
     [&s](C c) { return s.SaveScheduleAsync(Arg<ChatScheduleData>(c, "schedule"), {}).GetResult(), Done(); });
  On("ListWorkflowsAsync", [&s](C) { return Value(s.ListWorkflowsAsync({}).Result()); });
  On("SaveWorkflowAsync",
     [&s](C c) { return s.SaveWorkflowAsync(Arg<WorkflowData>(c, "workflow"), {}).GetResult(), Done(); });
  On("DeleteWorkflowAsync",
     [&s](C c) { return s.DeleteWorkflowAsync(Arg<std::string>(c, "id"), {}).GetResult(), Done(); });
  On("ListRunsAsync", [&s](C) { return Value(s.ListRunsAsync({}).Result()); });
  On("SaveRunAsync",
     [&s](C c) { return s.SaveRunAsync(Arg<AgentRunData>(c, "run"), {}).GetResult(), Done(); });
  On("ListTombstonesAsync", [&s](C) { return Value(s.ListTombstonesAsync({}).Result()); });
  On("SaveTombstoneAsync",
     [&s](C c) { return s.SaveTombstoneAsync(Arg<ChatTombstone>(c, "tombstone"), {}).GetResult(), Done(); });
  On("PurgeTombstonesAsync", [&s](C c) {
    return s.PurgeTombstonesAsync(Arg<base::DateTime>(c, "olderThanUtc"), {}).GetResult(), Done();
  });
}

}  // namespace modules::chat::store_test
