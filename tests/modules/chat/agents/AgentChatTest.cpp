/*
 * Runs the agent chat against a fake model server and checks both sides: the deltas the user's
 * pane receives and the requests the model receives. A test scripts the server's replies, sends
 * one user message and drains the stream; when a scripted reply calls a tool, the chat runs or
 * refuses it and sends the outcome back in a further request. A callback sees the deltas while the
 * stream is still open, which is how the tests answer an approval or cancel a run. A stream that
 * ends well closes with the finish reason "stop", and one that fails throws instead.
 */
#include "modules/chat/agents/AgentChat.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>

#include "base/JsonReader.h"
#include "base/http/HttpMessages.h"
#include "modules/chat/ChatStreamFixture.h"
#include "modules/chat/agents/FakeModelServer.h"

namespace modules::chat {
namespace {

using application::AgentTool;
using application::AgentToolArguments;
using application::AgentToolFunction;
using application::AgentToolParameter;
using application::AgentToolResult;
using test::Sse;

ModelEndpoint EndpointAt(const test::FakeModelServer& server) {
  return {server.BaseUrl(), std::nullopt, std::nullopt};
}

// Every delta, each shown to `onDelta` as it arrives (the pane answering approvals).
base::Task<std::vector<ChatDelta>> Drain(base::AsyncGenerator<ChatDelta> stream,
                                         std::function<void(const ChatDelta&)> onDelta) {
  std::vector<ChatDelta> deltas;
  while (co_await stream.MoveNextAsync()) {
    deltas.push_back(stream.Current());
    // The callback runs before the next step of the stream is requested, so an approval can be
    // answered before the stream has to wait for it.
    if (onDelta) onDelta(deltas.back());
  }
  co_return deltas;
}

// Blocks until the stream has ended; a failure or cancellation inside it is thrown from here, and
// the deltas gathered so far are then lost to the caller.
std::vector<ChatDelta> Converse(const std::shared_ptr<AgentChat>& chat,
                                std::function<void(const ChatDelta&)> onDelta = {},
                                base::CancellationToken token = {}) {
  auto request = test::Request({test::Message(ChatRole::User, "go")});
  return Drain(chat->StreamAsync(request, token), std::move(onDelta)).Result();
}

std::string Texts(const std::vector<ChatDelta>& deltas) {
  std::string text;
  for (const auto& delta : deltas) text += delta.TextDelta.value_or("");
  return text;
}

std::vector<ChatToolEvent> Events(const std::vector<ChatDelta>& deltas) {
  std::vector<ChatToolEvent> events;
  for (const auto& delta : deltas)
    if (delta.Tool) events.push_back(*delta.Tool);
  return events;
}

// The text of the "tool" message the model was sent in its last request.
std::string LastToolAnswer(const test::FakeModelServer& server) {
  auto bodies = server.ChatBodies();
  // The parsed body is held in a variable because the loop below walks through values inside it.
  base::JsonValue body = base::JsonReader::Parse(bodies.back());
  // Later tool messages overwrite earlier ones, so the last answer remains.
  std::string answer;
  for (const auto& message : body.Find("messages")->Items())
    if (message.Find("role")->GetString() == "tool")
      answer = std::string(message.Find("content")->GetString());
  return answer;
}

// A tool that counts its calls and answers "read <file>".
struct CountingTool {
  // Shared with the function, so the test can read the count after the tool has been handed to a
  // chat; atomic because the call may run on another thread than the test's.
  std::shared_ptr<std::atomic<int>> Calls = std::make_shared<std::atomic<int>>(0);
  AgentTool Make(std::string name, std::vector<AgentToolParameter> parameters,
                 std::optional<std::string> question = std::nullopt) const {
    auto function = AgentToolFunction::Create(
        name, "test tool", std::move(parameters),
        [calls = Calls](const AgentToolArguments& arguments, base::CancellationToken) {
          // Counts only calls that reach the function body; one refused for its arguments or by
          // the user leaves the count alone.
          ++*calls;
          return base::FromResult<std::string>("read " + arguments.Text("file").value_or("?"));
        });
    // Without a question the tool runs unasked; with one the chat waits for an approval first.
    return {name, "test tool", function, std::move(question), nullptr};
  }
};

TEST(AgentChatPolicy, OnlyLocalModelServersRunAgents) {
  // The private 172 range is tested on both sides of its edges: 172.16 and 172.31 are local,
  // 172.15 and 172.32 are not. Link-local addresses are refused in IPv4 and IPv6, and so are an
  // address without a scheme and a host that is only ".local".
  const std::pair<const char*, bool> cases[] = {
      {"http://localhost:11434/v1", true}, {"http://127.0.0.5/", true},      {"http://[::1]:8080/", true},
      {"http://box.LOCAL/", true},         {"http://10.1.2.3/", true},       {"http://192.168.0.9/", true},
      {"http://172.16.0.1/", true},        {"http://172.31.255.255/", true}, {"http://172.15.0.1/", false},
      {"http://172.32.0.1/", false},       {"http://169.254.1.1/", false},   {"http://example.com/", false},
      {"localhost:11434", false},          {"http://[fe80::1]/", false},     {"http://.local/", false},
  };
  for (const auto& [address, local] : cases) EXPECT_EQ(AgentChat::IsLocalEndpoint(address), local) << address;

  try {
    // The policy is enforced when the chat is created, so a remote address is turned down before
    // there is a chat to send anything.
    AgentChat::Create(ModelEndpoint{"http://example.com/", std::nullopt, std::nullopt}, "m", {}, {});
    FAIL();
  } catch (const AgentPolicyException& e) {
    EXPECT_EQ(
        e.Message(),
        "agent mode is local-only — 'http://example.com/' is not a local model server. Cloud accounts get "
        "plain chat; tools and agents run against the Ludrin.");
  }
  // A missing endpoint is an argument error, kept apart from the policy error above.
  EXPECT_THROW(AgentChat::Create(std::nullopt, "m", {}, {}), base::ArgumentNullException);
}

TEST(AgentChatHelpers, TrimSummarizeShapeAndMissingParameter) {
  AgentToolArguments arguments;
  // The line break in the value becomes a space, so the summary stays on one line.
  arguments.Set("path", "a\nb").Set("count", base::JsonValue::Number(3));
  EXPECT_EQ(AgentChat::Trim(AgentChat::Summarize(arguments), 60), "path: a b, count: 3");
  // The limit counts the text kept: 61 characters are cut to 60 and the ellipsis is added on top.
  // A text of exactly the limit would need no cut.
  EXPECT_EQ(AgentChat::Trim(std::string(61, 'x'), 60), std::string(60, 'x') + "…");
  // The message quotes two names; the one after "required parameter" is wanted, not the closing
  // 'arguments'.
  EXPECT_EQ(AgentChat::MissingParameter("... the required parameter 'file'. (Parameter 'arguments')"),
            "file");
  EXPECT_EQ(AgentChat::MissingParameter("something else"), std::nullopt);

  // A text result that is JSON with a content list is unpacked: its texts are joined by line
  // breaks and the image is decoded, the four Base64 characters giving three bytes.
  auto json = AgentChat::ShapeResult(AgentToolResult::FromText(
      R"({"content":[{"type":"text","text":"one"},{"type":"image","data":"iVBO"},{"type":"text","text":"two"}]})"));
  EXPECT_EQ(json.first, "one\ntwo");
  ASSERT_TRUE(json.second);
  EXPECT_EQ(json.second->size(), 3u);
  // JSON of another shape is passed on exactly as it came.
  EXPECT_EQ(AgentChat::ShapeResult(AgentToolResult::FromText(R"([{"id":1}])")).first, R"([{"id":1}])");

  // The bytes are null and the type has no slash; the error is expected to name the type.
  ChatMessage bad{ChatRole::User, "x", base::wire::MakeList(std::vector<ChatImage>{{nullptr, "png"}})};
  try {
    AgentChat::ToAiMessage(bad);
    FAIL();
  } catch (const base::ArgumentException& e) {
    EXPECT_EQ(e.ParamName(), "mediaType");
  }
}

TEST(AgentChatStream, TextArrivesInOrderThenOneStop) {
  test::FakeModelServer server;
  server.Script({Sse::Reply({"Hel", "lo", " there"})});
  auto chat = AgentChat::Create(EndpointAt(server), "qwen3:8b", {}, {"Be brief."});
  auto deltas = Converse(chat);
  // Three pieces of text and the closing stop.
  ASSERT_EQ(deltas.size(), 4u);
  EXPECT_EQ(Texts(deltas), "Hello there");
  EXPECT_EQ(deltas.back().FinishReason, "stop");
  // Written as i + 1 < size because size - 1 would wrap around on an empty list. Only the last
  // delta may carry a finish reason.
  for (std::size_t i = 0; i + 1 < deltas.size(); ++i) EXPECT_FALSE(deltas[i].FinishReason);

  auto body = base::JsonReader::Parse(server.ChatBodies().at(0));
  EXPECT_EQ(body.Find("model")->GetString(), "qwen3:8b");
  EXPECT_TRUE(body.Find("stream")->GetBoolean());
  EXPECT_EQ(body.Find("messages")->Items()[0].Find("content")->GetString(), "Be brief.");
  // No key configured: the placeholder still goes out.
  EXPECT_EQ(server.Requests().at(0).Header("Authorization"), "Bearer sk-local");
}

TEST(AgentChatStream, ADeniedCallIsNeverMadeAndTheModelIsTold) {
  test::FakeModelServer server;
  // The first reply calls the tool, the second answers the request that carries the tool's
  // outcome.
  server.Script({Sse::ToolCall("delete_fault", R"({"file":"x"})"), Sse::Reply({"ok, skipped"})});
  CountingTool tool;
  auto chat = AgentChat::Create(
      EndpointAt(server), "m",
      {tool.Make("delete_fault", {{"file"}}, "Deletes the fault — allow delete_fault?")}, {});
  std::string question;
  // The answer has to come from inside the callback: Converse blocks this thread until the stream
  // ends, and the stream waits for the answer.
  auto deltas = Converse(chat, [&](const ChatDelta& delta) {
    if (delta.Approval) {
      question = delta.Approval->Question();
      delta.Approval->Deny();
    }
  });
  EXPECT_EQ(tool.Calls->load(), 0);
  // The tool's own question is followed by the tool's name and the arguments of this call, so the
  // user sees what is being allowed.
  EXPECT_EQ(question, "Deletes the fault — allow delete_fault? (delete_fault file: x)");
  auto events = Events(deltas);
  // A denied call gives a single Failed event; it is never announced as started.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].Detail, "denied by the user");
  EXPECT_EQ(events[0].Phase, ChatToolPhase::Failed);
  EXPECT_EQ(LastToolAnswer(server), AgentChat::DeniedAnswer);
  EXPECT_EQ(Texts(deltas), "ok, skipped");
  EXPECT_EQ(deltas.back().FinishReason, "stop");
}

TEST(AgentChatStream, ArgumentsTheToolCannotTake) {
  struct Case {
    const char* name;
    std::vector<AgentToolParameter> parameters;
    const char* arguments;
    int calls;
    std::vector<std::pair<ChatToolPhase, std::string>> events;
    std::string answer;
  };
  // In the first case one argument meets one parameter, so "path" can only mean "file" and the
  // call is repeated under the right name; the attempt that failed never reached the function,
  // hence one call. In the second case nothing supplied can stand for 'b', so the model is asked
  // to call again.
  const Case cases[] = {
      {"its only argument named wrongly runs once more",
       {{"file"}},
       R"({"path":"a.txt"})",
       1,
       {{ChatToolPhase::Started, "path: a.txt"}, {ChatToolPhase::Completed, "read a.txt"}},
       "read a.txt"},
      {"one of two required arguments missing",
       {{"a"}, {"b"}},
       R"({"a":"1"})",
       0,
       {{ChatToolPhase::Started, "a: 1"}, {ChatToolPhase::Failed, "missing 'b' — asked the model to retry"}},
       "ERROR: the call was missing the required argument 'b'. Call pick again with 'b' set."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::FakeModelServer server;
    server.Script({Sse::ToolCall("pick", c.arguments), Sse::Reply({"done"})});
    CountingTool tool;
    auto chat = AgentChat::Create(EndpointAt(server), "m", {tool.Make("pick", c.parameters)}, {});
    auto deltas = Converse(chat);
    EXPECT_EQ(tool.Calls->load(), c.calls);
    auto events = Events(deltas);
    // ASSERT rather than EXPECT, since the loop below uses the same index on both lists.
    ASSERT_EQ(events.size(), c.events.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
      EXPECT_EQ(events[i].Phase, c.events[i].first);
      EXPECT_EQ(events[i].Detail, c.events[i].second);
    }
    EXPECT_EQ(LastToolAnswer(server), c.answer);
    EXPECT_EQ(deltas.back().FinishReason, "stop");
  }
}

// A call whose arguments hold more values than a document of the model server may (2 MB of zeros would
// take over 16 MB to read): the tool is not run and the model is told why.
TEST(AgentChatStream, ArgumentsOfMoreValuesThanTheBoundAreRefused) {
  // 1,100,000 zeros and a final one make 1,100,001 values, just over the bound of 1,048,576.
  std::string zeros;
  for (int i = 0; i < 1'100'000; ++i) zeros += "0,";
  zeros += "0";
  test::FakeModelServer server;
  server.Script({Sse::ToolCall("pick", R"({"file":[)" + zeros + "]}"), Sse::Reply({"done"})});
  CountingTool tool;
  auto chat = AgentChat::Create(EndpointAt(server), "m", {tool.Make("pick", {{"file"}})}, {});
  auto deltas = Converse(chat);
  // The refusal goes back as the tool's answer, so the run carries on and ends with a normal stop.
  EXPECT_EQ(tool.Calls->load(), 0);
  EXPECT_EQ(
      LastToolAnswer(server),
      "Error: the model server sent arguments for pick of more than 1048576 values, the most a call may "
      "hold.");
  EXPECT_EQ(deltas.back().FinishReason, "stop");
}

TEST(AgentChatStream, AnImageOnlyResultIsShownAndNamedForTheModel) {
  test::FakeModelServer server;
  server.Script({Sse::ToolCall("render", "{}"), Sse::Reply({"looks fine"})});
  // The schema names no parameters, so the scripted call with "{}" is complete.
  auto function = AgentToolFunction::Create(
      "render", "renders", base::JsonValue::Object({{"type", base::JsonValue::String("object")}}),
      [](const AgentToolArguments&, base::CancellationToken) {
        return base::FromResult(AgentToolResult::FromContents(
            {application::AgentToolContent::FromData({0x89, 'P', 'N', 'G'}, "image/png")}));
      });
  auto chat = AgentChat::Create(EndpointAt(server), "m",
                                {{"render", "renders", function, std::nullopt, nullptr}}, {});
  // The first event announces the call and the second carries its result, with the image's four
  // bytes for the pane.
  auto events = Events(Converse(chat));
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1].Detail, "(image)");
  ASSERT_TRUE(events[1].ImagePng);
  EXPECT_EQ(events[1].ImagePng->size(), 4u);
  // The model gets words in place of the picture, so it knows there was a result and that the user
  // has it.
  EXPECT_EQ(LastToolAnswer(server), "(image) [the rendered image is shown to the user]");
}

TEST(AgentChatStream, AFailedRunEndsWithItsFailureAndNoStop) {
  test::FakeModelServer server;
  // The error arrives inside a stream that has already delivered text, so that text must still
  // reach the caller before the failure does.
  server.Script({Sse::Text("partial") + Sse::Data(R"({"error":{"message":"model crashed"}})")});
  auto chat = AgentChat::Create(EndpointAt(server), "m", {}, {});
  // Filled by the callback, because the exception discards the list that Converse would have
  // returned.
  std::vector<ChatDelta> seen;
  try {
    Converse(chat, [&](const ChatDelta& delta) { seen.push_back(delta); });
    FAIL();
  } catch (const base::http::HttpRequestException& e) {
    EXPECT_EQ(e.Message(), "The model server failed the reply: model crashed");
  }
  EXPECT_EQ(Texts(seen), "partial");
  // Without a finish reason a caller cannot take the cut-off text for a complete reply.
  for (const auto& delta : seen) EXPECT_FALSE(delta.FinishReason);

  // Here the server refuses the request itself, so the message is built from the status and the
  // error text in the body.
  server.Script({R"({"error":{"message":"model 'nope' not found"}})"}, 404);
  EXPECT_THROW(
      {
        try {
          // The inner handler checks the message and rethrows, so that EXPECT_THROW can check the
          // type.
          Converse(chat);
        } catch (const base::http::HttpRequestException& e) {
          EXPECT_EQ(e.Message(), "The model server answered 404 (Not Found): model 'nope' not found.");
          throw;
        }
      },
      base::http::HttpRequestException);
}

TEST(AgentChatStream, CancellingEndsAnApprovalWait) {
  test::FakeModelServer server;
  server.Script({Sse::ToolCall("send", R"({"file":"x"})")});
  CountingTool tool;
  auto chat =
      AgentChat::Create(EndpointAt(server), "m", {tool.Make("send", {{"file"}}, "Sends — allow send?")}, {});
  // The approval is deliberately left unanswered; the cancellation alone has to end the wait.
  base::CancellationTokenSource source;
  EXPECT_THROW(Converse(
                   chat,
                   [&](const ChatDelta& delta) {
                     if (delta.Approval) source.Cancel();
                   },
                   source.Token()),
               base::OperationCanceledException);
  EXPECT_EQ(tool.Calls->load(), 0);
  // The channel is cleared on cancellation too, so a later call does not find one that nobody
  // reads.
  EXPECT_EQ(chat->CurrentChannel(), nullptr);
}

TEST(AgentChatStream, AModelThatNeverStopsCallingIsStoppedByTheRoundCap) {
  test::FakeModelServer server;
  // One scripted reply is enough for three requests, since the server goes on repeating its last
  // one.
  server.Script({Sse::ToolCall("pick", R"({"file":"x"})")});
  CountingTool tool;
  // No instructions, and a cap of 3 rounds.
  auto chat = AgentChat::Create(EndpointAt(server), "m", {tool.Make("pick", {{"file"}})}, {"", 3});
  auto deltas = Converse(chat);
  EXPECT_EQ(server.ChatBodies().size(), 3u);
  EXPECT_EQ(tool.Calls->load(), 3);
  // The notice is sent as ordinary text before a normal stop, so the user learns why there is no
  // answer.
  EXPECT_EQ(Texts(deltas), "\n\nStopped after 3 rounds of tool calls without a final answer.");
  EXPECT_EQ(deltas.back().FinishReason, "stop");
}

TEST(AgentChatStream, AQuestionWithNobodyToAskIsRefusedNotLeftWaiting) {
  test::FakeModelServer server;
  CountingTool tool;
  // The server is never asked anything here; it supplies the local address without which no chat
  // can be created.
  auto chat =
      AgentChat::Create(EndpointAt(server), "m", {tool.Make("send", {{"file"}}, "Sends — allow send?")}, {});
  AgentToolArguments arguments;
  arguments.Set("file", "x");
  // Called directly, with no stream running, so no pane could show the question. The function
  // answers with a refusal at once instead of blocking for good.
  EXPECT_EQ(chat->Functions().at(0)->InvokeAsync(arguments, {}).Result(), AgentChat::NobodyToAskAnswer);
  EXPECT_EQ(tool.Calls->load(), 0);
}

TEST(AgentChatGrounding, ASearchGroundsEachCallAndAFailingOneIsIgnored) {
  // No search gives no provider, which callers can pass on as it is.
  EXPECT_EQ(ChatRagProvider::Create(nullptr), nullptr);
  test::FakeModelServer server;
  server.Script({Sse::Reply({"grounded"})});
  // Captured by reference, and therefore declared before the chat that keeps the search.
  std::atomic<int> searches = 0;
  RagGrounding::Retrieval found = [&](std::string query, base::CancellationToken) {
    ++searches;
    EXPECT_EQ(query, "go");
    return base::FromResult(std::vector<RagHit>{{"Grid", "docs/grid.md", "Rows and columns."}});
  };
  auto chat = AgentChat::Create(EndpointAt(server), "m", {}, {}, found);
  EXPECT_EQ(Texts(Converse(chat)), "grounded");
  EXPECT_EQ(searches.load(), 1);
  // The request body is searched as raw JSON, where a line break is written as a backslash and an
  // n.
  EXPECT_NE(
      server.ChatBodies().at(0).find("SourceDocName: Grid\\nSourceDocLink: docs/grid.md\\nContents: Rows"),
      std::string::npos);

  // This lambda is not a coroutine, so the exception leaves the call itself and not a task.
  RagGrounding::Retrieval failing = [](std::string,
                                       base::CancellationToken) -> base::Task<std::vector<RagHit>> {
    throw base::http::HttpRequestException("unreachable");
  };
  auto ungrounded = AgentChat::Create(EndpointAt(server), "m", {}, {}, failing);
  auto deltas = Converse(ungrounded);
  EXPECT_EQ(deltas.back().FinishReason, "stop");
  // Both chats share the server, so index 1 is the request of the second chat; it went out without
  // passages.
  EXPECT_EQ(server.ChatBodies().at(1).find("SourceDocName"), std::string::npos);
}

// The agent's instructions reach the model once: alone when the conversation's prompt leaves them out,
// inside the prompt when it was composed with them.
TEST(AgentChatStream, TheInstructionsAreSentOnce) {
  struct Case {
    const char* Name;
    std::vector<std::string> SystemPrompts;  // of the request, before its user message
    std::vector<std::string> Sent;           // the system messages the model is sent
  };
  // Instructions missing from the prompt go first, in a message of their own. Where the prompt
  // already contains them, even as its last paragraph, nothing is added.
  const Case cases[] = {
      {"no prompt", {}, {"Triage bugs."}},
      {"a prompt without them", {"Speak plainly."}, {"Triage bugs.", "Speak plainly."}},
      {"a prompt composed with them", {"Speak plainly.\n\nTriage bugs."}, {"Speak plainly.\n\nTriage bugs."}},
      {"the prompt is them", {"Triage bugs."}, {"Triage bugs."}},
  };
  for (const Case& c : cases) {
    test::FakeModelServer server;
    server.Script({Sse::Reply({"ok"})});
    auto chat = AgentChat::Create(EndpointAt(server), "m", {}, {"Triage bugs."});
    std::vector<ChatMessage> messages;
    for (const std::string& prompt : c.SystemPrompts)
      messages.push_back(test::Message(ChatRole::System, prompt));
    messages.push_back(test::Message(ChatRole::User, "go"));
    // Drained directly, because Converse can send only a lone user message.
    Drain(chat->StreamAsync(test::Request(messages), {}), {}).Result();
    std::vector<std::string> sent;
    const base::JsonValue body = base::JsonReader::Parse(server.ChatBodies().at(0));
    // The system messages are gathered in order, so a repeated instruction and a misplaced one
    // both fail the comparison.
    for (const auto& message : body.Find("messages")->Items())
      if (message.Find("role")->GetString() == "system")
        sent.emplace_back(message.Find("content")->GetString());
    EXPECT_EQ(sent, c.Sent) << c.Name;
  }
}

}  // namespace
}  // namespace modules::chat
