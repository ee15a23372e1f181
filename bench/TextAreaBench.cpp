// A 2,000-line text (about 100 KB) in a 900 × 700 editor with word wrap, line numbers and a highlighter
// that colours every word: the cost of one keystroke (the edit and the frame after it) and of a frame
// where nothing changed. Run with --benchmark_repetitions to read the median.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/editor/TextArea.h"

namespace {

using namespace tirsane;

std::string MakeText() {
  const char* const words[] = {"container", "booking", "yard",  "terminal", "vessel", "gate",  "reefer",
                               "chassis",   "release", "berth", "dispatch", "quote",  "order", "lane"};
  std::string text;
  unsigned seed = 7;
  for (int line = 0; line < 2000; ++line) {
    if (line % 7 == 0) text += "    ";
    const int count = 3 + static_cast<int>(seed % 9);
    for (int w = 0; w < count; ++w) {
      seed = seed * 1103515245u + 12345u;
      text += words[(seed >> 8) % 14];
      text += w + 1 < count ? " " : "";
    }
    // Every fortieth line is long enough to wrap.
    if (line % 40 == 0)
      text += " and a remark long enough to run past the right edge of the editor column twice over";
    text += "\n";
  }
  return text;
}

// One span per run of letters; the text is ASCII, so bytes and UTF-16 units agree.
std::vector<TextSpan> ColourWords(const std::string& text) {
  std::vector<TextSpan> spans;
  int start = -1;
  for (int i = 0; i <= static_cast<int>(text.size()); ++i) {
    const bool letter = i < static_cast<int>(text.size()) && text[static_cast<std::size_t>(i)] >= 'a' &&
                        text[static_cast<std::size_t>(i)] <= 'z';
    if (letter && start < 0) start = i;
    if (!letter && start >= 0) {
      spans.push_back({start, i - start, (start % 3 == 0) ? 0xFF7BA5F5u : 0xFFD9A343u});
      start = -1;
    }
  }
  return spans;
}

struct Editor {
  std::unique_ptr<gfx::Surface> Target = gfx::Surface::Create(900, 700);
  UiScene Scene;
  std::shared_ptr<TextArea> Area = std::make_shared<TextArea>();

  Editor() {
    Area->SetBounds(gfx::Rect::FromXYWH(0, 0, 900, 700));
    Area->SetWordWrap(true);
    Area->SetShowLineNumbers(true);
    Area->SetHighlighter(ColourWords);
    Area->SetText(MakeText());
    Scene.SetRoot(Area);
    Scene.SetFocus(Area.get());
    Area->SetCaretIndex(static_cast<int>(Area->Text().size() / 2));
    Scene.Render(Target->Canvas(), 0.016f);
    Scene.Render(Target->Canvas(), 0.016f);
  }
};

void BM_TextAreaKeystroke(benchmark::State& state) {
  Editor editor;
  int typed = 0;
  for (auto _ : state) {
    editor.Area->OnTextInput(typed % 12 == 11 ? u' ' : static_cast<char16_t>(u'a' + typed % 26));
    editor.Scene.Render(editor.Target->Canvas(), 0.016f);
    ++typed;
  }
  state.SetLabel(std::to_string(editor.Area->Text().size() / 1024) + " KB");
}
BENCHMARK(BM_TextAreaKeystroke)->Unit(benchmark::kMillisecond);

void BM_TextAreaIdleFrame(benchmark::State& state) {
  Editor editor;
  for (auto _ : state) editor.Scene.Render(editor.Target->Canvas(), 0.016f);
}
BENCHMARK(BM_TextAreaIdleFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
