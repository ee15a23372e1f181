/*
 * Checks the relay-backed chat store against an install with scripted replies: what its operations
 * send, how replies become records and which exceptions faults turn into. A test registers a reply
 * for a method, calls the store and then looks at the result or at the calls the install recorded.
 * No real store stands behind the install here, so a reply can hold data that a store would not
 * produce. The last test covers the remote that hands this store out.
 */
#include "modules/chat/contracts/ChatStoreRelayClient.h"

#include <gtest/gtest.h>

#include <functional>

#include "ChatStoreFixture.h"
#include "application/relay/RelayException.h"
#include "base/Exceptions.h"
#include "base/JsonException.h"
#include "modules/chat/contracts/RelayChatRemote.h"

namespace modules::chat {
namespace {

using test_support::Reply;

struct Install : test_support::RelayOverFakeInstall {
  // Looks at the latest recorded call, so at least one must have been made. The arguments are
  // compared as text, which makes member order and spacing part of the check.
  std::string LastArgs() const { return base::JsonWriter::Serialize(*install.Calls().back().Find("args")); }
  std::string LastContract() const {
    return std::string(install.Calls().back().Find("contract")->GetString());
  }
};

TEST(ChatStoreRelayClient, EveryOperationCallsThePortWithItsContractAndArguments) {
  Install at;
  ChatStoreRelayClient store(at.relay);
  const base::DateTime at9 = store_test::Utc(1, 9);
  // One operation with the call it must produce. Null args mean that the arguments are not
  // compared, as for the saves, where a whole record would have to be spelled out.
  struct Case {
    const char* method;
    const char* contract;
    const char* args;
    // Waits for the operation to finish, so its call is recorded by the time this returns.
    std::function<void()> invoke;
  };
  // Declared outside the table because the lambdas capture it by reference and the check after the
  // loop sends it again.
  ChatAgentData agent = ChatAgentData::Create("a1", "A", at9);
  // The second column must match the contract string the client sends for that method, letter for
  // letter.
  const Case cases[] = {
      {"ListSessionsAsync", "68c6751340dc0a10", "{}", [&] { store.ListSessionsAsync({}).Result(); }},
      {"LoadSessionAsync", "6bb49c3b74614c72", R"({"id":"s1"})",
       [&] { store.LoadSessionAsync("s1", {}).Result(); }},
      {"SaveSessionAsync", "65b37cbcd1d4dedc", nullptr, [&] { store.SaveSessionAsync({}, {}).GetResult(); }},
      {"DeleteSessionAsync", "b333688805c5a63c", R"({"id":"s1"})",
       [&] { store.DeleteSessionAsync("s1", {}).GetResult(); }},
      {"LoadSettingsAsync", "d791111667650400", "{}", [&] { store.LoadSettingsAsync({}).Result(); }},
      {"SaveSettingsAsync", "ab1ed98d3bc6ee69", nullptr,
       [&] { store.SaveSettingsAsync({}, {}).GetResult(); }},
      {"ListProjectsAsync", "388a91a77de9260e", "{}", [&] { store.ListProjectsAsync({}).Result(); }},
      {"SaveProjectAsync", "fd9746c52a1b2dab", nullptr, [&] { store.SaveProjectAsync({}, {}).GetResult(); }},
      {"DeleteProjectAsync", "0fa1d92008724207", R"({"id":"p"})",
       [&] { store.DeleteProjectAsync("p", {}).GetResult(); }},
      {"ListAgentsAsync", "2f9c840ccf090a41", "{}", [&] { store.ListAgentsAsync({}).Result(); }},
      {"SaveAgentAsync", "8f345071a7d1f072", nullptr, [&] { store.SaveAgentAsync(agent, {}).GetResult(); }},
      {"DeleteAgentAsync", "29d8fc7194c154cf", R"({"id":"a1"})",
       [&] { store.DeleteAgentAsync("a1", {}).GetResult(); }},
      {"ListRunnersAsync", "41128b907c6f802a", "{}", [&] { store.ListRunnersAsync({}).Result(); }},
      {"SaveRunnerAsync", "6dd0cf05f7cd0e8c", nullptr, [&] { store.SaveRunnerAsync({}, {}).GetResult(); }},
      {"DeleteRunnerAsync", "f2bf709e55d497b8", R"({"id":"r"})",
       [&] { store.DeleteRunnerAsync("r", {}).GetResult(); }},
      {"ListSchedulesAsync", "b6d7392f77be6212", "{}", [&] { store.ListSchedulesAsync({}).Result(); }},
      {"SaveScheduleAsync", "8ed14d39926aed95", nullptr,
       [&] { store.SaveScheduleAsync({}, {}).GetResult(); }},
      {"ListWorkflowsAsync", "e174098424d81868", "{}", [&] { store.ListWorkflowsAsync({}).Result(); }},
      {"SaveWorkflowAsync", "6565e612fb15450f", nullptr,
       [&] { store.SaveWorkflowAsync({}, {}).GetResult(); }},
      {"DeleteWorkflowAsync", "27136e8c9878a6dd", R"({"id":"w"})",
       [&] { store.DeleteWorkflowAsync("w", {}).GetResult(); }},
      {"ListRunsAsync", "ff7864643456ec74", "{}", [&] { store.ListRunsAsync({}).Result(); }},
      {"SaveRunAsync", "7f43e53568586057", nullptr, [&] { store.SaveRunAsync({}, {}).GetResult(); }},
      {"ListTombstonesAsync", "6e2fbfd590ad4bc5", "{}", [&] { store.ListTombstonesAsync({}).Result(); }},
      {"SaveTombstoneAsync", "48ecabfa31575a2a", nullptr,
       [&] { store.SaveTombstoneAsync({}, {}).GetResult(); }},
      {"PurgeTombstonesAsync", "de511404fb64f550", R"({"olderThanUtc":"2026-03-01T09:00:00Z"})",
       [&] { store.PurgeTombstonesAsync(at9, {}).GetResult(); }},
  };
  for (const auto& c : cases) {
    // The empty object serves the reads as well: they have to complete without a value member, or
    // invoke would throw here.
    at.install.OnCall("chat", "IChatStore", c.method, Reply{200, "{}"});
    c.invoke();
    EXPECT_EQ(at.install.Calls().back().Find("method")->GetString(), c.method);
    EXPECT_EQ(at.install.Calls().back().Find("module")->GetString(), "chat");
    EXPECT_EQ(at.install.Calls().back().Find("port")->GetString(), "IChatStore");
    // The method name is printed on failure, since the loop's line number is the same for each
    // row.
    EXPECT_EQ(at.LastContract(), c.contract) << c.method;
    if (c.args) {
      EXPECT_EQ(at.LastArgs(), c.args) << c.method;
    }
  }
  // One call for each of the 25 rows, so no operation asks the install twice.
  EXPECT_EQ(at.install.Calls().size(), 25u);
  // A save sends the whole record under its member.
  store.SaveAgentAsync(agent, {}).GetResult();
  // The member name has to agree with the one the install's handler looks up, here agent.
  EXPECT_EQ(at.LastArgs(), "{\"agent\":" + ChatRelayJson::Default().Serialize(agent) + "}");
}

TEST(ChatStoreRelayClient, RepliesReadAsTheyCome) {
  Install at;
  ChatStoreRelayClient store(at.relay);
  at.install.OnCall("chat", "IChatStore", "LoadSessionAsync", Reply{200, R"({"value":null})"});
  EXPECT_EQ(store.LoadSessionAsync("x", {}).Result(), std::nullopt);
  // Registering the same method again replaces the earlier reply.
  at.install.OnCall("chat", "IChatStore", "LoadSessionAsync", Reply{200, R"({"value":{"id":"x"}})"});
  const auto session = store.LoadSessionAsync("x", {}).Result();
  ASSERT_TRUE(session);
  EXPECT_EQ(session->AgentIds, nullptr);  // no completion over the relay
  at.install.OnCall("chat", "IChatStore", "ListSchedulesAsync",
                    Reply{200, R"({"value":[{"id":"b"},{"id":"a"}]})"});
  const auto schedules = store.ListSchedulesAsync({}).Result();
  EXPECT_EQ(schedules->at(0).Id, "b");  // not sorted
  // The reply leaves the interval out, and it reads as 0.
  EXPECT_EQ(schedules->at(0).IntervalMinutes, 0);
  // The sanitiser would cut this to 500, so the unchanged number shows that the client does not
  // run it.
  at.install.OnCall("chat", "IChatStore", "LoadSettingsAsync",
                    Reply{200, R"({"value":{"maxToolCalls":100000}})"});
  EXPECT_EQ(store.LoadSettingsAsync({}).Result()->MaxToolCalls, 100000);  // not sanitised
  // A time cannot be null: the read fails with an exception and no default is filled in.
  at.install.OnCall("chat", "IChatStore", "ListRunnersAsync",
                    Reply{200, R"({"value":[{"updatedUtc":null}]})"});
  EXPECT_THROW(store.ListRunnersAsync({}).Result(), base::JsonException);
  // The install has no one-project read: the list is asked for, and the project of that id picked out.
  at.install.OnCall("chat", "IChatStore", "ListProjectsAsync",
                    Reply{200, R"({"value":[{"id":"p1","memory":"one"},{"id":"p2","memory":"two"}]})"});
  // Counted beforehand so that the check at the end covers the two project reads alone.
  const std::size_t calls = at.install.Calls().size();
  EXPECT_EQ(store.LoadProjectAsync("p2", {}).Result()->Memory, "two");
  EXPECT_EQ(at.install.Calls().back().Find("method")->GetString(), "ListProjectsAsync");
  EXPECT_EQ(store.LoadProjectAsync("p3", {}).Result(), std::nullopt);
  // Each read asks for the list anew, also when the project is not found, so nothing is kept
  // between calls.
  EXPECT_EQ(at.install.Calls().size(), calls + 2);
}

TEST(ChatStoreRelayClient, EveryFaultIsARelayException) {
  Install at;
  ChatStoreRelayClient store(at.relay);
  // The status is still 200; the fault member in the body is what makes the call fail.
  at.install.OnCall("chat", "IChatStore", "ListAgentsAsync",
                    Reply{200, R"({"fault":{"code":"refused","message":"No agents here."}})"});
  // Caught by hand because the text matters too: it is the code, a colon and the message.
  try {
    store.ListAgentsAsync({}).Result();
    FAIL() << "a refusal must fail the call";
  } catch (const application::RelayException& error) {
    EXPECT_STREQ(error.what(), "refused: No agents here.");
  }
  // This code has an exception type of its own, so callers can tell an install that is down from
  // one that refuses.
  at.install.OnCall("chat", "IChatStore", "ListAgentsAsync",
                    Reply{200, R"({"fault":{"code":"unreachable","message":"Down."}})"});
  EXPECT_THROW(store.ListAgentsAsync({}).Result(), application::RelayUnreachableException);
  EXPECT_THROW(ChatStoreRelayClient(nullptr), base::ArgumentNullException);
  // Reads the parameter name from the exception. This block would pass if nothing were thrown,
  // which the expectation before it rules out.
  try {
    ChatStoreRelayClient none(nullptr);
  } catch (const base::ArgumentNullException& error) {
    EXPECT_EQ(error.ParamName(), "relay");
  }
}

TEST(RelayChatRemote, OpensTheSameStoreAndRetrievesNothing) {
  Install at;
  auto store = std::make_shared<ChatStoreRelayClient>(at.relay);
  RelayChatRemote remote(store);
  // Compares pointers: the remote hands out the very store it was given, not a new one.
  EXPECT_EQ(remote.OpenStore(), store);
  EXPECT_EQ(remote.OpenStore(), remote.OpenStore());
  // The token is cancelled before the call, and the retrieval still returns an empty result
  // instead of throwing.
  std::stop_source cancelled;
  cancelled.request_stop();
  EXPECT_TRUE(remote.RetrieveAsync("q", base::CancellationToken(cancelled.get_token())).Result().empty());
  // Neither opening the store nor retrieving may reach the install.
  EXPECT_TRUE(at.install.Calls().empty());
}

}  // namespace
}  // namespace modules::chat
