// What the chat's clients hold while they read a document of many small values, each well under its
// byte limit: an MCP server's tools/list answer of 1,200,000 tools of one short name on one 15.6 MB line,
// a model server's whole reply of 31.7 MB of zeros, and a streamed tool call whose arguments are 31.7 MB
// of zeros in two events. Run each on its own and read the process's peak memory (/usr/bin/time -v): a
// client that bounds only the bytes holds some 40 times the text.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "application/agents/AgentToolFunction.h"
#include "base/http/CurlHttpHandler.h"
#include "modules/chat/ChatStreamFixture.h"
#include "modules/chat/agents/AgentChat.h"
#include "modules/chat/agents/FakeModelServer.h"
#include "modules/chat/agents/OpenAiChatClient.h"
#include "modules/chat/agents/mcp/McpClient.h"
#include "support/FakeServer.h"

namespace {

namespace chat = modules::chat;

// A scratch folder under the system's temporary one, removed with everything in it.
class Scratch {
 public:
  Scratch() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qx-bounds-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~Scratch() { std::filesystem::remove_all(path_); }
  std::string Write(const std::string& name, const std::string& text) const {
    const std::filesystem::path file = path_ / name;
    std::ofstream(file, std::ios::binary) << text;
    return file.string();
  }

 private:
  std::filesystem::path path_;
};

void McpToolsListOfManyTools(benchmark::State& state) {
  const Scratch scratch;
  std::string line = R"({"jsonrpc":"2.0","id":2,"result":{"tools":[)";
  for (int i = 1; i < state.range(0); ++i) line += R"({"name":"t"},)";
  line += "{\"name\":\"t\"}]}}\n";
  const std::string answer = scratch.Write("answer.json", line);
  const std::string script = scratch.Write("peer.sh", R"(read -r line
printf '%s\n' '{"jsonrpc":"2.0","id":1,"result":{"protocolVersion":"2025-06-18","capabilities":{}}}'
read -r line
read -r line
cat "$1"
exec cat >/dev/null
)");
  std::size_t tools = 0;
  std::string failure;
  for (auto _ : state) {
    auto client = chat::McpClient::ConnectAsync({"peer", "/bin/sh", {script, answer}}, {}).Result();
    try {
      tools = client->ListToolsAsync({}).Result().size();
    } catch (const chat::McpException& refused) {
      failure = refused.Message();
    }
    client->Dispose(std::chrono::milliseconds(200));
  }
  state.counters["line_mb"] = static_cast<double>(line.size()) / 1e6;
  state.counters["tools"] = static_cast<double>(tools);
  if (!failure.empty()) state.SetLabel(failure);
}
BENCHMARK(McpToolsListOfManyTools)->Arg(1'200'000)->Iterations(1)->Unit(benchmark::kMillisecond);

void ModelReplyOfZeros(benchmark::State& state) {
  std::string body = R"({"choices":[{"message":{"content":"x"}}],"x":[)";
  for (int i = 1; i < state.range(0); ++i) body += "0,";
  body += "0]}";
  test_support::FakeServer server;
  server.On("POST", "/v1/chat/completions", test_support::Reply{200, body});
  chat::OpenAiChatClient client(server.BaseAddress() + "v1", std::nullopt,
                                std::make_shared<base::http::CurlHttpHandler>());
  std::string failure;
  for (auto _ : state) {
    try {
      benchmark::DoNotOptimize(
          client.CompleteAsync("m", {chat::AiMessage::FromText("user", "hi")}, {}, {}).Result());
    } catch (const std::exception& refused) {
      failure = refused.what();
    }
  }
  state.counters["reply_mb"] = static_cast<double>(body.size()) / 1e6;
  if (!failure.empty()) state.SetLabel(failure);
}
BENCHMARK(ModelReplyOfZeros)->Arg(15'850'000)->Iterations(1)->Unit(benchmark::kMillisecond);

void AgentToolCallOfZeros(benchmark::State& state) {
  std::string half;
  for (int i = 0; i < state.range(0) / 2; ++i) half += "0,";
  chat::test::FakeModelServer server;
  server.Script({chat::test::Sse::Call(0, "c1", "pick", "{\"file\":[" + half) +
                     chat::test::Sse::Call(0, "", "", half + "0]}") + chat::test::Sse::Finish("tool_calls") +
                     chat::test::Sse::Done(),
                 chat::test::Sse::Reply({"done"})});
  auto function = application::AgentToolFunction::Create(
      "pick", "", std::vector<application::AgentToolParameter>{{"file"}},
      [](const application::AgentToolArguments&, base::CancellationToken) {
        return base::FromResult<std::string>("picked");
      });
  auto agent =
      chat::AgentChat::Create(chat::ModelEndpoint{server.BaseUrl(), std::nullopt, std::nullopt}, "m",
                              {application::AgentTool{"pick", "", function, std::nullopt, nullptr}}, {});
  const auto request = chat::test::Request({chat::test::Message(chat::ChatRole::User, "go")});
  for (auto _ : state) {
    auto stream = agent->StreamAsync(request, {});
    auto drain = [&]() -> base::Task<> {
      while (co_await stream.MoveNextAsync()) {
      }
    };
    drain().GetResult();
  }
  state.counters["arguments_mb"] = static_cast<double>(2 * half.size()) / 1e6;
}
BENCHMARK(AgentToolCallOfZeros)->Arg(15'850'000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
