// Chat's Home and Agents pages, composed as the program composes them, over 100, 10,000 and 100,000
// stored projects, chats and agents for Home, and as many agents beside ten projects and chats (or as
// many projects and chats) for the Agents page (kept in memory: the benchmark times the frame thread, not the
// disk). For each page: what the frame thread spends opening it (the rail's handler, then every frame until
// what was read off the frame has landed: the handler's time, the longest of those frames and their sum),
// then frames with the pointer moving over the page a few pixels at a time and frames of the wheel. Each
// tenfold of what is stored should cost the frame at most twice.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "application/PendingWork.h"
#include "modules/chat/contracts/ChatAgentData.h"
#include "modules/chat/contracts/ChatProjectData.h"
#include "modules/chat/contracts/ChatSessionData.h"
#include "modules/chat/formats/LocalChatCache.h"
#include "modules/chat/screens/ChatAppShell.h"
#include "modules/chat/screens/ChatHomePage.h"
#include "modules/chat/screens/ChatModuleFixture.h"
#include "tirsane/controls/Button.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiScene.h"

namespace {

namespace chat = modules::chat;
using tirsane::gfx::Rect;

// The local cache in every other respect; its projects, chats and agents are these.
class HeldLists final : public chat::LocalChatCache {
 public:
  HeldLists(const std::filesystem::path& root, int agentCount, int count) : LocalChatCache(root) {
    std::vector<chat::ChatProjectData> projects;
    std::vector<chat::ChatSessionHeader> sessions;
    std::vector<chat::ChatAgentData> agents;
    for (int n = 0; n < count; ++n) {
      const std::string i = std::to_string(n);
      projects.push_back(chat::ChatProjectData::Create("p" + i, "Lane " + i, chat::module_test::Utc(1)));
      chat::ChatSessionHeader session;
      session.Id = "s" + i;
      session.Title = "Chat " + i;
      session.UpdatedUtc = chat::module_test::Utc(2);
      sessions.push_back(std::move(session));
    }
    for (int n = 0; n < agentCount; ++n) {
      const std::string i = std::to_string(n);
      chat::ChatAgentData agent =
          chat::ChatAgentData::Create("a" + i, "Agent " + i, chat::module_test::Utc(1));
      agent.Instructions = "Plans the day's container moves.";
      agents.push_back(std::move(agent));
    }
    projects_ = base::wire::MakeList(std::move(projects));
    sessions_ = base::wire::MakeList(std::move(sessions));
    agents_ = base::wire::MakeList(std::move(agents));
  }
  base::Task<List<chat::ChatProjectData>> ListProjectsAsync(Token) override {
    return base::FromResult(projects_);
  }
  base::Task<List<chat::ChatSessionHeader>> ListSessionsAsync(Token) override {
    return base::FromResult(sessions_);
  }
  base::Task<List<chat::ChatAgentData>> ListAgentsAsync(Token) override { return base::FromResult(agents_); }

 private:
  List<chat::ChatProjectData> projects_;
  List<chat::ChatSessionHeader> sessions_;
  List<chat::ChatAgentData> agents_;
};

double Since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void BM_Page(benchmark::State& state, const char* key, bool agentsOnly) {
  const int count = static_cast<int>(state.range(0));
  char name[] = "/tmp/chat-home-bench-XXXXXX";
  const std::filesystem::path folder = ::mkdtemp(name);
  std::vector<double> handlers, longest, sums, hovers, wheels;
  for (auto _ : state) {
    chat::module_test::ChatHost host(folder, chat::module_test::Utc(6));
    host.services.AddSingleton<chat::IChatStore>(std::make_shared<HeldLists>(
        std::filesystem::path(chat::ChatAppOptions::ChatDirFor(folder.string())) / "cache", count,
        agentsOnly ? 10 : count));
    auto s = host.Build();
    s->Shell->SetBounds(Rect::FromXYWH(0, 0, 1280, 820));
    auto target = tirsane::gfx::Surface::Create(1280, 820);
    const auto frame = [&] {
      const auto start = std::chrono::steady_clock::now();
      host.app.Scene->Render(target->Canvas(), 0.016f);
      return Since(start);
    };
    s->Route(s->RailIndex("Chats"));
    host.app.Work->WhenIdleAsync().Wait();
    for (int i = 0; i < 3; ++i) frame();

    auto start = std::chrono::steady_clock::now();
    s->Route(s->RailIndex(key));
    handlers.push_back(Since(start));
    double worst = 0, sum = 0;
    // Until the pages' reads have landed, and one frame more that draws them.
    for (int i = 0; i < 2000 && host.app.Work->PendingCount() > 0; ++i) {
      const double took = frame();
      worst = std::max(worst, took);
      sum += took;
    }
    const double last = frame();
    longest.push_back(std::max(worst, last));
    sums.push_back(sum + last);
    for (int i = 0; i < 60; ++i) {
      host.app.Scene->PointerMove({900, 300 + static_cast<float>((i * 7) % 400)});
      hovers.push_back(frame());
    }
    for (int i = 0; i < 30; ++i) {
      host.app.Scene->PointerScroll({900, 400}, i < 15 ? -1 : 1, 0, tirsane::KeyModifiers::None);
      wheels.push_back(frame());
    }
    host.app.Work->WhenIdleAsync().Wait();
    if (host.app.Release) host.app.Release();
  }
  std::filesystem::remove_all(folder);
  state.counters["open_handler_ms"] = Median(handlers);
  state.counters["open_longest_frame_ms"] = Median(longest);
  state.counters["open_frames_ms"] = Median(sums);
  state.counters["hover_frame_ms"] = Median(hovers);
  state.counters["wheel_frame_ms"] = Median(wheels);
  std::sort(hovers.begin(), hovers.end());
  state.counters["hover_max_ms"] = hovers.back();
}

void BM_Home(benchmark::State& state) {
  BM_Page(state, "Home", false);
}
void BM_AgentsPage(benchmark::State& state) {
  BM_Page(state, "Agents", true);
}
// The Agents page over as many projects as agents: its scope panel ticks a row per project.
void BM_AgentsPageWithProjects(benchmark::State& state) {
  BM_Page(state, "Agents", false);
}
BENCHMARK(BM_Home)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_AgentsPage)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_AgentsPageWithProjects)
    ->Arg(100)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// Home's "No project" and "No agent" menus over as many projects and agents: a click on the button and
// the frame that shows its menu.
void BM_HomeMenus(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  char name[] = "/tmp/chat-home-menus-bench-XXXXXX";
  const std::filesystem::path folder = ::mkdtemp(name);
  std::vector<double> projectMenus, agentMenus;
  for (auto _ : state) {
    chat::module_test::ChatHost host(folder, chat::module_test::Utc(6));
    host.services.AddSingleton<chat::IChatStore>(std::make_shared<HeldLists>(
        std::filesystem::path(chat::ChatAppOptions::ChatDirFor(folder.string())) / "cache", count, count));
    auto s = host.Build();
    s->Shell->SetBounds(Rect::FromXYWH(0, 0, 1280, 820));
    auto target = tirsane::gfx::Surface::Create(1280, 820);
    const auto frame = [&] { host.app.Scene->Render(target->Canvas(), 0.016f); };
    s->Route(s->RailIndex("Home"));
    // Settled: what Home reads off the frame has landed.
    host.app.Work->WhenIdleAsync().Wait();
    for (int i = 0; i < 3; ++i) frame();
    const auto open = [&](const tirsane::UiElement& button) {
      const Rect b = button.Bounds();
      const tirsane::gfx::Point at{b.MidX(), b.MidY()};
      const auto start = std::chrono::steady_clock::now();
      host.app.Scene->PointerMove(at);
      host.app.Scene->PointerDown({at});
      host.app.Scene->PointerUp({at});
      frame();
      const double took = Since(start);
      if (host.app.Scene->Popups().empty()) state.SkipWithError("the menu did not open");
      host.app.Scene->CloseAllPopups();
      frame();
      return took;
    };
    projectMenus.push_back(open(*s->HomePage->ProjectButton()));
    agentMenus.push_back(open(*s->HomePage->AgentButton()));
    host.app.Work->WhenIdleAsync().Wait();
    if (host.app.Release) host.app.Release();
  }
  std::filesystem::remove_all(folder);
  state.counters["no_project_menu_ms"] = Median(projectMenus);
  state.counters["no_agent_menu_ms"] = Median(agentMenus);
}
BENCHMARK(BM_HomeMenus)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
