#include "modules/chat/agents/mcp/McpClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>

#include <signal.h>
#include <unistd.h>

#include "FakeDotnet.h"
#include "base/Base64.h"
#include "modules/chat/agents/mcp/SolutionToolset.h"

namespace modules::chat {
namespace {

constexpr const char* EverythingServer = "@modelcontextprotocol/server-everything/dist/index.js";

// The reference server of the protocol, started as the design-tool server would be: through "dotnet".
class EverythingPeer : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = test::NodeAsset(EverythingServer);
    if (server_.empty()) GTEST_SKIP() << "node or the MCP test peer is missing (run scripts/setup)";
  }
  base::Task<std::shared_ptr<McpClient>> Connect() {
    return McpClient::ConnectAsync({"everything", "dotnet", {server_, "--solution", "/tmp/x.solution.json"}},
                                   {});
  }
  // The fake dotnet starts the peer on its stdio transport whatever it is asked to run.
  test::FakeDotnet dotnet_{"exec node \"$1\" stdio\n"};
  std::string server_;
};

TEST_F(EverythingPeer, ListsToolsWithHintsCallsThemAndLeavesNoProcess) {
  std::shared_ptr<McpClient> client = Connect().Result();
  const int pid = client->ProcessId();
  EXPECT_TRUE(test::ProcessRuns(pid));

  const std::vector<McpTool> tools = client->ListToolsAsync({}).Result();
  auto find = [&](const std::string& name) {
    auto it = std::find_if(tools.begin(), tools.end(), [&](const McpTool& t) { return t.Name == name; });
    return it == tools.end() ? nullptr : &*it;
  };
  ASSERT_NE(find("echo"), nullptr);
  EXPECT_TRUE(find("echo")->ReadOnlyHint);
  EXPECT_FALSE(find("echo")->DestructiveHint);
  EXPECT_EQ(find("echo")->InputSchema.Find("type")->GetString(), "object");
  ASSERT_NE(find("get-tiny-image"), nullptr);
  const bool someToolMayWrite =
      std::any_of(tools.begin(), tools.end(), [](const McpTool& t) { return !t.ReadOnlyHint; });
  EXPECT_TRUE(someToolMayWrite);
  for (const McpTool& tool : tools)
    if (!tool.ReadOnlyHint && !tool.DestructiveHint) {
      EXPECT_EQ(SolutionToolset::ApprovalFor(tool.Name, false, false),
                "Edit the solution — allow " + tool.Name + "?");
    }

  const McpToolResult echo =
      client->CallToolAsync("echo", base::JsonValue::Object({{"message", base::JsonValue::String("hi")}}), {})
          .Result();
  EXPECT_FALSE(echo.IsError);
  ASSERT_FALSE(echo.Content.empty());
  EXPECT_NE(echo.Content[0].Text.find("hi"), std::string::npos);

  const McpToolResult image = client->CallToolAsync("get-tiny-image", base::JsonValue::Object(), {}).Result();
  EXPECT_FALSE(image.IsError);
  auto text =
      std::find_if(image.Content.begin(), image.Content.end(), [](auto& c) { return c.Type == "text"; });
  auto picture =
      std::find_if(image.Content.begin(), image.Content.end(), [](auto& c) { return c.Type == "image"; });
  ASSERT_NE(text, image.Content.end());
  ASSERT_NE(picture, image.Content.end());
  EXPECT_EQ(picture->MimeType, "image/png");
  const auto png = SolutionToolset::ImageBytes(picture->Data);
  ASSERT_TRUE(png.has_value());
  EXPECT_EQ(std::string(png->begin(), png->begin() + 4), "\x89PNG");

  const McpToolResult unknown = client->CallToolAsync("no_such_tool", base::JsonValue::Object(), {}).Result();
  EXPECT_TRUE(unknown.IsError);

  client->Dispose();
  EXPECT_TRUE(test::ProcessEnds(pid)) << "the peer " << pid << " outlived its client";
  EXPECT_THROW(client->ListToolsAsync({}).Result(), McpException);
}

TEST_F(EverythingPeer, DroppingTheClientEndsThePeer) {
  int pid = 0;
  {
    std::shared_ptr<McpClient> client = Connect().Result();
    pid = client->ProcessId();
  }
  // The last reference may go a moment later, on the thread that finished the connect; the disposal then
  // closes the peer's input and ends it within its two-second grace.
  EXPECT_TRUE(test::ProcessEnds(pid)) << "the peer " << pid << " outlived its client";
}

TEST_F(EverythingPeer, AServerThatIsNotADesignServerDoesNotOpenTheSolutionAndIsEnded) {
  test::ScratchFolder solution;
  const std::string file = solution.Write("App.solution.json", "{}");
  try {
    SolutionToolset::ConnectAsync(server_, file, {}).Result();
    FAIL() << "connected to a server without describe_solution";
  } catch (const base::InvalidOperationException& e) {
    EXPECT_TRUE(e.Message().starts_with("tirsane-mcp did not open '" + file + "': ")) << e.Message();
    EXPECT_TRUE(e.Message().ends_with(" (pass the .solution.json file, not the folder)"));
  }
  // No child of this process still runs the peer.
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const std::string command = test::ScratchFolder::Read(entry.path() / "cmdline");
    if (command.find(server_) != std::string::npos && test::ParentOf(std::stoi(name)) == ::getpid()) {
      EXPECT_TRUE(test::ProcessEnds(std::stoi(name))) << command;
    }
  }
}

// A server that initialises properly and then answers the first call with `answer` (or, for "@<file>",
// with that file's text), followed by a proper answer to it; "endless" instead prints one line that
// never ends.
class HostilePeer {
 public:
  explicit HostilePeer(std::size_t maxLineBytes = McpClient::DefaultMaxLineBytes)
      : maxLineBytes_(maxLineBytes) {
    script_ = folder_.Write("peer.sh", R"(read -r line
printf '%s\n' '{"jsonrpc":"2.0","id":1,"result":{"protocolVersion":"2025-06-18","capabilities":{}}}'
read -r line
read -r line
if [ "$1" = endless ]; then exec cat /dev/zero; fi
case "$1" in @*) cat "${1#@}" ;; *) printf '%s\n' "$1" ;; esac
printf '%s\n' '{"jsonrpc":"2.0","id":2,"result":{"tools":[{"name":"after"}]}}'
exec cat >/dev/null
)");
  }
  // An answer too long for an argument.
  std::string File(const std::string& answer) { return "@" + folder_.Write("answer.json", answer + "\n"); }
  std::shared_ptr<McpClient> Connect(const std::string& answer) const {
    return McpClient::ConnectAsync({"hostile", "/bin/sh", {script_, answer}, maxLineBytes_}, {}).Result();
  }

 private:
  test::ScratchFolder folder_;
  std::string script_;
  std::size_t maxLineBytes_;
};

TEST(McpClientPeer, AnswersItCannotMatchAreLetGoAndBadErrorsFailOnlyTheirCall) {
  struct Case {
    const char* name;
    std::string answer;
    // Empty: the call goes on to the proper answer that follows.
    std::string failure;
  };
  const Case cases[] = {
      {"string id", R"({"jsonrpc":"2.0","id":"2","result":{"tools":[]}})", ""},
      {"boolean id", R"({"jsonrpc":"2.0","id":true,"result":{"tools":[]}})", ""},
      {"fractional id", R"({"jsonrpc":"2.0","id":2.5,"result":{"tools":[]}})", ""},
      {"id past 64 bits", R"({"jsonrpc":"2.0","id":99999999999999999999,"result":{}})", ""},
      {"null id with an error", R"({"jsonrpc":"2.0","id":null,"error":{"code":-32700,"message":"x"}})", ""},
      {"a log line with a string id", R"({"level":"info","id":"req-7","msg":"listing"})", ""},
      {"text error code", R"({"jsonrpc":"2.0","id":2,"error":{"code":"E_NO","message":"no tools today"}})",
       "MCP error: no tools today"},
      {"error as text", R"({"jsonrpc":"2.0","id":2,"error":"broken"})", "MCP error: broken"},
      {"whole-number code",
       R"({"jsonrpc":"2.0","id":2,"error":{"code":-32601,"message":"Method not found"}})",
       "MCP error -32601: Method not found"},
  };
  const HostilePeer peer;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::shared_ptr<McpClient> client = peer.Connect(c.answer);
    try {
      const std::vector<McpTool> tools = client->ListToolsAsync({}).Result();
      EXPECT_TRUE(c.failure.empty()) << "the call went on";
      ASSERT_EQ(tools.size(), 1u);
      EXPECT_EQ(tools[0].Name, "after");
    } catch (const McpException& e) {
      EXPECT_EQ(e.Message(), c.failure);
    }
    client->Dispose(std::chrono::milliseconds(200));
  }
}

TEST(McpClientPeer, ALineThatNeverEndsFailsTheCallAndClosesTheConnection) {
  const HostilePeer peer(64 * 1024);
  std::shared_ptr<McpClient> client = peer.Connect("endless");
  try {
    client->ListToolsAsync({}).Result();
    FAIL() << "an endless line answered the call";
  } catch (const McpException& e) {
    EXPECT_EQ(e.Message(), "hostile sent a line longer than 64 KB; the connection was closed.");
  }
  EXPECT_THROW(client->ListToolsAsync({}).Result(), McpException);
  const int pid = client->ProcessId();
  client->Dispose(std::chrono::milliseconds(200));
  EXPECT_TRUE(test::ProcessEnds(pid));
}

TEST(McpClientPeer, DisposingReturnsSoonWhateverTheServersChildrenHoldAndEndsTheCallInFlight) {
  // The server takes the call, starts a helper that inherits its output (in a session of its own, or in
  // its group), and leaves without answering: the helper still holds the pipe the reader waits on.
  test::ScratchFolder folder;
  const std::string script = folder.Write("helper.sh", R"(read -r line
printf '%s\n' '{"jsonrpc":"2.0","id":1,"result":{"protocolVersion":"2025-06-18","capabilities":{}}}'
read -r line
read -r line
if [ "$1" = session ]; then setsid sleep 60 & else sleep 60 & fi
echo $! > "$2.tmp" && mv "$2.tmp" "$2"
)");
  for (const char* where : {"session", "group"}) {
    SCOPED_TRACE(where);
    const std::string pidFile = folder / where;
    std::shared_ptr<McpClient> client =
        McpClient::ConnectAsync({"helped", "/bin/sh", {script, where, pidFile}}, {}).Result();
    base::Task<std::vector<McpTool>> listing = client->ListToolsAsync({});
    for (int i = 0; i < 500 && !std::filesystem::exists(pidFile); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(std::filesystem::exists(pidFile));
    int helper = 0;
    std::ifstream(pidFile) >> helper;
    const auto start = std::chrono::steady_clock::now();
    client->Dispose();
    // Waiting for the helper would take its whole minute: the bound only tells that from a prompt
    // return on a loaded machine. The helper of its own session outlives the kill, so there the order
    // shows it too: Dispose returned while the helper still held the pipe.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    if (std::string_view(where) == "session") {
      EXPECT_TRUE(test::ProcessRuns(helper));
    }
    try {
      listing.Result();
      ADD_FAILURE() << "a call of a stopped server answered";
    } catch (const McpException& e) {
      EXPECT_EQ(e.Message(), "helped was stopped before it answered.");
    }
    if (helper > 0) ::kill(helper, SIGKILL);
  }
}

TEST(McpClientPeer, AnAnswerNestedTooDeepFailsItsCallAtOnce) {
  const HostilePeer peer;
  const std::string deep = std::string(100, '[') + std::string(100, ']');
  for (const std::string& answer : {R"({"jsonrpc":"2.0","id":2,"result":)" + deep + "}",
                                    R"({"result":{"x":)" + deep + R"(},"jsonrpc":"2.0","id":2})"}) {
    std::shared_ptr<McpClient> client = peer.Connect(answer);
    try {
      client->ListToolsAsync({}).Result();
      ADD_FAILURE() << "a call answered too deep went on: " << answer;
    } catch (const McpException& e) {
      EXPECT_EQ(e.Message(), "hostile sent an answer nested deeper than 64 levels; the call failed.");
    }
    client->Dispose(std::chrono::milliseconds(200));
  }
}

// 1,250,000 tools of one short name each, 16 MB in all, took 47 times their bytes to read and keep: an
// answer holding more values than the client takes fails its call without the connection.
TEST(McpClientPeer, AnAnswerOfMoreValuesThanItsBoundFailsItsCall) {
  HostilePeer peer;
  std::string tools = R"({"jsonrpc":"2.0","id":2,"result":{"tools":[)";
  for (int i = 0; i < 600'000; ++i) tools += R"({"name":"t"},)";
  tools += R"({"name":"t"}]}})";
  std::shared_ptr<McpClient> client = peer.Connect(peer.File(tools));
  try {
    client->ListToolsAsync({}).Result();
    ADD_FAILURE() << "a call answered with too many values went on";
  } catch (const McpException& e) {
    EXPECT_EQ(e.Message(),
              "hostile sent an answer of more than 1048576 values, the most one may hold; the call failed.");
  }
  client->Dispose(std::chrono::milliseconds(200));
}

TEST(McpClientStart, AMissingProgramIsAnIOExceptionNamingIt) {
  try {
    McpClient::ConnectAsync({"ghost", "quarnix-no-such-program", {}}, {}).Result();
    FAIL();
  } catch (const base::IOException& e) {
    EXPECT_TRUE(e.Message().starts_with("could not start quarnix-no-such-program for ghost")) << e.Message();
  }
}

}  // namespace
}  // namespace modules::chat
