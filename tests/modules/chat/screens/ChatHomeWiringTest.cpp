#include "modules/chat/screens/HomeWiring.h"

#include <gtest/gtest.h>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <thread>

#include "ChatModuleFixture.h"
#include "WatchedCache.h"
#include "application/PendingWork.h"
#include "base/Exceptions.h"
#include "modules/chat/contracts/AgentRunData.h"
#include "modules/chat/contracts/ChatAgentData.h"
#include "modules/chat/contracts/IChatStore.h"
#include "modules/chat/screens/ChatAgentEditor.h"
#include "modules/chat/screens/ChatAppShell.h"
#include "modules/chat/screens/ChatCompositionState.h"
#include "modules/chat/screens/ChatHomePage.h"
#include "modules/chat/screens/RunRowView.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/layout/PageHost.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/shell/NavigationView.h"

namespace modules::chat {
namespace {

using module_test::ChatFolder;
using module_test::ChatHost;
using module_test::Utc;

// The chat module last opened on the 5th and started again on the 6th, with one agent and three runs:
// one still going, one that failed while the user was away and one that ended before the last visit.
struct HomeModuleHost {
  // Watched: the module reads through a WatchedCache over its own cache folder.
  explicit HomeModuleHost(bool watched = false) : host(folder.Path(), Utc(6)) {
    if (watched) {
      cache = std::make_shared<WatchedCache>(
          std::filesystem::path(ChatAppOptions::ChatDirFor(folder.Path().string())) / "cache");
      host.services.AddSingleton<IChatStore>(std::shared_ptr<IChatStore>(cache));
    }
    auto store = host.Provider().GetRequiredService<IChatStore>();
    ChatSettingsData settings;
    settings.LastOpenedAt = Utc(5);
    store->SaveSettingsAsync(settings, {}).Wait();
    store->SaveAgentAsync(ChatAgentData::Create("a1", "Dispatcher", Utc(1)), {}).Wait();
    AgentRunData going = AgentRunData::Start("r1", "a1", "Plans the day", Utc(6), AgentRunTrigger::Manual);
    going.SessionId = "s1";
    AgentRunData failed =
        AgentRunData::Start("r2", "a1", "Nightly audit", Utc(5, 2), AgentRunTrigger::Manual)
            .End(AgentRunStatus::Failed, "Nightly audit", Utc(5, 3), "the runner went away");
    AgentRunData old = AgentRunData::Start("r3", "a1", "Old run", Utc(3), AgentRunTrigger::Manual)
                           .End(AgentRunStatus::Done, "Old run", Utc(4), std::nullopt);
    for (const AgentRunData& run : {going, failed, old}) store->SaveRunAsync(run, {}).Wait();
    state = host.Build();
    host.app.Work->WhenIdleAsync().Wait();
    state->Shell->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 1280, 820));
    state->HomeWire->Refresh();
    Settle();
  }
  void Frame() { host.app.Scene->Render(surface->Canvas(), 0.016f); }
  // Home's reads are tracked: once none is left, the next frame takes what they posted.
  void Settle() {
    host.app.Work->WhenIdleAsync().Wait();
    Frame();
  }
  bool FramesUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }
  ChatHomePage& Page() { return *state->HomePage; }
  std::vector<std::shared_ptr<RunRowView>> AwayViews() {
    std::vector<std::shared_ptr<RunRowView>> views;
    for (const auto& child : Page().AwayList()->Children())
      if (auto view = std::dynamic_pointer_cast<RunRowView>(child)) views.push_back(view);
    return views;
  }

  ChatFolder folder;
  ChatHost host;
  std::shared_ptr<WatchedCache> cache;
  std::shared_ptr<ChatCompositionState> state;
  std::unique_ptr<tirsane::gfx::Surface> surface = tirsane::gfx::Surface::Create(1280, 820);
};

TEST(HomeWiring, TheAwayRunsAreRunRowsAndStopRefreshesThem) {
  HomeModuleHost h;
  ASSERT_EQ(h.Page().AwayRuns.size(), 2u);
  // Newest first, named through the store's agents as the runs page names them.
  EXPECT_EQ(h.Page().AwayRuns[0].Id, "r1");
  EXPECT_EQ(h.Page().AwayRuns[0].Outcome, ChatRunOutcome::Running);
  EXPECT_EQ(h.Page().AwayRuns[0].AgentName, "Dispatcher");
  EXPECT_EQ(h.Page().AwayRuns[0].Origin, "Chat \u00b7 from a chat");
  EXPECT_EQ(h.Page().AwayRuns[1].Id, "r2");
  EXPECT_EQ(h.Page().AwayRuns[1].Outcome, ChatRunOutcome::Failed);
  EXPECT_EQ(h.Page().AwaySummary, "2 runs \u00b7 1 still going");
  EXPECT_TRUE(h.Page().Shows(*h.Page().AwayHeader()));
  auto views = h.AwayViews();
  ASSERT_EQ(views.size(), 2u);
  EXPECT_EQ(views[0]->Row(), h.Page().AwayRuns[0]);
  EXPECT_EQ(views[1]->StopButton(), nullptr);
  h.surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/chat-home-away-runs.png");

  ASSERT_NE(views[0]->StopButton(), nullptr);
  views[0]->StopButton()->Clicked.Invoke();
  ASSERT_TRUE(h.FramesUntil([&] { return h.Page().AwaySummary == "2 runs"; }));
  ASSERT_EQ(h.Page().AwayRuns.size(), 2u);
  EXPECT_EQ(h.Page().AwayRuns[0].Outcome, ChatRunOutcome::Stopped);
  EXPECT_EQ(h.Page().AwaySummary, "2 runs");
  EXPECT_EQ(h.AwayViews()[0]->StopButton(), nullptr);
}

// Home's columns read every chat, project and agent: a refresh only starts the read, on the pool, and the
// columns change when the frame takes its answer.
TEST(HomeWiring, TheColumnsLandOnTheFrame) {
  HomeModuleHost h;
  h.Settle();
  ASSERT_EQ(h.Page().AgentChips.size(), 1u);
  h.Page().AgentChips.clear();
  h.state->HomeWire->RefreshColumns();
  EXPECT_TRUE(h.Page().AgentChips.empty());
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (h.Page().AgentChips.empty() && std::chrono::steady_clock::now() < deadline) {
    h.Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_EQ(h.Page().AgentChips.size(), 1u);
  EXPECT_EQ(h.Page().AgentChips[0].Name, "Dispatcher");
}

// The away runs and the agent's label are read from the store: asking only starts the read, the frame
// draws on meanwhile, and the page changes when the frame takes the answer. A read that fails says so in
// the away line and keeps the rows shown.
TEST(HomeWiring, TheAwayRunsAndTheAgentLabelAreReadOffTheFrame) {
  HomeModuleHost h(true);
  ASSERT_EQ(h.Page().AwayRuns.size(), 2u);
  h.cache->TakeReaders();
  h.cache->Hold();
  h.Page().AwayRuns.clear();
  h.state->HomeWire->RefreshAway();
  h.Page().AgentButton()->SetText("");
  h.Page().AgentChipSelected.Invoke("a1");
  for (int i = 0; i < 5; ++i) h.Frame();
  EXPECT_TRUE(h.Page().AwayRuns.empty());
  EXPECT_EQ(h.Page().AgentButton()->Text(), "");
  h.cache->Release();
  ASSERT_TRUE(h.FramesUntil(
      [&] { return h.Page().AwayRuns.size() == 2u && h.Page().AgentButton()->Text() == "Dispatcher"; }));
  const auto readers = h.cache->TakeReaders();
  EXPECT_FALSE(readers.empty());
  for (const std::thread::id reader : readers) EXPECT_NE(reader, std::this_thread::get_id());

  h.cache->FailWith("the disk went away");
  h.state->HomeWire->RefreshAway();
  ASSERT_TRUE(h.FramesUntil([&] { return h.Page().AwaySummary != "2 runs \u00b7 1 still going"; }));
  EXPECT_EQ(h.Page().AwaySummary, "The runs could not be read: the disk went away");
  EXPECT_EQ(h.Page().AwayRuns.size(), 2u);
  h.cache->FailWith(std::nullopt);
  // Nor is the fault lost: the module's pending work reports it.
  EXPECT_THROW(std::rethrow_exception(h.host.app.Work->MostRecentFault()), base::IOException);
}

TEST(HomeWiring, NoRunSinceTheLastVisitLeavesTheAwaySectionOut) {
  ChatFolder folder;
  ChatHost host(folder.Path(), Utc(6));
  auto state = host.Build();
  state->HomeWire->Refresh();
  EXPECT_TRUE(state->HomePage->AwayRuns.empty());
  EXPECT_FALSE(state->HomePage->Shows(*state->HomePage->AwayHeader()));
  EXPECT_FALSE(state->HomePage->Shows(*state->HomePage->AwayList()));
  host.app.Work->WhenIdleAsync().Wait();
}

TEST(HomeWiring, NewAgentOpensTheAgentEditorForANewAgent) {
  HomeModuleHost h;
  ASSERT_TRUE(h.state->HomeWire->Routes().OpenAgentEditor);
  h.Page().NewAgentRequested.Invoke();
  const auto& dialogs = h.host.app.Scene->Dialogs();
  ASSERT_TRUE(h.FramesUntil([&] { return !dialogs.empty(); }));
  ASSERT_EQ(dialogs.size(), 1u);
  auto dialog = std::dynamic_pointer_cast<tirsane::Dialog>(dialogs[0].Element);
  ASSERT_NE(dialog, nullptr);
  auto editor = std::dynamic_pointer_cast<ChatAgentEditor>(dialog->Content());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(dialog->Title(), "New agent");
  EXPECT_EQ(editor->NameBox()->Text(), "");
}

}  // namespace
}  // namespace modules::chat
