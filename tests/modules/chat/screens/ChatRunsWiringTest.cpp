#include "modules/chat/screens/ChatRunsWiring.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <thread>

#include "ChatModuleFixture.h"
#include "WatchedCache.h"
#include "application/PendingWork.h"
#include "base/Exceptions.h"
#include "modules/chat/contracts/AgentRunData.h"
#include "modules/chat/contracts/ChatAgentData.h"
#include "modules/chat/contracts/IChatStore.h"
#include "modules/chat/contracts/StoredRecords.h"
#include "modules/chat/screens/ChatAppOptions.h"
#include "modules/chat/screens/ChatAppShell.h"
#include "modules/chat/screens/ChatCompositionState.h"
#include "modules/chat/screens/ChatRunsPage.h"
#include "modules/chat/screens/ChatScheduleEditor.h"
#include "modules/chat/screens/ChatWorkbench.h"
#include "modules/chat/services/RunnerRegistry.h"
#include "modules/chat/services/ScheduleService.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/editor/TextArea.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/layout/PageHost.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/shell/NavigationView.h"

namespace modules::chat {
namespace {

using module_test::ChatFolder;
using module_test::ChatHost;
using module_test::Utc;

// A chat run in no project, a skipped window of a deleted schedule and a finished run of a deleted
// workflow, all of one agent.
std::vector<AgentRunData> StoredRuns() {
  AgentRunData chat = AgentRunData::Start("r1", "a1", "Plans the day", Utc(6), AgentRunTrigger::Manual);
  chat.SessionId = "s1";
  chat.RunnerId = "ci";
  chat.ToolUses = 3;
  chat.Tokens = 1800;
  AgentRunData skipped = AgentRunData::Start("r2", "a1", "Nightly audit", Utc(5, 2), AgentRunTrigger::Manual)
                             .End(AgentRunStatus::Failed, "Nightly audit", Utc(5, 3),
                                  std::string(ScheduleService::SkipPrefix) + "the runner was down");
  skipped.ScheduleId = "sch-gone";
  AgentRunData workflow = AgentRunData::Start("r3", "a1", "Invoice run", Utc(5, 4), AgentRunTrigger::Manual)
                              .End(AgentRunStatus::Done, "Invoice run", Utc(5, 5), std::nullopt);
  workflow.WorkflowId = "wf-gone";
  return {chat, skipped, workflow};
}

// The chat module over a folder holding one agent, a second runner and the runs, its runs page shown.
struct RunsModuleHost {
  // Watched: the module reads through a WatchedCache over its own cache folder.
  explicit RunsModuleHost(bool watched = false) : host(folder.Path(), Utc(6)) {
    if (watched) {
      cache = std::make_shared<WatchedCache>(
          std::filesystem::path(ChatAppOptions::ChatDirFor(folder.Path().string())) / "cache");
      host.services.AddSingleton<IChatStore>(std::shared_ptr<IChatStore>(cache));
    }
    auto store = host.Provider().GetRequiredService<IChatStore>();
    store->SaveAgentAsync(ChatAgentData::Create("a1", "Dispatcher", Utc(1)), {}).Wait();
    RunnerData ci{"ci", "Build box", "http://127.0.0.1:9"};
    ci.UpdatedUtc = Utc(1);
    store->SaveRunnerAsync(ci, {}).Wait();
    for (const AgentRunData& run : StoredRuns()) store->SaveRunAsync(run, {}).Wait();
    state = host.Build();
    host.app.Work->WhenIdleAsync().Wait();
    state->Shell->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 1280, 820));
    state->Rail->SetSelectedIndex(state->RailIndex("Runs"));
    Settle();
  }
  void Frame() { host.app.Scene->Render(surface->Canvas(), 0.016f); }
  // Lets the tracked work finish and what it posted run on a frame, until nothing is pending: a read
  // that ends during a frame lands on the next one, and what lands may start another read.
  void Settle() {
    for (int round = 0; round < 20; ++round) {
      host.app.Work->WhenIdleAsync().Wait();
      Frame();
      if (host.app.Work->PendingCount() != 0) continue;
      Frame();
      if (host.app.Work->PendingCount() == 0) return;
    }
  }
  ChatRunsPage& Page() {
    return *std::dynamic_pointer_cast<ChatRunsPage>(state->Shell->RunsHost()->Content());
  }
  const ChatRunRow& Row(const std::string& id) {
    for (const ChatRunRow& row : Page().Runs())
      if (row.Id == id) return row;
    throw std::runtime_error("no run " + id);
  }
  const std::vector<tirsane::UiScene::DialogEntry>& Dialogs() { return host.app.Scene->Dialogs(); }
  std::shared_ptr<tirsane::Dialog> DialogAt(std::size_t index) {
    return std::dynamic_pointer_cast<tirsane::Dialog>(Dialogs().at(index).Element);
  }

  ChatFolder folder;
  ChatHost host;
  std::shared_ptr<WatchedCache> cache;
  std::shared_ptr<ChatCompositionState> state;
  std::unique_ptr<tirsane::gfx::Surface> surface = tirsane::gfx::Surface::Create(1280, 820);
};

TEST(ChatRunsWiring, TheRailShowsTheStoredRunsWithTheirOrigins) {
  RunsModuleHost h;
  EXPECT_EQ(h.state->Shell->CurrentPage(), h.state->Shell->RunsHost());
  ASSERT_EQ(h.Page().Runs().size(), 3u);
  EXPECT_EQ(h.Page().CountText(), "3 runs");
  struct Case {
    std::string Id;
    std::string AgentName;
    std::string Origin;
    ChatRunOutcome Outcome;
    bool Retryable;
  };
  const std::vector<Case> cases{
      {"r1", "Dispatcher", "Chat · from a chat", ChatRunOutcome::Running, false},
      {"r2", "Dispatcher", "Schedule · no session", ChatRunOutcome::Failed, true},
      {"r3", "(deleted workflow)", "", ChatRunOutcome::Done, false},
  };
  for (const Case& c : cases) {
    const ChatRunRow& row = h.Row(c.Id);
    EXPECT_EQ(row.AgentName, c.AgentName) << row.ToString();
    EXPECT_EQ(row.Origin, c.Origin) << row.ToString();
    EXPECT_EQ(row.Outcome, c.Outcome) << row.ToString();
    EXPECT_EQ(row.Retryable, c.Retryable) << row.ToString();
  }
  EXPECT_EQ(h.Row("r1").Runner, "Build box");
  // One chip per stored runner, in store order.
  std::vector<std::string> runners;
  for (const ChatRunnerHealthRow& runner : h.Page().Runners()) runners.push_back(runner.DisplayName);
  EXPECT_EQ(runners.size(), 2u);
  EXPECT_NE(std::find(runners.begin(), runners.end(), "Build box"), runners.end());
  h.surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/chat-runs-wired.png");
}

// Every run and what its rows name are read on the pool while the frame draws on, and the rows land on
// the frame. A read that fails keeps the rows shown and says why in the count line.
TEST(ChatRunsWiring, TheRunsAreReadOffTheFrame) {
  RunsModuleHost h(true);
  ASSERT_EQ(h.Page().Runs().size(), 3u);
  h.cache->SaveRunAsync(AgentRunData::Start("r4", "a1", "Later", Utc(6), AgentRunTrigger::Manual), {}).Wait();
  h.cache->TakeReaders();
  h.cache->Hold();
  ChatRunsWiring::RefreshRunsPage(h.state);
  for (int i = 0; i < 5; ++i) h.Frame();
  EXPECT_EQ(h.Page().Runs().size(), 3u);
  h.cache->Release();
  h.Settle();
  EXPECT_EQ(h.Page().Runs().size(), 4u);
  EXPECT_EQ(h.Page().CountText(), "4 runs");
  const auto readers = h.cache->TakeReaders();
  EXPECT_FALSE(readers.empty());
  for (const std::thread::id reader : readers) EXPECT_NE(reader, std::this_thread::get_id());

  h.cache->FailWith("the disk went away");
  ChatRunsWiring::RefreshRunsPage(h.state);
  h.Settle();
  h.cache->FailWith(std::nullopt);
  EXPECT_EQ(h.Page().CountText(), "The runs could not be read: the disk went away");
  EXPECT_EQ(h.Page().Runs().size(), 4u);
  EXPECT_THROW(std::rethrow_exception(h.host.app.Work->MostRecentFault()), base::IOException);
}

TEST(ChatRunsWiring, ARunnerNeverProbedIsUnknownAndNotUp) {
  RunnerData ci{"ci", "Build box", "http://127.0.0.1:9"};
  const RunnerRegistry registry(nullptr, nullptr, nullptr);
  const auto rows = ChatRunsWiring::HealthRows(base::wire::MakeList(std::vector<RunnerData>{ci}), registry);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0], (ChatRunnerHealthRow{"Build box", "unknown", false}));
}

// Older profiles stored the local runner as "This Mac": it is drawn as "This machine" and its sentence
// on the empty Active card reads as one.
TEST(ChatRunsWiring, AnOldProfilesLocalRunnerReadsThisMachine) {
  const RunnerRegistry registry(nullptr, nullptr, nullptr);
  const auto rows = ChatRunsWiring::HealthRows(
      base::wire::MakeList(std::vector<RunnerData>{{"local", "This Mac", std::nullopt}}), registry);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].DisplayName, "This machine");
  auto down = rows;
  down[0].State = "down";
  EXPECT_EQ(ChatRunsPage::EmptyTexts(down).second,
            "Agents assigned to this machine will start when it comes back.");
}

TEST(ChatRunsWiring, StopRefreshesOnlyWhatTheServiceStopped) {
  RunsModuleHost h;
  h.Page().StopRequested.Invoke("r1");
  h.Settle();
  EXPECT_EQ(h.Row("r1").Outcome, ChatRunOutcome::Stopped);
  EXPECT_FALSE(h.Row("r1").Finished.empty());

  // A run that already ended is not stopped again, and the page keeps what it showed.
  auto store = h.state->Store;
  store->SaveRunAsync(AgentRunData::Start("r4", "a1", "Later", Utc(6), AgentRunTrigger::Manual), {}).Wait();
  h.Page().StopRequested.Invoke("r3");
  h.Settle();
  EXPECT_EQ(h.Page().Runs().size(), 3u);
}

TEST(ChatRunsWiring, RetryShowsTheRefusalAndRefreshes) {
  RunsModuleHost h;
  h.Page().RetryRequested.Invoke("r2");
  h.Settle();
  ASSERT_EQ(h.Dialogs().size(), 1u);
  EXPECT_EQ(h.DialogAt(0)->Title(), "Retry");
  EXPECT_EQ(h.Row("r2").Retryable, true);
}

TEST(ChatRunsWiring, TheOriginChipOpensTheRunsChat) {
  RunsModuleHost h;
  h.Page().OpenSessionRequested.Invoke("r3");
  EXPECT_EQ(h.state->Shell->CurrentPage(), h.state->Shell->RunsHost());
  h.Page().OpenSessionRequested.Invoke("r1");
  EXPECT_EQ(h.state->Shell->CurrentPage(), h.state->Workbench);
  EXPECT_EQ(h.state->Rail->SelectedIndex(), h.state->RailIndex("Chats"));
}

TEST(ChatRunsWiring, ScheduleARunOpensTheEditorAndRefreshesOnSave) {
  RunsModuleHost h;
  h.Page().SetFilter("Agent", "Nobody");
  h.Page().ScheduleRequested.Invoke();
  h.Settle();
  ASSERT_EQ(h.Dialogs().size(), 1u);
  auto dialog = h.DialogAt(0);
  EXPECT_EQ(dialog->Title(), "Schedule a run");
  auto editor = std::dynamic_pointer_cast<ChatScheduleEditor>(dialog->Content());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->SelectedAgentId(), "a1");
  editor->NameBox()->SetText("Morning plan");
  editor->PromptBox()->SetText("Plan the day's moves.");

  h.state->Store->SaveRunAsync(AgentRunData::Start("r4", "a1", "Later", Utc(6), AgentRunTrigger::Manual), {})
      .Wait();
  for (const auto& button : dialog->Buttons())
    if (button->Text() == "Save") button->Clicked.Invoke();
  h.Settle();
  EXPECT_TRUE(h.Dialogs().empty());
  EXPECT_EQ(h.Page().Runs().size(), 4u);
  // The filter survives the refresh; the home route's "all runs" clears it.
  EXPECT_EQ(h.Page().CountText(), "0 of 4 runs");
  h.state->Rail->SetSelectedIndex(h.state->RailIndex("Home"));
  ChatRunsWiring::ShowRuns(h.state);
  h.Settle();
  EXPECT_EQ(h.Page().CountText(), "4 runs");
  EXPECT_EQ(h.state->Shell->CurrentPage(), h.state->Shell->RunsHost());
  EXPECT_EQ(h.state->Rail->SelectedIndex(), h.state->RailIndex("Runs"));
}

}  // namespace
}  // namespace modules::chat
