// A 2,000-line text (about 100 KB) in a 900 × 700 editor with word wrap, line numbers and a highlighter
// that colours every word: the cost of one keystroke (the edit and the frame after it) and of a frame
// where nothing changed. Then the chat composer's editor (word wrap, 13 px, 900 × 120): a paste of 2 or
// 20 MB through Ctrl+V and the frame after it, and a letter typed after such a paste with its frame. Run
// with --benchmark_repetitions to read the median.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tirsane/editor/TextArea.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/IClipboard.h"
#include "tirsane/scene/UiScene.h"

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

struct HeldClipboard : IClipboard {
  std::string Held;
  std::optional<std::string> GetText() override { return Held; }
  void SetText(const std::string& text) override { Held = text; }
};

struct Composer {
  std::unique_ptr<gfx::Surface> Target = gfx::Surface::Create(900, 120);
  UiScene Scene;
  std::shared_ptr<TextArea> Area = std::make_shared<TextArea>();
  std::shared_ptr<HeldClipboard> Clipboard = std::make_shared<HeldClipboard>();

  explicit Composer(std::size_t bytes) {
    Area->SetBounds(gfx::Rect::FromXYWH(0, 0, 900, 120));
    Area->SetFontSize(13);
    Area->SetWordWrap(true);
    Scene.SetRoot(Area);
    Scene.SetFocus(Area.get());
    Scene.SetClipboard(Clipboard);
    const std::string text = MakeText();
    while (Clipboard->Held.size() < bytes) Clipboard->Held += text;
    Clipboard->Held.resize(bytes);
    Scene.Render(Target->Canvas(), 0.016f);
  }
  void Paste() {
    Scene.KeyDown({Key::V, KeyModifiers::Control});
    Scene.KeyUp({Key::V, KeyModifiers::Control});
    Scene.Render(Target->Canvas(), 0.016f);
  }
};

void BM_ComposerPaste(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto composer = std::make_unique<Composer>(static_cast<std::size_t>(state.range(0)));
    state.ResumeTiming();
    composer->Paste();
    state.PauseTiming();
    composer.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ComposerPaste)->Arg(2 << 20)->Arg(20 << 20)->Unit(benchmark::kMillisecond);

void BM_ComposerLetterAfterPaste(benchmark::State& state) {
  Composer composer(static_cast<std::size_t>(state.range(0)));
  composer.Paste();
  int typed = 0;
  for (auto _ : state) {
    composer.Area->OnTextInput(static_cast<char16_t>(u'a' + typed++ % 26));
    composer.Scene.Render(composer.Target->Canvas(), 0.016f);
  }
}
BENCHMARK(BM_ComposerLetterAfterPaste)->Arg(2 << 20)->Arg(20 << 20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
