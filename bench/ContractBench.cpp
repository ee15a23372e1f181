// Parsing the design contracts of the largest pages: a main-view contract of 40 columns, ticks with a
// bulk bar, a foot action and a blade of 10 sections, and a record-form contract of 6 tabs holding 150
// fields, a collection with a child dialog and a header status, both with keys for the audit to class.
// A page parses its contract once when it is built. Run with --benchmark_repetitions to read the median.
#include <benchmark/benchmark.h>

#include <string>

#include "markup/contracts/MainViewContract.h"
#include "markup/contracts/RecordFormContract.h"

namespace {

// Assembles the JSON text piece by piece. The raw strings use the delimiter j because values such
// as minmax(120px, 1fr) put a closing parenthesis right before a quote, which would end a raw
// string that had no delimiter.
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
    // The comma goes before each column except the first, since JSON allows none after the last
    // element.
    if (i) json += ",\n";
    const std::string key = "field" + std::to_string(i);
    // The first three columns are flexible and marked keep. The other 37 are 96px wide with a
    // rising from value: 700 for i = 3, up to 4300 for i = 39.
    if (i < 3)
      json +=
          R"j({"key": ")j" + key + R"j(", "label": "Field", "width": "minmax(120px, 1fr)", "keep": true})j";
    else
      json += R"j({"key": ")j" + key + R"j(", "label": "Field", "width": "96px", "from": )j" +
              std::to_string(400 + i * 100) +
              R"j(, "align": "right", "mono": true, "value": {"dot": "tone"}, "tone": "x"})j";
  }
  // Closes the columns array and opens the blade, ending inside its sections array, which the loop
  // below fills.
  json +=
      R"j(], "blade": {"empty": {"titleFrom": "{count} open (agreed in round 4)"}, "title": "Order {number}",
    "actions": [{"label": "Edit", "first": true}, {"label": "Hold", "enabled": false, "rule": "Held."},
                {"label": "Delete", "last": true}], "sections": [)j";
  const char* kinds[] = {"pairs", "rows", "note", "stanzas", "component"};
  // Ten sections over five kinds use each kind twice; section 7, for example, takes kinds[2], a
  // note. Each section carries the same set of keys whatever its kind.
  for (int i = 0; i < 10; ++i) {
    if (i) json += ",\n";
    json += R"j({"label": "Section )j" + std::to_string(i) + R"j(", "kind": ")j" + kinds[i % 5] +
            R"j(", "glyph": "info", "component": "C", "columns": ["A", "B"], "fields": [)j";
    // The keys k0 to k5 start again in every section, so they are unique within a section but not
    // across the blade.
    for (int j = 0; j < 6; ++j)
      json += std::string(j ? ", " : "") + R"j({"label": "L", "key": "k)j" + std::to_string(j) +
              R"j(", "mono": true})j";
    json += "]}";
  }
  // Closes the sections array, adds the incomplete line, then closes the blade and the whole
  // document in that order.
  json += R"j(], "incomplete": {"line": "Missing for dispatch: chassis, seal"}}})j";
  return json;
}

void BM_ParseMainViewContract(benchmark::State& state) {
  // Built once outside the loop, so only the parsing is timed and not the string building.
  const std::string json = Contract();
  for (auto _ : state) {
    auto contract = markup::MainViewContract::Parse(json);
    // Stops the compiler from dropping a result that nothing reads. The contract goes out of scope
    // at the end of each pass, so its destruction is timed too.
    benchmark::DoNotOptimize(contract);
  }
  // Total bytes parsed over all iterations, from which the library reports a rate per second.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * json.size()));
}
BENCHMARK(BM_ParseMainViewContract)->Unit(benchmark::kMillisecond);

// Five fields tabs of three sections of ten fields each, paired in rows, then a collection tab.
std::string RecordForm() {
  std::string json =
      R"j({"entity": "order", "label": "Order", "subline": "{customer}", "storage": {"c": "orders"},
    "headerStatus": {"control": "StatusBadge", "transitions": {"Draft": ["Booked · Book", "Cancelled"],
      "Booked": ["Done"]}, "settable": {"byPerson": ["Booked", "Cancelled"], "byEvents": "Delivery"}},
    "tabs": [)j";
  const char* controls[] = {"TextBox", "DatePicker", "CheckBox", "ReadOnly", "TextBox"};
  for (int tab = 0; tab < 5; ++tab) {
    json += R"j({"label": "Tab )j" + std::to_string(tab) + R"j(", "sections": [)j";
    // The span grows with the section, 1, 2 and 3, so every tab holds one section of each.
    for (int section = 0; section < 3; ++section) {
      // Wrapping the separator in std::string makes the + a string concatenation; two character
      // pointers could not be added.
      json += std::string(section ? ", " : "") + R"j({"label": "Section", "span": )j" +
              std::to_string(section + 1) + R"j(, "visibleWhen": "t0s0f0 is set", "fields": [)j";
      for (int i = 0; i < 10; ++i) {
        // Tab, section and index together make each of the 150 keys unique, as in t2s1f7. The very
        // first, t0s0f0, is the field that the "is set" conditions refer to.
        const std::string key =
            "t" + std::to_string(tab) + "s" + std::to_string(section) + "f" + std::to_string(i);
        // TextBox stands twice in the controls table, so fields 0, 4, 5 and 9 of a section get it.
        // The pair flag is true on odd indexes, five fields of the ten.
        json +=
            std::string(i ? ", " : "") + R"j({"key": ")j" + key + R"j(", "label": "Field", "control": ")j" +
            controls[i % 5] + R"j(", "width": 150, "pair": )j" + (i % 2 ? "true" : "false") +
            R"j(, "visibleWhen": "f0 == 'x'", "enabledWhen": "t0s0f0 is set", "mono": true, "hint": "h"})j";
      }
      json += "]}";
    }
    // The comma can follow every fields tab, the last included, because the collection tab is
    // still to come.
    json += "]}, ";
  }
  json += R"j({"label": "Lines", "kind": "collection", "authoring": "dialog", "columns": [)j";
  // Eight columns, c0 to c7, each with a condition on c0.
  for (int i = 0; i < 8; ++i)
    json += std::string(i ? ", " : "") + R"j({"key": "c)j" + std::to_string(i) +
            R"j(", "label": "C", "width": "minmax(80px, 1fr)", "visibleWhen": "c0 != ''"})j";
  // Adds the row actions, the child dialog and the rule, then closes the tab, the tabs array and
  // the document.
  json += R"j(], "rowActions": [{"act": "add", "label": "Add"}, {"act": "edit"}, {"act": "remove"}],
    "dialog": {"title": "Line", "fields": [{"key": "a", "control": "TextBox", "width": "section"}]},
    "rule": {"when": "any", "rule": "Lines add up."}}]})j";
  return json;
}

void BM_ParseRecordFormContract(benchmark::State& state) {
  // One text serves all iterations, so each pass parses the same bytes and the byte count below
  // holds for every one.
  const std::string json = RecordForm();
  for (auto _ : state) {
    auto contract = markup::RecordFormContract::Parse(json);
    benchmark::DoNotOptimize(contract);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * json.size()));
}
BENCHMARK(BM_ParseRecordFormContract)->Unit(benchmark::kMillisecond);

}  // namespace
