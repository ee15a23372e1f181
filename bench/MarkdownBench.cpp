// The Markdown parser and view: a megabyte mixing every block kind and a megabyte reply as a model writes
// one (prose, lists, code), each parsed by ours and by md4c, the peer to beat (its callbacks only
// count, where ours builds the records), hostile inputs that would be
// quadratic with naive searching, and one streamed delta on a long answer (set the text, lay out and
// draw at 640 pixels). Then a reply of 10 KB, 100 KB and 1 MB of mixed blocks shown in a scroll view
// as the chat shows it: a streamed delta at its end (append, set, frame), and setting the whole reply
// on a new view with its first frame. Run with --benchmark_repetitions to read the median.
#include <benchmark/benchmark.h>

#include <md4c.h>

#include <memory>
#include <string>

#include "tirsane/gfx/Surface.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/markdown/MarkdownParser.h"
#include "tirsane/markdown/MarkdownView.h"
#include "tirsane/scene/UiScene.h"

namespace {

using namespace tirsane;

const std::string kBlock =
    "## Leg 12 to the *yard*\n"
    "The truck **left Venlo** at 14:30 with `QXRU 123456-7`; see [the plan](https://example.org/p) and "
    "https://example.org/legs. ~~Delayed~~ on time.\n"
    "\n"
    "- first stop\n"
    "  - nested *stop*\n"
    "- second stop\n"
    "\n"
    "3. book\n"
    "4. confirm\n"
    "\n"
    "> quoted note\n"
    "> with more\n"
    "\n"
    "```python\n"
    "def eta(leg):\n"
    "    return leg.due - 2\n"
    "```\n"
    "\n"
    "| Container | Terminal | Weight |\n"
    "|:--|:-:|--:|\n"
    "| QXRU 1 | Rotterdam | 28450 |\n"
    "| QXRU 2 | **Venlo** | 12040 |\n"
    "\n"
    "---\n"
    "\n";

std::string Repeat(const std::string& piece, std::size_t bytes) {
  std::string text;
  while (text.size() < bytes) text += piece;
  return text;
}

const std::string kReply =
    "The container **QXRU 123456-7** left the yard at 14:30 and reached *Venlo* before the gate closed; "
    "the driver booked the slot through `BookSlot`, which checks the terminal's window first. See "
    "[the booking rules](https://example.org/rules) for the cut-off times.\n"
    "\n"
    "What happens next:\n"
    "\n"
    "1. The terminal confirms the slot and sends the pickup number.\n"
    "2. The planner attaches it to the leg, so the next driver sees it.\n"
    "3. Customs releases the box once the documents match.\n"
    "\n"
    "```csharp\n"
    "var slot = await terminal.BookSlotAsync(leg.Container, leg.Window);\n"
    "leg.Pickup = slot.Number;\n"
    "```\n"
    "\n"
    "If the window is missed, the leg goes back to the planner with the reason ~~late~~ *missed window*, "
    "and the next free slot is offered on the board.\n"
    "\n";

// 0: every block kind; 1: a model's reply.
const std::string& Document(int which) {
  static const std::string blocks = Repeat(kBlock, 1 << 20);
  static const std::string reply = Repeat(kReply, 1 << 20);
  return which == 0 ? blocks : reply;
}

void BM_MarkdownParse(benchmark::State& state) {
  const std::string& text = Document(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(markdown::MarkdownParser::Parse(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_MarkdownParse)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int Count(MD_BLOCKTYPE, void*, void* counter) {
  ++*static_cast<long*>(counter);
  return 0;
}
int CountSpan(MD_SPANTYPE, void*, void* counter) {
  ++*static_cast<long*>(counter);
  return 0;
}
int CountText(MD_TEXTTYPE, const MD_CHAR*, MD_SIZE size, void* counter) {
  *static_cast<long*>(counter) += static_cast<long>(size);
  return 0;
}

void BM_Md4cParse(benchmark::State& state) {
  const std::string& text = Document(static_cast<int>(state.range(0)));
  MD_PARSER parser{};
  parser.flags = MD_FLAG_TABLES | MD_FLAG_STRIKETHROUGH | MD_FLAG_PERMISSIVEURLAUTOLINKS;
  parser.enter_block = Count;
  parser.leave_block = Count;
  parser.enter_span = CountSpan;
  parser.leave_span = CountSpan;
  parser.text = CountText;
  long counter = 0;
  for (auto _ : state) md_parse(text.data(), static_cast<MD_SIZE>(text.size()), &parser, &counter);
  benchmark::DoNotOptimize(counter);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Md4cParse)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

std::string Hostile(int which) {
  switch (which) {
    case 0:
      return Repeat("*a ", 30000 * 3);
    case 1:
      return std::string(50000, '[');
    case 2:
      return std::string(50000, '>');
    case 3: {
      std::string text;
      for (int i = 0; i < 10000; ++i) text += "*_";
      text += "x";
      for (int i = 0; i < 10000; ++i) text += "_*";
      return text;
    }
    default:
      return std::string(20000, '`');
  }
}

void BM_MarkdownHostile(benchmark::State& state) {
  const std::string text = Hostile(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(markdown::MarkdownParser::Parse(text));
}
// 0: "*a " ×30,000; 1: "[" ×50,000; 2: one line of ">" ×50,000; 3: "*_" ×10,000 nested; 4: "`" ×20,000.
BENCHMARK(BM_MarkdownHostile)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_MarkdownStreamDelta(benchmark::State& state) {
  const std::string answer = Repeat(kBlock, 20 * 1024) + "The answer goes on and on ";
  auto target = gfx::Surface::Create(640, 800);
  UiScene scene;
  auto view = std::make_shared<MarkdownView>();
  view->SetBounds(gfx::Rect::FromXYWH(0, 0, 640, 800));
  scene.SetRoot(view);
  std::string text = answer;
  view->SetMarkdown(text);
  scene.Render(target->Canvas(), 0.016f);
  for (auto _ : state) {
    text += "and more";
    view->SetMarkdown(text);
    scene.Render(target->Canvas(), 0.016f);
  }
}
BENCHMARK(BM_MarkdownStreamDelta)->Unit(benchmark::kMillisecond);

// A reply of about `bytes` in a 640 × 800 scroll view, scrolled to its end as a streaming chat is.
struct Reply {
  explicit Reply(std::size_t bytes) : text(Repeat(kBlock, bytes) + "The answer goes on and on ") {
    scroll->SetContent(view);
    scroll->SetBounds(gfx::Rect::FromXYWH(0, 0, 640, 800));
    scene.SetRoot(scroll);
  }
  void Frame() {
    scroll->SetScrollOffset(1e12);
    scene.Render(target->Canvas(), 0.016f);
  }
  std::string text;
  std::shared_ptr<gfx::Surface> target = gfx::Surface::Create(640, 800);
  UiScene scene;
  std::shared_ptr<ScrollView> scroll = std::make_shared<ScrollView>();
  std::shared_ptr<MarkdownView> view = std::make_shared<MarkdownView>();
};

void BM_MarkdownReplyDelta(benchmark::State& state) {
  Reply reply(static_cast<std::size_t>(state.range(0)));
  reply.view->SetMarkdown(reply.text);
  for (int i = 0; i < 3; ++i) reply.Frame();
  for (auto _ : state) {
    reply.text += "and more ";
    reply.view->SetMarkdown(reply.text);
    reply.Frame();
  }
}
BENCHMARK(BM_MarkdownReplyDelta)->Arg(10 << 10)->Arg(100 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

void BM_MarkdownReplySet(benchmark::State& state) {
  const std::string text = Repeat(kBlock, static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    auto reply = std::make_unique<Reply>(0);
    reply->scroll->SetScrollOffset(0);
    reply->scene.Render(reply->target->Canvas(), 0.016f);
    state.ResumeTiming();
    reply->view->SetMarkdown(text);
    reply->scene.Render(reply->target->Canvas(), 0.016f);
    state.PauseTiming();
    reply.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MarkdownReplySet)->Arg(10 << 10)->Arg(100 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
