// The designer's edits of a 100,000-step workflow, composed as the program composes it and drawn at
// 1280 × 820: ten undos pressed one a frame after 30 edits (each a step dragged), timed as the frame
// thread spends them (the presses' frames, and what the frames until the last undo has landed take
// beyond an idle frame: their sum, and the longest frame); and 30 edit pairs (a step dragged, then a step
// deleted), each settled, with what the process holds resident after them (after malloc_trim) beside what it
// held once the workflow was open, and the bytes the undo history reports it keeps.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "application/PendingWork.h"
#include "modules/chat/contracts/IChatStore.h"
#include "modules/chat/contracts/WorkflowData.h"
#include "modules/chat/screens/ChatAppShell.h"
#include "modules/chat/screens/ChatModuleFixture.h"
#include "modules/chat/screens/ChatWorkflowsWiring.h"
#include "modules/chat/screens/workflows/ChatWorkflowsPage.h"
#include "modules/chat/screens/workflows/WorkflowCanvas.h"
#include "modules/chat/services/WorkflowHistory.h"
#include "modules/chat/workflows/WorkflowJson.h"
#include "modules/chat/workflows/WorkflowShapes.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/KeyEvent.h"
#include "tirsane/scene/UiScene.h"

namespace {

namespace chat = modules::chat;
using tirsane::gfx::Rect;

constexpr std::size_t Steps = 100000;

double ResidentMegabytes() {
  ::malloc_trim(0);
  long pages = 0;
  long resident = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1e6;
}

double Since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The chat module on its Workflows page with a stored workflow of 100,000 steps open.
struct Designer {
  Designer() : host(folder.Path(), chat::module_test::Utc(6)) {
    chat::WorkflowData stored;
    stored.Id = "long";
    stored.Name = "Long";
    stored.Document =
        chat::WorkflowJson::Serialize(chat::workflow_shapes::LaidOut(chat::workflow_shapes::Chain(Steps)));
    stored.CreatedUtc = chat::module_test::Utc(1);
    stored.UpdatedUtc = chat::module_test::Utc(1);
    host.Provider().GetRequiredService<chat::IChatStore>()->SaveWorkflowAsync(stored, {}).Wait();
    s = host.Build();
    s->Shell->SetBounds(Rect::FromXYWH(0, 0, 1280, 820));
    s->Route(s->RailIndex("Workflows"));
    s->Work->Track(chat::ChatWorkflowsWiring::OpenWorkflowAsync(s, "long"));
    Settle();
  }
  ~Designer() {
    Settle();
    if (host.app.Release) host.app.Release();
  }
  chat::WorkflowCanvas& Canvas() { return *s->WorkflowsPage->Canvas(); }
  void Frame() { host.app.Scene->Render(target->Canvas(), 0.016f); }
  // Frames until nothing the module started is left; the time each took.
  std::vector<double> Settle() {
    std::vector<double> frames;
    do {
      const auto start = std::chrono::steady_clock::now();
      Frame();
      frames.push_back(Since(start));
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } while (s->Work->PendingCount() > 0);
    return frames;
  }
  // A step dragged by the designer's own hand: moved, then the edit the release raises.
  void Drag(std::size_t n) {
    auto& step = *Canvas().Graph().Nodes[n % Canvas().Graph().Nodes.size()];
    step.X += 40;
    s->WorkflowsPage->Edited.Invoke(
        chat::WorkflowEdit{chat::WorkflowEditKind::MoveNodes, "move " + step.Id, "Move 1 step"});
  }
  void Delete(std::size_t n) {
    const auto& step = Canvas().Graph().Nodes[n % Canvas().Graph().Nodes.size()];
    Canvas().SetSelection(chat::WorkflowSelection{.NodeIds = {step->Id}, .EdgeIds = {}});
    Canvas().OnKeyDown({tirsane::Key::Delete, tirsane::KeyModifiers::None});
  }

  chat::module_test::ChatFolder folder;
  chat::module_test::ChatHost host;
  std::shared_ptr<chat::ChatCompositionState> s;
  std::unique_ptr<tirsane::gfx::Surface> target = tirsane::gfx::Surface::Create(1280, 820);
};

// What the undos add to the frames: the presses' frames whole, and of the frames that follow until the
// last undo has landed, what each takes beyond an idle frame of the same canvas (the median of ten).
void BM_TenUndosAfterThirtyEdits(benchmark::State& state) {
  std::vector<double> sums;
  double longest = 0;
  double idle = 0;
  for (auto _ : state) {
    Designer designer;
    for (std::size_t edit = 0; edit < 30; ++edit) {
      designer.Drag(edit * 7);
      designer.Settle();
    }
    std::vector<double> idles;
    for (int i = 0; i < 10; ++i) {
      const auto start = std::chrono::steady_clock::now();
      designer.Frame();
      idles.push_back(Since(start));
    }
    std::sort(idles.begin(), idles.end());
    idle = idles[idles.size() / 2];
    double sum = 0;
    for (int press = 0; press < 10; ++press) {
      const auto start = std::chrono::steady_clock::now();
      chat::ChatWorkflowsWiring::UndoRedo(designer.s, false);
      designer.Frame();
      const double frame = Since(start);
      sum += frame;
      longest = std::max(longest, frame);
    }
    for (double frame : designer.Settle()) {
      sum += std::max(0.0, frame - idle);
      longest = std::max(longest, frame);
    }
    sums.push_back(sum);
  }
  std::sort(sums.begin(), sums.end());
  state.counters["undos_frame_work_ms"] = sums[sums.size() / 2];
  state.counters["undos_longest_frame_ms"] = longest;
  state.counters["idle_frame_ms"] = idle;
}
BENCHMARK(BM_TenUndosAfterThirtyEdits)->Unit(benchmark::kMillisecond)->Iterations(3);

// Argument: 1 settles each edit before the next (the pool's writes land between them), 0 draws one
// frame between edits, as a quick hand makes them.
void BM_ResidentAfterThirtyEditPairs(benchmark::State& state) {
  const bool settled = state.range(0) != 0;
  double open = 0;
  double after = 0;
  double history = 0;
  for (auto _ : state) {
    Designer designer;
    open = ResidentMegabytes();
    const auto between = [&] {
      if (settled)
        designer.Settle();
      else
        designer.Frame();
    };
    for (std::size_t pair = 0; pair < 30; ++pair) {
      designer.Drag(pair * 13);
      between();
      designer.Delete(pair * 17 + 5);
      between();
    }
    designer.Settle();
    after = ResidentMegabytes();
    history = static_cast<double>(designer.s->WorkflowEdits->Bytes()) / 1e6;
  }
  state.counters["open_MB"] = open;
  state.counters["after_MB"] = after;
  state.counters["more_MB"] = after - open;
  state.counters["history_MB"] = history;
}
BENCHMARK(BM_ResidentAfterThirtyEditPairs)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
