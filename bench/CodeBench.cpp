// Syntax colouring and the JSON viewer over a megabyte of text: tokenizing C# and JSON, setting a
// JSON view's text, and a scrolled frame of that view (update, layout, drawing). Run with
// --benchmark_repetitions to read the median.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "tirsane/editor/JsonView.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/text/code/CodeLexers.h"

namespace {

using namespace tirsane;

constexpr std::size_t kMegabyte = 1 << 20;

std::string CSharpText() {
  const std::string block =
      "public sealed record Leg(int Id, string From, string To) // a haul leg\n"
      "{\n"
      "    /* distance in km */ public double Km { get; init; } = 12.5;\n"
      "    public override string ToString() => $\"{From} to {To} ({Km:F1} km)\";\n"
      "    static bool IsLate(Leg leg, char c = '\\n') => leg is Leg l && l.Km > 1e3;\n"
      "}\n";
  std::string text;
  while (text.size() < kMegabyte) text += block;
  return text;
}

std::string JsonText() {
  std::string text = "{\n  \"legs\": [\n";
  for (int i = 0; text.size() < kMegabyte; ++i) {
    text += "    { \"id\": " + std::to_string(i) +
            ", \"from\": \"Rotterdam\", \"to\": \"Venlo\", \"km\": 182.5, \"open\": true, \"note\": null,\n"
            "      \"stops\": [\"Nijmegen\", \"Arnhem\"] },\n";
  }
  text += "    {}\n  ]\n}\n";
  return text;
}

void BM_Tokenize(benchmark::State& state) {
  const bool json = state.range(0) == 1;
  const std::string text = json ? JsonText() : CSharpText();
  for (auto _ : state) benchmark::DoNotOptimize(CodeLexers::Tokenize(json ? "json" : "csharp", text));
  state.SetLabel(json ? "1 MB of JSON" : "1 MB of C#");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Tokenize)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_JsonViewSetText(benchmark::State& state) {
  const std::string text = JsonText();
  for (auto _ : state) {
    JsonView view;
    view.SetText(text);
    benchmark::DoNotOptimize(view.FoldRegions().size());
  }
}
BENCHMARK(BM_JsonViewSetText)->Unit(benchmark::kMillisecond);

// A 900×700 view scrolled 37 px each frame, folding on.
void BM_JsonViewScrollFrame(benchmark::State& state) {
  auto target = gfx::Surface::Create(900, 700);
  UiScene scene;
  auto view = std::make_shared<JsonView>();
  view->SetBounds(gfx::Rect::FromXYWH(0, 0, 900, 700));
  view->SetShowFolding(true);
  view->SetText(JsonText());
  scene.SetRoot(view);
  scene.Render(target->Canvas(), 0.016f);
  scene.Render(target->Canvas(), 0.016f);
  float offset = 0;
  for (auto _ : state) {
    offset += 37;
    if (offset > view->Scroller()->MaxOffset()) offset = 0;
    view->Scroller()->SetScrollOffset(offset);
    scene.Render(target->Canvas(), 0.016f);
  }
}
BENCHMARK(BM_JsonViewScrollFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
