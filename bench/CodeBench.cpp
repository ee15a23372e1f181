// Syntax colouring and the JSON viewer over a megabyte of text: tokenizing C# and JSON, setting a
// JSON view's text, and a scrolled frame of that view (update, layout, drawing). Then a reply holding
// one fenced C# block of 10 KB or 2 MB in a 640 × 800 scroll view: the frame that shows it anew (the
// reply's Markdown set and drawn, as a chat opened again builds its rows), with wrap off and on, and a
// frame scrolled a wheel step. Run with --benchmark_repetitions to read the median.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "tirsane/editor/JsonView.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/markdown/MarkdownView.h"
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

std::string CodeReply(std::size_t bytes) {
  std::string text = CSharpText();
  while (text.size() < bytes) text += text;
  text.resize(bytes);
  text.resize(text.rfind('\n') + 1);
  return "Here is the file:\n\n```csharp\n" + text + "```\n\nThat is all.\n";
}

struct CodeReplyView {
  CodeReplyView() {
    scroll->SetContent(view);
    scroll->SetBounds(gfx::Rect::FromXYWH(0, 0, 640, 800));
    scene.SetRoot(scroll);
  }
  std::shared_ptr<gfx::Surface> target = gfx::Surface::Create(640, 800);
  UiScene scene;
  std::shared_ptr<ScrollView> scroll = std::make_shared<ScrollView>();
  std::shared_ptr<MarkdownView> view = std::make_shared<MarkdownView>();
};

// Arguments: bytes, then wrap (1) or not (0).
void BM_CodeReplyShown(benchmark::State& state) {
  const std::string text = CodeReply(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    auto reply = std::make_unique<CodeReplyView>();
    reply->view->SetCodeWrapDefault(state.range(1) == 1);
    reply->scene.Render(reply->target->Canvas(), 0.016f);
    state.ResumeTiming();
    reply->view->SetMarkdown(text);
    reply->scene.Render(reply->target->Canvas(), 0.016f);
    state.PauseTiming();
    reply.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CodeReplyShown)
    ->Args({10 << 10, 0})
    ->Args({2 << 20, 0})
    ->Args({10 << 10, 1})
    ->Args({2 << 20, 1})
    ->Unit(benchmark::kMillisecond);

void BM_CodeReplyScrollFrame(benchmark::State& state) {
  CodeReplyView reply;
  reply.view->SetCodeWrapDefault(state.range(1) == 1);
  reply.view->SetMarkdown(CodeReply(static_cast<std::size_t>(state.range(0))));
  reply.scene.Render(reply.target->Canvas(), 0.016f);
  float offset = 0;
  for (auto _ : state) {
    offset += 40;
    if (offset > reply.scroll->MaxOffset()) offset = 0;
    reply.scroll->SetScrollOffset(offset);
    reply.scene.Render(reply.target->Canvas(), 0.016f);
  }
}
BENCHMARK(BM_CodeReplyScrollFrame)
    ->Args({10 << 10, 0})
    ->Args({2 << 20, 0})
    ->Args({2 << 20, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
