// Relay client costs: one call against a local fake install over a kept-alive connection, the same
// exchange made with bare libcurl (the server's and the network's own share), and decoding one reply
// that holds 10,000 small records.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "application/relay/HttpRelayTransport.h"
#include "application/relay/RelayArgs.h"
#include "application/relay/RelayClient.h"
#include "application/relay/RelayJson.h"
#include "base/JsonReader.h"
#include "support/FakeInstall.h"

namespace {

using test_support::FakeInstall;
using test_support::Reply;

FakeInstall& Install() {
  static FakeInstall* install = [] {
    auto* i = new FakeInstall();
    i->SetVersion("0.1.0");
    i->OnCall("chat", "IChatStore", "GetAsync",
              Reply{200, R"({"value":{"id":"s1","title":"Hello","count":3}})"});
    return i;
  }();
  return *install;
}

// The relay client over its own HTTP client, as the modules use it.
class Relay {
 public:
  Relay() {
    auto http = std::make_shared<base::http::HttpClient>();
    http->SetBaseAddress(Install().DataAddress());
    client_ = std::make_unique<application::RelayClient>(
        std::make_shared<application::HttpRelayTransport>(http, "relay/"), "prod");
  }
  void Call() {
    auto value = client_
                     ->InvokeAsync("chat", "IChatStore", "GetAsync", "0123456789abcdef",
                                   application::RelayArgs::Empty(), base::JsonTypes::Element(), nullptr)
                     .Result();
    benchmark::DoNotOptimize(value);
  }

 private:
  std::unique_ptr<application::RelayClient> client_;
};

size_t Discard(char*, size_t size, size_t count, void*) {
  return size * count;
}

// The same exchange made with bare libcurl from the calling thread: the server's and the network's
// own share of a call.
class BareExchange {
 public:
  BareExchange()
      : url_(Install().DataAddress() + "relay/call"),
        body_(
            R"({"module":"chat","port":"IChatStore","method":"GetAsync","environment":"prod","args":{},"contract":"0123456789abcdef"})"),
        curl_(curl_easy_init()),
        headers_(curl_slist_append(nullptr, "Content-Type: application/json")) {
    curl_easy_setopt(curl_, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(curl_, CURLOPT_HTTPHEADER, headers_);
    curl_easy_setopt(curl_, CURLOPT_POSTFIELDS, body_.c_str());
    curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, Discard);
    curl_easy_setopt(curl_, CURLOPT_NOPROXY, "*");
  }
  BareExchange(const BareExchange&) = delete;
  BareExchange& operator=(const BareExchange&) = delete;
  ~BareExchange() {
    curl_slist_free_all(headers_);
    curl_easy_cleanup(curl_);
  }
  void Call() { curl_easy_perform(curl_); }

 private:
  std::string url_;
  std::string body_;
  CURL* curl_;
  curl_slist* headers_;
};

template <class Exchange>
void Calls(benchmark::State& state) {
  Exchange exchange;
  for (auto _ : state) exchange.Call();
  state.counters["calls/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void RelayCall(benchmark::State& state) {
  Calls<Relay>(state);
}

void BareCurlExchange(benchmark::State& state) {
  Calls<BareExchange>(state);
}

// The two exchanges above run one after the other, so the machine may have changed between them. Here
// they alternate call by call, each timed on its own, and the figure is the difference of the medians:
// what the client adds to one call.
void AddedPerCall(benchmark::State& state) {
  Relay relay;
  BareExchange bare;
  using Clock = std::chrono::steady_clock;
  std::vector<double> relayTimes, bareTimes;
  for (auto _ : state) {
    auto start = Clock::now();
    relay.Call();
    auto middle = Clock::now();
    bare.Call();
    auto end = Clock::now();
    relayTimes.push_back(std::chrono::duration<double, std::micro>(middle - start).count());
    bareTimes.push_back(std::chrono::duration<double, std::micro>(end - middle).count());
  }
  auto median = [](std::vector<double>& v) {
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
  };
  double relayMedian = median(relayTimes);
  double bareMedian = median(bareTimes);
  state.counters["relay_us"] = relayMedian;
  state.counters["bare_us"] = bareMedian;
  state.counters["added_us"] = relayMedian - bareMedian;
}

struct Row {
  std::string Id;
  std::string Title;
  std::int64_t Count = 0;
  bool Done = false;
};

void DecodeReply(benchmark::State& state) {
  std::string json = R"({"value":[)";
  for (int i = 0; i < 10000; ++i) {
    if (i) json += ',';
    json += R"({"id":"r)" + std::to_string(i) + R"(","title":"Container MSCU)" + std::to_string(1000000 + i) +
            R"(","count":)" + std::to_string(i * 7) + R"(,"done":)" + (i % 2 ? "true" : "false") + "}";
  }
  json += "]}";
  for (auto _ : state) {
    auto reply = application::RelayJson::ReadReply(json);
    std::vector<Row> rows;
    const auto& items = reply->Value->Items();
    rows.reserve(items.size());
    for (const auto& item : items)
      rows.push_back(Row{item.Find("id")->GetString(), item.Find("title")->GetString(),
                         item.Find("count")->GetInt64(), item.Find("done")->GetBoolean()});
    benchmark::DoNotOptimize(rows);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * json.size()));
}

}  // namespace

BENCHMARK(RelayCall)->Unit(benchmark::kMicrosecond)->Iterations(10000)->UseRealTime();
BENCHMARK(BareCurlExchange)->Unit(benchmark::kMicrosecond)->Iterations(10000)->UseRealTime();
BENCHMARK(AddedPerCall)->Unit(benchmark::kMicrosecond)->Iterations(10000);
BENCHMARK(DecodeReply)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
