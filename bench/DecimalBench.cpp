// Money arithmetic and its texts: 10,000 amounts of two decimals (a few up to 28 digits) summed,
// multiplied by a rate, read from and written to JSON numbers and formatted "N2". Each benchmark
// reports items per second; one item is one amount, so 1e9 / items_per_second is the ns per operation.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "base/Decimal.h"
#include "base/JsonReader.h"
#include "base/JsonValue.h"
#include "base/NumberFormat.h"
#include "base/wire/Context.h"
#include "base/wire/Kinds.h"

namespace {

using base::Decimal;

constexpr int kCount = 10'000;

const std::vector<Decimal>& Amounts() {
  static const std::vector<Decimal> amounts = [] {
    std::vector<Decimal> list;
    list.reserve(kCount);
    for (int i = 0; i < kCount; ++i) {
      // Mostly prices in cents; every hundredth a long rate with many decimals.
      const std::string text = i % 100 == 0
                                   ? std::to_string(i) + ".1234567890123456789012"
                                   : std::to_string(i * 37 % 100'000) + "." + std::to_string(10 + i % 90);
      list.push_back(Decimal::Parse(text));
    }
    return list;
  }();
  return amounts;
}

const base::wire::Context& Json() {
  static base::wire::Context context("DecimalBench", {});
  return context;
}

void BM_Sum(benchmark::State& state) {
  const auto& amounts = Amounts();
  for (auto _ : state) {
    Decimal sum;
    for (const Decimal& amount : amounts) sum += amount;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kCount);
}
BENCHMARK(BM_Sum);

void BM_Product(benchmark::State& state) {
  const auto& amounts = Amounts();
  const Decimal rate = Decimal::Parse("1.0825");
  for (auto _ : state)
    for (const Decimal& amount : amounts) benchmark::DoNotOptimize(amount * rate);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kCount);
}
BENCHMARK(BM_Product);

void BM_JsonRead(benchmark::State& state) {
  std::string text = "[";
  for (const Decimal& amount : Amounts()) text += amount.ToString() + ",";
  text.back() = ']';
  const base::JsonValue document = base::JsonReader::Parse(text);
  const base::wire::Kind& kind = base::wire::KindOf<Decimal>();
  for (auto _ : state)
    for (const base::JsonValue& item : document.Items()) {
      Decimal amount;
      Json().ReadInto(item, kind, &amount);
      benchmark::DoNotOptimize(amount);
    }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kCount);
}
BENCHMARK(BM_JsonRead);

void BM_JsonWrite(benchmark::State& state) {
  const auto& amounts = Amounts();
  std::string out;
  for (auto _ : state) {
    out.clear();
    base::JsonWriter writer(out);
    base::wire::WriteState write{writer, Json().Options()};
    writer.WriteStartArray();
    for (const Decimal& amount : amounts) base::wire::ValueKind<Decimal>::Write(write, amount);
    writer.WriteEndArray();
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kCount);
}
BENCHMARK(BM_JsonWrite);

void BM_FormatN2(benchmark::State& state) {
  const auto& amounts = Amounts();
  for (auto _ : state)
    for (const Decimal& amount : amounts) benchmark::DoNotOptimize(base::Format(amount, "N2"));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kCount);
}
BENCHMARK(BM_FormatN2);

}  // namespace

BENCHMARK_MAIN();
