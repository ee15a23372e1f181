// The agent stream end to end: a fake OpenAI-compatible server on 127.0.0.1 answers with 10,000 text
// deltas as Server-Sent Events; the agent chat reads them off the streamed HTTP answer, passes them
// through its channel, and the reader drains them. Reports the time per delta.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "modules/chat/ChatStreamFixture.h"
#include "modules/chat/agents/AgentChat.h"
#include "modules/chat/agents/FakeModelServer.h"

namespace {

namespace chat = modules::chat;

constexpr int Deltas = 10000;

base::Task<int> Drain(base::AsyncGenerator<chat::ChatDelta> stream) {
  int count = 0;
  while (co_await stream.MoveNextAsync())
    if (stream.Current().TextDelta) ++count;
  co_return count;
}

void BM_AgentStream(benchmark::State& state) {
  chat::test::FakeModelServer server;
  std::vector<std::string> texts;
  for (int i = 0; i < Deltas; ++i) texts.push_back(i % 7 == 0 ? " grid" : " rows");
  server.Script({chat::test::Sse::Reply(texts)});
  auto agent =
      chat::AgentChat::Create(chat::ModelEndpoint{server.BaseUrl(), std::nullopt, std::nullopt}, "m", {}, {});
  const auto request = chat::test::Request({chat::test::Message(chat::ChatRole::User, "go")});
  for (auto _ : state) {
    int count = Drain(agent->StreamAsync(request, {})).Result();
    if (count != Deltas) state.SkipWithError("deltas went missing");
  }
  // A rate inverted is the time per delta; counted in millionths, it reads in microseconds.
  state.counters["us_per_delta"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * Deltas * 1e-6,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AgentStream)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
