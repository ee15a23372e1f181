// Relay client costs: one call against a local fake install over a kept-alive connection, the same
// exchange made with bare libcurl (the server's and the network's own share), many calls at once (from
// many threads, or many in flight from one) beside the same load made with bare libcurl, and decoding
// one reply that holds 10,000 small records.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "ReplyServer.h"

#include "application/relay/HttpRelayTransport.h"
#include "application/relay/RelayArgs.h"
#include "application/relay/RelayClient.h"
#include "application/relay/RelayJson.h"
#include "base/JsonReader.h"
#include "support/FakeInstall.h"

namespace {

using test_support::FakeInstall;
using test_support::Reply;
using Clock = std::chrono::steady_clock;

constexpr char kReplyBody[] = R"({"value":{"id":"s1","title":"Hello","count":3}})";

FakeInstall& Install() {
  static FakeInstall* install = [] {
    auto* i = new FakeInstall();
    i->SetVersion("0.1.0");
    i->OnCall("chat", "IChatStore", "GetAsync", Reply{200, kReplyBody});
    return i;
  }();
  return *install;
}

// The concurrency cases' server. The fake install holds one of its worker threads for every kept-alive
// connection, so past its thread count the callers would measure the server; this one holds none.
std::string ReplyServerAddress() {
  static ReplyServer* server = new ReplyServer(kReplyBody, 4);
  return server->BaseAddress() + "data/";
}

// The relay client over its own HTTP client, as the modules use it.
class Relay {
 public:
  explicit Relay(const std::string& dataAddress = Install().DataAddress()) {
    auto http = std::make_shared<base::http::HttpClient>();
    http->SetBaseAddress(dataAddress);
    client_ = std::make_unique<application::RelayClient>(
        std::make_shared<application::HttpRelayTransport>(http, "relay/"), "prod");
  }
  base::Task<base::JsonValue> Start() {
    return client_->InvokeAsync("chat", "IChatStore", "GetAsync", "0123456789abcdef",
                                application::RelayArgs::Empty(), base::JsonTypes::Element(), nullptr);
  }
  void Call() {
    auto value = Start().Result();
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
  explicit BareExchange(const std::string& dataAddress = Install().DataAddress())
      : url_(dataAddress + "relay/call"),
        body_(
            R"({"module":"chat","port":"IChatStore","method":"GetAsync","environment":"prod","args":{},"contract":"0123456789abcdef"})"),
        curl_(curl_easy_init()),
        headers_(curl_slist_append(nullptr, "Content-Type: application/json")) {
    curl_easy_setopt(curl_, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(curl_, CURLOPT_HTTPHEADER, headers_);
    curl_easy_setopt(curl_, CURLOPT_POSTFIELDS, body_.c_str());
    curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, Discard);
    curl_easy_setopt(curl_, CURLOPT_NOPROXY, "*");
    // As the relay's handles: no signal handlers swapped around every transfer.
    curl_easy_setopt(curl_, CURLOPT_NOSIGNAL, 1L);
  }
  BareExchange(const BareExchange&) = delete;
  BareExchange& operator=(const BareExchange&) = delete;
  ~BareExchange() {
    curl_slist_free_all(headers_);
    curl_easy_cleanup(curl_);
  }
  void Call() {
    if (curl_easy_perform(curl_) != CURLE_OK) throw std::runtime_error("A bare exchange failed.");
  }
  CURL* Handle() const { return curl_; }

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

// Calls made and the wall time they took, summed over a case's rounds.
struct Tally {
  double calls = 0;
  double seconds = 0;
  std::vector<double> batchMs;
  double Rate() const { return seconds > 0 ? calls / seconds : 0; }
  double MedianBatchMs() {
    if (batchMs.empty()) return 0;
    std::nth_element(batchMs.begin(), batchMs.begin() + static_cast<std::ptrdiff_t>(batchMs.size() / 2),
                     batchMs.end());
    return batchMs[batchMs.size() / 2];
  }
};

constexpr auto kRound = std::chrono::milliseconds(400);

// Threads that call together, round after round. Made once per case, so that a round measures calls
// and not the start of a hundred threads.
class CallerThreads {
 public:
  using Call = std::function<void(int)>;

  explicit CallerThreads(int count) {
    for (int i = 0; i < count; ++i) threads_.emplace_back([this, i] { Run(i); });
  }
  CallerThreads(const CallerThreads&) = delete;
  CallerThreads& operator=(const CallerThreads&) = delete;
  ~CallerThreads() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    changed_.notify_all();
    for (auto& thread : threads_) thread.join();
  }

  // Every thread calls `call(index)` back to back until the round's time is up.
  void Round(const Call& call, Tally& tally) {
    auto start = Clock::now();
    std::unique_lock lock(mutex_);
    call_ = &call;
    end_ = start + kRound;
    calls_ = 0;
    running_ = static_cast<int>(threads_.size());
    ++round_;
    changed_.notify_all();
    changed_.wait(lock, [this] { return running_ == 0; });
    if (!failure_.empty()) throw std::runtime_error(std::exchange(failure_, {}));
    tally.calls += static_cast<double>(calls_);
    tally.seconds += std::chrono::duration<double>(Clock::now() - start).count();
  }

 private:
  void Run(int index) {
    std::uint64_t seen = 0;
    for (;;) {
      const Call* call;
      Clock::time_point end;
      {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return stopping_ || round_ != seen; });
        if (stopping_) return;
        seen = round_;
        call = call_;
        end = end_;
      }
      std::int64_t made = 0;
      std::string failure;
      try {
        while (Clock::now() < end) {
          (*call)(index);
          ++made;
        }
      } catch (const std::exception& e) {
        failure = e.what();
      }
      std::lock_guard lock(mutex_);
      calls_ += made;
      if (!failure.empty()) failure_ = failure;
      if (--running_ == 0) changed_.notify_all();
    }
  }

  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable changed_;
  const Call* call_ = nullptr;
  Clock::time_point end_;
  std::uint64_t round_ = 0;
  std::int64_t calls_ = 0;
  int running_ = 0;
  bool stopping_ = false;
  std::string failure_;
};

void Report(benchmark::State& state, Tally& relay, Tally& bare) {
  state.counters["relay/s"] = relay.Rate();
  state.counters["bare/s"] = bare.Rate();
  state.counters["relay:bare"] = bare.Rate() > 0 ? relay.Rate() / bare.Rate() : 0;
  if (!relay.batchMs.empty()) {
    state.counters["relay_p50_ms"] = relay.MedianBatchMs();
    state.counters["bare_p50_ms"] = bare.MedianBatchMs();
  }
}

// One shared relay client called from N threads at once, each waiting for its call, against N threads
// each with its own bare handle; the two alternate round by round.
void ConcurrentCallers(benchmark::State& state) {
  int callers = static_cast<int>(state.range(0));
  std::string address = ReplyServerAddress();
  Relay relay(address);
  std::vector<std::unique_ptr<BareExchange>> bare;
  for (int i = 0; i < callers; ++i) bare.push_back(std::make_unique<BareExchange>(address));
  CallerThreads threads(callers);
  CallerThreads::Call relayCall = [&](int) { relay.Call(); };
  CallerThreads::Call bareCall = [&](int i) { bare[static_cast<std::size_t>(i)]->Call(); };
  Tally relayTally, bareTally;
  try {
    for (auto _ : state) {
      threads.Round(relayCall, relayTally);
      threads.Round(bareCall, bareTally);
    }
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  Report(state, relayTally, bareTally);
}

// N calls started at once from one thread, then all awaited, batch after batch: through the relay
// client, and as N bare handles on one curl multi handle driven by the calling thread.
void CallsInFlight(benchmark::State& state) {
  auto inFlight = static_cast<std::size_t>(state.range(0));
  std::string address = ReplyServerAddress();
  Relay relay(address);
  std::vector<std::unique_ptr<BareExchange>> bare;
  for (std::size_t i = 0; i < inFlight; ++i) bare.push_back(std::make_unique<BareExchange>(address));
  CURLM* multi = curl_multi_init();
  Tally relayTally, bareTally;
  auto round = [&](Tally& tally, auto batch) {
    auto start = Clock::now();
    for (auto now = start; now < start + kRound; now = Clock::now()) {
      batch();
      tally.batchMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - now).count());
      tally.calls += static_cast<double>(inFlight);
    }
    tally.seconds += std::chrono::duration<double>(Clock::now() - start).count();
  };
  auto relayBatch = [&] {
    std::vector<base::Task<base::JsonValue>> tasks;
    tasks.reserve(inFlight);
    for (std::size_t i = 0; i < inFlight; ++i) tasks.push_back(relay.Start());
    for (auto& task : tasks) benchmark::DoNotOptimize(task.Result());
  };
  auto bareBatch = [&] {
    for (auto& exchange : bare) curl_multi_add_handle(multi, exchange->Handle());
    int running = 1;
    while (running > 0) {
      curl_multi_perform(multi, &running);
      if (running > 0) curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued))
      if (message->msg == CURLMSG_DONE && message->data.result != CURLE_OK)
        throw std::runtime_error("A bare exchange failed.");
    for (auto& exchange : bare) curl_multi_remove_handle(multi, exchange->Handle());
  };
  try {
    for (auto _ : state) {
      round(relayTally, relayBatch);
      round(bareTally, bareBatch);
    }
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
  }
  curl_multi_cleanup(multi);
  if (!state.error_occurred()) Report(state, relayTally, bareTally);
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
    // Read as a caller that only reads does: the non-const Items() would first copy the whole page.
    const auto& items = std::as_const(*reply->Value).Items();
    rows.reserve(items.size());
    for (const auto& item : items)
      rows.push_back(Row{std::string(item.Find("id")->GetString()),
                         std::string(item.Find("title")->GetString()), item.Find("count")->GetInt64(),
                         item.Find("done")->GetBoolean()});
    benchmark::DoNotOptimize(rows);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * json.size()));
}

}  // namespace

BENCHMARK(RelayCall)->Unit(benchmark::kMicrosecond)->Iterations(10000)->UseRealTime();
BENCHMARK(BareCurlExchange)->Unit(benchmark::kMicrosecond)->Iterations(10000)->UseRealTime();
BENCHMARK(AddedPerCall)->Unit(benchmark::kMicrosecond)->Iterations(10000);
BENCHMARK(ConcurrentCallers)
    ->ArgName("callers")
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(CallsInFlight)
    ->ArgName("in_flight")
    ->ArgsProduct({{1, 16, 32, 64, 100, 256}})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(DecodeReply)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
