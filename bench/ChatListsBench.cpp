// The chat module's long lists (the workflow library, the agents page, the runs history) of 100 to 10,000
// items (the runs to 100,000) in the same 1280 × 820 view: the items handed to the page and the frame that
// follows, then frames with the pointer moving over the rows a few pixels at a time, as it does across a list
// it reads, and frames scrolling a wheel step at a time. Each tenfold of the list should cost at most twice
// the frame: only the rows around the view are built, laid out and drawn.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "modules/chat/screens/ChatAgentsPage.h"
#include "modules/chat/screens/ChatRunsPage.h"
#include "modules/chat/screens/workflows/WorkflowLibraryPanel.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/scene/UiScene.h"

namespace {

namespace chat = modules::chat;
using tirsane::gfx::Rect;

struct ListPage {
  std::shared_ptr<tirsane::UiElement> Page;
  tirsane::ScrollView* Scroll = nullptr;
  // Where the list's rows are drawn, inside the page.
  Rect Rows;
  // Hands the page its items, made before the clock starts.
  std::function<void()> Fill;
};

ListPage Library(int count) {
  auto library = std::make_shared<chat::WorkflowLibraryPanel>();
  std::vector<chat::WorkflowLibraryRow> rows;
  for (int n = 1; n <= count; ++n) {
    chat::WorkflowLibraryRow row;
    row.Id = "w" + std::to_string(n);
    row.Name = "Triage the inbox " + std::to_string(n);
    row.NodeCount = n % 9;
    row.ErrorCount = n % 11 == 0 ? 2 : 0;
    rows.push_back(std::move(row));
  }
  return {library, library->Scroll().get(), Rect::FromXYWH(10, 40, 240, 700),
          [library, rows = std::move(rows)] { library->SetRows(rows); }};
}

ListPage Agents(int count) {
  auto page = std::make_shared<chat::ChatAgentsPage>();
  std::vector<chat::ChatAgentRow> rows;
  for (int n = 1; n <= count; ++n)
    rows.push_back({"a" + std::to_string(n), "Dispatcher " + std::to_string(n),
                    n % 2 ? "Plans the day's container moves." : "", "gpt-4o · 4 of 6 tools", "global",
                    true});
  return {page, page->List().get(), Rect::FromXYWH(40, 80, 800, 700),
          [page, rows = std::move(rows)]() mutable { page->SetRows(std::move(rows)); }};
}

ListPage Runs(int count) {
  auto page = std::make_shared<chat::ChatRunsPage>();
  std::vector<chat::ChatRunRow> runs;
  for (int n = 1; n <= count; ++n) {
    chat::ChatRunRow run{.Id = "r" + std::to_string(n),
                         .AgentName = "Auditor",
                         .Verb = "Audits the invoices",
                         .Outcome = chat::ChatRunOutcome::Done};
    run.Finished = "May 4 02:00";
    runs.push_back(std::move(run));
  }
  return {page, page->ListScroll().get(), Rect::FromXYWH(40, 200, 800, 550),
          [page, runs = std::move(runs), count]() mutable {
            page->SetRuns(std::move(runs));
            page->SetCountLine(std::to_string(count) + " runs");
            page->Rebuild();
          }};
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double Since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_List(benchmark::State& state, const std::function<ListPage(int)>& make) {
  const int count = static_cast<int>(state.range(0));
  std::vector<double> firsts, hovers, wheels;
  for (auto _ : state) {
    auto target = tirsane::gfx::Surface::Create(1280, 820);
    tirsane::UiScene scene;
    ListPage list = make(count);
    scene.SetRoot(list.Page);
    tirsane::UiElement::Place(*list.Page, Rect::FromXYWH(0, 0, 1280, 820));
    scene.Render(target->Canvas(), 0.016f);
    auto start = std::chrono::steady_clock::now();
    list.Fill();
    scene.Render(target->Canvas(), 0.016f);
    firsts.push_back(Since(start));
    for (int i = 0; i < 3; ++i) scene.Render(target->Canvas(), 0.016f);
    // The pointer nudged down the rows and back, a frame for each move.
    for (int i = 0; i < 120; ++i) {
      const float y = list.Rows.Top + static_cast<float>((i * 7) % static_cast<int>(list.Rows.Height()));
      scene.PointerMove({list.Rows.Left + 60, y});
      start = std::chrono::steady_clock::now();
      scene.Render(target->Canvas(), 0.016f);
      hovers.push_back(Since(start));
    }
    for (int i = 0; i < 120; ++i) {
      scene.PointerScroll({list.Rows.Left + 60, list.Rows.MidY()}, -1, 0, tirsane::KeyModifiers::None);
      start = std::chrono::steady_clock::now();
      scene.Render(target->Canvas(), 0.016f);
      wheels.push_back(Since(start));
    }
    state.counters["scroll_extent_px"] = list.Scroll->MaxOffset();
  }
  state.counters["first_frame_ms"] = Median(firsts);
  state.counters["hover_frame_ms"] = Median(hovers);
  state.counters["wheel_frame_ms"] = Median(wheels);
  std::sort(hovers.begin(), hovers.end());
  state.counters["hover_max_ms"] = hovers.back();
}

void BM_WorkflowLibrary(benchmark::State& state) {
  BM_List(state, Library);
}
void BM_AgentsPage(benchmark::State& state) {
  BM_List(state, Agents);
}
void BM_RunsHistory(benchmark::State& state) {
  BM_List(state, Runs);
}
BENCHMARK(BM_WorkflowLibrary)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_AgentsPage)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RunsHistory)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace
