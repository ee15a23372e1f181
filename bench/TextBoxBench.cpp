// A text box holding a long value (a 10,000-character address, a pasted megabyte) in a 640 × 80 scene:
// the cost of focusing it by a click, of one keystroke, of a caret step and of a jump to the other end,
// each with the frame after it. Run with --benchmark_repetitions to read the median.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "tirsane/controls/TextBox.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiScene.h"

namespace {

using namespace tirsane;

std::string MakeAddress(int length) {
  std::string address = "https://platform.example.test/";
  while (static_cast<int>(address.size()) < length) address += "segment-";
  address.resize(static_cast<std::size_t>(length));
  return address;
}

struct Form {
  std::unique_ptr<gfx::Surface> Target = gfx::Surface::Create(640, 80);
  UiScene Scene;
  std::shared_ptr<TextBox> Box = std::make_shared<TextBox>();

  explicit Form(int length) {
    Box->SetBounds(gfx::Rect::FromXYWH(20, 26, 600, 28));
    Box->SetText(MakeAddress(length));
    Scene.SetRoot(Box);
    Frame();
  }
  void Frame() { Scene.Render(Target->Canvas(), 0.016f); }
  // Focused by a click, as a user starts editing it.
  static std::unique_ptr<Form> Focused(const benchmark::State& state) {
    auto form = std::make_unique<Form>(static_cast<int>(state.range(0)));
    form->Click();
    form->Frame();
    return form;
  }
  void Click() {
    const gfx::Point at{320, 40};
    Scene.PointerMove(at);
    Scene.PointerDown({at});
    Scene.PointerUp({at});
  }
};

void BM_TextBoxFocusByClick(benchmark::State& state) {
  Form form(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    form.Scene.SetFocus(nullptr);
    form.Frame();
    state.ResumeTiming();
    form.Click();
    form.Frame();
  }
  if (!form.Box->IsFocused()) state.SkipWithError("the click did not focus the box");
  state.SetLabel("caret at " + std::to_string(form.Box->CaretIndex()));
}
BENCHMARK(BM_TextBoxFocusByClick)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TextBoxKeystroke(benchmark::State& state) {
  auto focused = Form::Focused(state);
  Form& form = *focused;
  int typed = 0;
  for (auto _ : state) {
    form.Box->OnTextInput(static_cast<char16_t>(u'a' + typed++ % 26));
    form.Frame();
  }
}
BENCHMARK(BM_TextBoxKeystroke)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Runs of 2,000 steps each way, so that the drawn part of the text moves along too.
void BM_TextBoxCaretStep(benchmark::State& state) {
  auto focused = Form::Focused(state);
  Form& form = *focused;
  int step = 0;
  for (auto _ : state) {
    form.Box->OnKeyDown({(step++ / 2000) % 2 == 0 ? Key::Right : Key::Left, KeyModifiers::None});
    form.Frame();
  }
  state.SetLabel("drawn from " + std::to_string(form.Box->DrawnRange().first));
}
BENCHMARK(BM_TextBoxCaretStep)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TextBoxCaretJump(benchmark::State& state) {
  auto focused = Form::Focused(state);
  Form& form = *focused;
  bool end = true;
  for (auto _ : state) {
    form.Box->OnKeyDown({end ? Key::End : Key::Home, KeyModifiers::None});
    end = !end;
    form.Frame();
  }
}
BENCHMARK(BM_TextBoxCaretJump)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
