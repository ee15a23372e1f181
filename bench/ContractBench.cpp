// Parsing a main-view contract the size of the largest list pages: 40 columns, ticks with a bulk
// bar, a foot action and a blade of 10 sections, with keys for the audit to class. A page parses
// its contract once when it is built. Run with --benchmark_repetitions to read the median.
#include <benchmark/benchmark.h>

#include <string>

#include "markup/contracts/MainViewContract.h"

namespace {

std::string Contract() {
  std::string json = R"j({"entity": "order", "plural": "Orders", "singular": "order", "canCreate": true,
    "newLabel": "New order", "kinds": ["All", "Import", "Export"], "derived": {"open": "status != 'Closed'"},
    "footLeft": "{count} {order|orders} · {open} open", "shownLine": "{shown} shown", "sort": [1, 2],
    "groupBy": "customer", "designNotes": "x", "filter": {"terminal": {}, "line": {}},
    "headerActions": [{"label": "New order", "glyph": "add", "variant": "Primary"}, {"label": "Export"}],
    "ticks": {"bulk": {"actions": ["Assign driver", "Delete", "Clear", "Hold"]}, "delete": {"enabled": "drafts only"}},
    "footAction": {"label": "Book", "glyph": "calendar", "enabledWhen": "at least one Import line ticked"},
    "columns": [)j";
  for (int i = 0; i < 40; ++i) {
    if (i) json += ",\n";
    const std::string key = "field" + std::to_string(i);
    if (i < 3)
      json +=
          R"j({"key": ")j" + key + R"j(", "label": "Field", "width": "minmax(120px, 1fr)", "keep": true})j";
    else
      json += R"j({"key": ")j" + key + R"j(", "label": "Field", "width": "96px", "from": )j" +
              std::to_string(400 + i * 100) +
              R"j(, "align": "right", "mono": true, "value": {"dot": "tone"}, "tone": "x"})j";
  }
  json +=
      R"j(], "blade": {"empty": {"titleFrom": "{count} open (agreed in round 4)"}, "title": "Order {number}",
    "actions": [{"label": "Edit", "first": true}, {"label": "Hold", "enabled": false, "rule": "Held."},
                {"label": "Delete", "last": true}], "sections": [)j";
  const char* kinds[] = {"pairs", "rows", "note", "stanzas", "component"};
  for (int i = 0; i < 10; ++i) {
    if (i) json += ",\n";
    json += R"j({"label": "Section )j" + std::to_string(i) + R"j(", "kind": ")j" + kinds[i % 5] +
            R"j(", "glyph": "info", "component": "C", "columns": ["A", "B"], "fields": [)j";
    for (int j = 0; j < 6; ++j)
      json += std::string(j ? ", " : "") + R"j({"label": "L", "key": "k)j" + std::to_string(j) +
              R"j(", "mono": true})j";
    json += "]}";
  }
  json += R"j(], "incomplete": {"line": "Missing for dispatch: chassis, seal"}}})j";
  return json;
}

void BM_ParseMainViewContract(benchmark::State& state) {
  const std::string json = Contract();
  for (auto _ : state) {
    auto contract = markup::MainViewContract::Parse(json);
    benchmark::DoNotOptimize(contract);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * json.size()));
}
BENCHMARK(BM_ParseMainViewContract)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
