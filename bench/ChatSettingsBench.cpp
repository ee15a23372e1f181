// Edit as JSON over a settings document of 50 MB (a long system prompt), composed as the program
// composes the chat module: what the frame thread spends on the click (the handler and the frame after
// it), and on the frame that shows the document once it has been written out and checked off the frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "application/PendingWork.h"
#include "modules/chat/contracts/IChatStore.h"
#include "modules/chat/screens/ChatAppShell.h"
#include "modules/chat/screens/ChatModuleFixture.h"
#include "modules/chat/screens/settings/ChatJsonSettings.h"
#include "modules/chat/screens/settings/ChatSettingsPage.h"
#include "tirsane/controls/Button.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/shell/NavigationView.h"

namespace {

namespace chat = modules::chat;

// Keeps fractions of a millisecond, because the duration counts in double rather than in whole
// ticks.
double Since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Sorts its own copy, so the caller's samples keep their order, and returns the element at half
// the size: index 1 of 3 samples, or the upper of the two middle values when the count is even. It
// needs at least one sample, since an empty vector has no element to return.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void BM_EditAsJsonOfALargeDocument(benchmark::State& state) {
  chat::module_test::ChatFolder folder;
  chat::module_test::ChatHost host(folder.Path());
  chat::ChatSettingsData settings;
  std::string prompt;
  // The sentence is 32 bytes long, so 1,638,400 repeats fill the 52,428,800 bytes exactly and the
  // string never outgrows this reservation.
  prompt.reserve(50u << 20);
  while (prompt.size() < (50u << 20)) prompt += "Plan the day's container moves. ";
  settings.SystemPrompt = std::move(prompt);
  // Saved and waited for before Build, so the shell is composed over a store that already holds
  // the long prompt.
  host.Provider().GetRequiredService<chat::IChatStore>()->SaveSettingsAsync(settings, {}).Wait();
  auto s = host.Build();
  s->Shell->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 1280, 820));
  auto target = tirsane::gfx::Surface::Create(1280, 820);
  {
    tirsane::FrameContextScope onFrame(host.app.Scene->Dispatcher());
    s->Rail->SetSelectedIndex(s->RailIndex("Settings"));
    s->SettingsPage->SetSelectedCategory(chat::ChatSettingsCategory::Advanced);
  }
  host.app.Scene->Render(target->Canvas(), 0.016f);
  // Work begun by opening the page ends here and is drawn by the next frame, so the first timed
  // click does not pay for it.
  host.app.Work->WhenIdleAsync().Wait();
  host.app.Scene->Render(target->Canvas(), 0.016f);
  std::vector<double> clicks;
  std::vector<double> landings;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    {
      tirsane::FrameContextScope onFrame(host.app.Scene->Dispatcher());
      s->SettingsPage->Json().EditAsJsonButton()->Clicked.Invoke();
    }
    host.app.Scene->Render(target->Canvas(), 0.016f);
    clicks.push_back(Since(start));
    // Neither sample includes this wait: the click has been recorded already, and start is taken
    // anew after it.
    state.PauseTiming();
    host.app.Work->WhenIdleAsync().Wait();
    state.ResumeTiming();
    start = std::chrono::steady_clock::now();
    host.app.Scene->Render(target->Canvas(), 0.016f);
    landings.push_back(Since(start));
    state.PauseTiming();
    {
      tirsane::FrameContextScope onFrame(host.app.Scene->Dispatcher());
      // Leaves the JSON view, with the benchmark's clock paused, so the next click starts from the
      // same state as the first.
      s->SettingsPage->SetShowingJson(false);
    }
    host.app.Scene->Render(target->Canvas(), 0.016f);
    state.ResumeTiming();
  }
  state.counters["click_ms"] = Median(clicks);
  state.counters["landing_frame_ms"] = Median(landings);
  if (host.app.Release) host.app.Release();
}

}  // namespace

// Three iterations give each vector three samples, which is also what keeps Median from seeing an
// empty one.
BENCHMARK(BM_EditAsJsonOfALargeDocument)->Unit(benchmark::kMillisecond)->Iterations(3);
