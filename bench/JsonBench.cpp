// Reading and writing a ~5 MB document of 10,000 records with our JSON layer, against nlohmann::json
// and simdjson, and reading documents of the same shape of about 1 MB and 100 MB. Throughput is in
// megabytes of the source document per second for every case, so the figures compare directly. Before
// the timed cases the program prints the heap each reader keeps per byte of the text while a document
// is alive.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <simdjson.h>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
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

std::string MakeDocument(int records) {
  Sequence random;
  std::string json = "[";
  for (int id = 0; id < records; ++id) {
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

// The bench document (10,000 records, ~5.65 MB), or one of about 1 MB or 100 MB of the same shape.
const std::string& Document(int records = 10'000) {
  static const std::string bench = MakeDocument(10'000);
  static const std::string small = MakeDocument(1'770);
  static const std::string large = MakeDocument(177'000);
  return records == 10'000 ? bench : records == 1'770 ? small : large;
}

void SetThroughput(benchmark::State& state, int records = 10'000) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(Document(records).size()));
  state.counters["document_bytes"] = static_cast<double>(Document(records).size());
}

void ParseOurs(benchmark::State& state) {
  const auto records = static_cast<int>(state.range(0));
  const std::string& text = Document(records);  // made outside the timed loop
  for (auto _ : state) benchmark::DoNotOptimize(base::JsonReader::Parse(text));
  SetThroughput(state, records);
}

void ParseNlohmann(benchmark::State& state) {
  const auto records = static_cast<int>(state.range(0));
  const std::string& text = Document(records);
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
  SetThroughput(state, records);
}

void ParseSimdjson(benchmark::State& state) {
  const auto records = static_cast<int>(state.range(0));
  const simdjson::padded_string padded(Document(records));
  simdjson::dom::parser parser;
  for (auto _ : state) {
    simdjson::dom::element root;
    if (const auto error = parser.parse(padded).get(root))
      state.SkipWithError(simdjson::error_message(error));
    benchmark::DoNotOptimize(root);
  }
  SetThroughput(state, records);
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

// Heap in use, from the allocator's own figures.
std::size_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

// Bytes of heap a document keeps per byte of its text: each reader parses the three documents once,
// keeping every result alive, before any timed case has run (so no memory is reused from earlier
// parses), and the figure is the growth of the heap.
template <class Parse>
void ReportMemory(const char* name, Parse parse) {
  for (const int records : {1'770, 10'000, 177'000}) {
    const std::string& text = Document(records);
    const std::size_t before = HeapInUse();
    auto document = parse(text);
    const std::size_t after = HeapInUse();
    benchmark::DoNotOptimize(document);
    std::printf("memory %-10s %9zu bytes of text: %.2f bytes of heap per byte\n", name, text.size(),
                static_cast<double>(after - before) / static_cast<double>(text.size()));
  }
}

void ReportMemory() {
  ReportMemory("ours", [](const std::string& text) { return base::JsonReader::Parse(text); });
  ReportMemory("nlohmann", [](const std::string& text) { return nlohmann::json::parse(text); });
  ReportMemory("simdjson", [](const std::string& text) {
    auto parser = std::make_unique<simdjson::dom::parser>();
    const simdjson::padded_string padded(text);
    simdjson::dom::element root;
    if (parser->parse(padded).get(root)) std::abort();
    return parser;  // the parser holds the document
  });
  std::fflush(stdout);
}

}  // namespace

// 1,770 records are about 1 MB, 10,000 the bench document, 177,000 about 100 MB.
BENCHMARK(ParseOurs)->Arg(10'000)->Arg(1'770)->Arg(177'000)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseNlohmann)->Arg(10'000)->Arg(1'770)->Arg(177'000)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseSimdjson)->Arg(10'000)->Arg(1'770)->Arg(177'000)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteOursDefault)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteOursRelaxed)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteNlohmann)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteSimdjson)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  ReportMemory();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
