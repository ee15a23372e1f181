// The chat module over a skills folder of 100 and 100,000 skills, composed as the program composes it:
// the time from the start of the composition to the end of its first frame, then what the frame thread
// spends on the Settings click (the rail's handler and the frame after it). The skills are scanned off the
// frame, so neither should grow with the folder. The folder is made once per size and kept across
// iterations; each iteration composes afresh over it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "application/PendingWork.h"
#include "modules/chat/screens/ChatAppShell.h"
#include "modules/chat/screens/ChatModuleFixture.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/shell/NavigationView.h"

namespace {

namespace chat = modules::chat;

double Since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// A data folder whose skills folder holds `count` skills, each a folder with a short SKILL.md.
const std::filesystem::path& FolderWith(int count) {
  static std::map<int, std::unique_ptr<chat::module_test::ChatFolder>> folders;
  auto& folder = folders[count];
  if (!folder) {
    folder = std::make_unique<chat::module_test::ChatFolder>();
    const std::filesystem::path skills = folder->Path() / "skills";
    for (int n = 0; n < count; ++n) {
      const std::string name = "skill-" + std::to_string(n);
      std::filesystem::create_directories(skills / name);
      std::ofstream(skills / name / "SKILL.md")
          << "---\nname: " << name << "\ndescription: Checks container bookings, number " << n
          << ".\n---\nRead the booking, then answer.\n";
    }
  }
  return folder->Path();
}

void BM_FirstFrameAndSettingsWithSkills(benchmark::State& state) {
  const std::filesystem::path& folder = FolderWith(static_cast<int>(state.range(0)));
  auto target = tirsane::gfx::Surface::Create(1280, 820);
  std::vector<double> firsts;
  std::vector<double> clicks;
  for (auto _ : state) {
    chat::module_test::ChatHost host(folder);
    const auto start = std::chrono::steady_clock::now();
    auto s = host.Build();
    s->Shell->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 1280, 820));
    host.app.Scene->Render(target->Canvas(), 0.016f);
    firsts.push_back(Since(start));

    const auto click = std::chrono::steady_clock::now();
    {
      tirsane::FrameContextScope onFrame(host.app.Scene->Dispatcher());
      s->Rail->SetSelectedIndex(s->RailIndex("Settings"));
    }
    host.app.Scene->Render(target->Canvas(), 0.016f);
    clicks.push_back(Since(click));

    state.PauseTiming();
    host.app.Work->WhenIdleAsync().Wait();
    host.app.Scene->Render(target->Canvas(), 0.016f);
    if (host.app.Release) host.app.Release();
    state.ResumeTiming();
  }
  state.counters["first_frame_ms"] = Median(firsts);
  state.counters["settings_click_ms"] = Median(clicks);
}

}  // namespace

BENCHMARK(BM_FirstFrameAndSettingsWithSkills)
    ->Arg(100)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
