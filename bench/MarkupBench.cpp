// The form loader: reading and loading a generated form of 500 elements (nested stacks and grids of
// labels, text boxes and buttons), and the install of the control registries.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "markup/catalog/MarkupCatalog.h"
#include "markup/documents/FormJson.h"
#include "markup/loader/ControlRegistry.h"
#include "markup/loader/FormLoader.h"

namespace {

// Groups of a stack holding a grid of labels, text boxes and buttons, until `count` elements.
std::string GeneratedForm(int count) {
  std::string json =
      R"({"version": 1, "root": {"type": "StackPanel", "name": "root", "properties": {"spacing": 8},
    "children": [)";
  int made = 1;
  for (int group = 0; made < count; ++group) {
    if (group > 0) json += ",";
    json += R"({"type": "Grid", "properties": {"rows": ["auto", "auto", "auto"], "columns": ["120", "*"],
      "rowSpacing": 4, "background": "$token:Surface"}, "children": [)";
    ++made;
    for (int row = 0; row < 3 && made < count; ++row) {
      if (row > 0) json += ",";
      const std::string at = R"(, "gridRow": )" + std::to_string(row);
      json += R"({"type": "Label", "name": "label)" + std::to_string(made) +
              R"(", "properties": {"text": "Field",
        "fontSize": 13)" +
              at + "}}";
      ++made;
      json += R"(, {"type": "StackPanel", "properties": {"orientation": "Horizontal", "gridColumn": 1)" + at +
              R"(}, "children": [{"type": "TextBox", "properties": {"placeholder": "Value", "text": "x"}},
        {"type": "Button", "properties": {"text": "Pick", "variant": "Subtle", "glyph": "search"}}]})";
      made += 3;
    }
    json += "]}";
  }
  json += "]}}";
  return json;
}

void BM_ParseAndLoad500(benchmark::State& state) {
  const std::string json = GeneratedForm(500);
  markup::FormLoader loader;
  for (auto _ : state) {
    markup::FormInstance form = loader.Load(markup::FormJson::Deserialize(json));
    benchmark::DoNotOptimize(form.Content());
  }
}
BENCHMARK(BM_ParseAndLoad500)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_Parse500(benchmark::State& state) {
  const std::string json = GeneratedForm(500);
  for (auto _ : state) benchmark::DoNotOptimize(markup::FormJson::Deserialize(json));
}
BENCHMARK(BM_Parse500)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The registries are built once per process, at install, so the install is timed here.
  const auto start = std::chrono::steady_clock::now();
  markup::MarkupCatalog::Install();
  const bool known = markup::ControlRegistry::Default()->IsRegistered("Label");
  const auto elapsed = std::chrono::steady_clock::now() - start;
  std::printf("install of the control registries: %.1f us (Label %s)\n",
              std::chrono::duration<double, std::micro>(elapsed).count(), known ? "known" : "unknown");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
