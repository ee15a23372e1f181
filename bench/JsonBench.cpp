// Reading and writing a ~5 MB document of 10,000 records with our JSON layer, against nlohmann::json
// and simdjson. Throughput is in megabytes of the source document per second for every case, so the
// figures compare directly.
#include <benchmark/benchmark.h>

#include <simdjson.h>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "base/JsonReader.h"
#include "base/JsonWriter.h"

namespace {

// A fixed pseudo-random sequence, so every run reads the same document.
class Sequence {
 public:
  std::uint32_t Next() {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<std::uint32_t>(state_ >> 33);
  }
  std::uint32_t Below(std::uint32_t n) { return Next() % n; }

 private:
  std::uint64_t state_ = 0x2545F4914F6CDD1Dull;
};

const char* const kWords[] = {"alpha",  "Bravo", "charlie", "délta", "echo",  "foxtrot", "Größe", "hotel",
                              "日本語", "kilo",  "lima",    "mike",  "ñandú", "oscar",   "papa",  "quebec"};
const char* const kEscapes[] = {"\\\"quoted\\\"",  "line\\nbreak",         "tab\\there", "back\\\\slash",
                                "\\u00e9t\\u00e9", "emoji \\ud83d\\ude00", "a/b"};

std::string Words(Sequence& random, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    if (i != 0) text += ' ';
    if (random.Below(8) == 0)
      text += kEscapes[random.Below(std::size(kEscapes))];
    else
      text += kWords[random.Below(std::size(kWords))];
  }
  return text;
}

std::string MakeDocument() {
  Sequence random;
  std::string json = "[";
  for (int id = 0; id < 10'000; ++id) {
    if (id != 0) json += ',';
    json += "{\"id\":" + std::to_string(id);
    json += ",\"name\":\"" + Words(random, 2) + "\"";
    json += ",\"active\":" + std::string(random.Below(2) ? "true" : "false");
    json += ",\"score\":" + std::to_string(random.Below(100000)) + "." + std::to_string(random.Below(1000));
    json += ",\"ratio\":" + std::to_string(random.Below(9) + 1) + "." + std::to_string(random.Next()) + "e-" +
            std::to_string(random.Below(20));
    json += ",\"balance\":-" + std::to_string(random.Next()) + std::to_string(random.Below(100'000'000));
    json += ",\"manager\":null";
    json += ",\"tags\":[";
    const int tags = static_cast<int>(random.Below(6));
    for (int t = 0; t < tags; ++t) json += (t ? ",\"" : "\"") + Words(random, 1) + "\"";
    json += "],\"address\":{\"street\":\"" + Words(random, 3) +
            "\",\"number\":" + std::to_string(random.Below(500)) + ",\"city\":\"" + Words(random, 1) +
            "\",\"geo\":[" + std::to_string(random.Below(90)) + "." + std::to_string(random.Next()) + "," +
            std::to_string(random.Below(180)) + "." + std::to_string(random.Next()) + "]}";
    json += ",\"history\":[";
    const int events = static_cast<int>(random.Below(4));
    for (int e = 0; e < events; ++e) {
      if (e != 0) json += ',';
      json += "{\"at\":" + std::to_string(1'700'000'000 + random.Below(10'000'000)) + ",\"kind\":\"" +
              Words(random, 1) + "\",\"amount\":" + std::to_string(random.Below(10000)) +
              ".5,\"ok\":" + (random.Below(2) ? "true" : "null") + "}";
    }
    json += "],\"description\":\"" + Words(random, 16 + static_cast<int>(random.Below(16))) + "\"}";
  }
  json += "]";
  return json;
}

const std::string& Document() {
  static const std::string document = MakeDocument();
  return document;
}

void SetThroughput(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(Document().size()));
  state.counters["document_bytes"] = static_cast<double>(Document().size());
}

void ParseOurs(benchmark::State& state) {
  Document();  // made outside the timed loop
  for (auto _ : state) benchmark::DoNotOptimize(base::JsonReader::Parse(Document()));
  SetThroughput(state);
}

void ParseNlohmann(benchmark::State& state) {
  Document();
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(Document()));
  SetThroughput(state);
}

void ParseSimdjson(benchmark::State& state) {
  const simdjson::padded_string padded(Document());
  simdjson::dom::parser parser;
  for (auto _ : state) {
    simdjson::dom::element root;
    if (const auto error = parser.parse(padded).get(root))
      state.SkipWithError(simdjson::error_message(error));
    benchmark::DoNotOptimize(root);
  }
  SetThroughput(state);
}

void WriteOurs(benchmark::State& state, base::JsonEscaping escaping) {
  const base::JsonValue document = base::JsonReader::Parse(Document());
  for (auto _ : state)
    benchmark::DoNotOptimize(base::JsonWriter::Serialize(document, {.Escaping = escaping}));
  SetThroughput(state);
}

void WriteOursDefault(benchmark::State& state) {
  WriteOurs(state, base::JsonEscaping::Default);
}
void WriteOursRelaxed(benchmark::State& state) {
  WriteOurs(state, base::JsonEscaping::Relaxed);
}

void WriteNlohmann(benchmark::State& state) {
  const nlohmann::json document = nlohmann::json::parse(Document());
  for (auto _ : state) benchmark::DoNotOptimize(document.dump());
  SetThroughput(state);
}

void WriteSimdjson(benchmark::State& state) {
  const simdjson::padded_string padded(Document());
  simdjson::dom::parser parser;
  simdjson::dom::element root;
  if (const auto error = parser.parse(padded).get(root)) state.SkipWithError(simdjson::error_message(error));
  for (auto _ : state) benchmark::DoNotOptimize(simdjson::to_string(root));
  SetThroughput(state);
}

}  // namespace

BENCHMARK(ParseOurs)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseNlohmann)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseSimdjson)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteOursDefault)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteOursRelaxed)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteNlohmann)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteSimdjson)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
