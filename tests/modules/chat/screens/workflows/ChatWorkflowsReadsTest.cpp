#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "ChatWorkflowsWiringFixture.h"
#include "modules/chat/contracts/WorkflowData.h"
#include "modules/chat/formats/LocalChatCache.h"
#include "modules/chat/screens/workflows/WorkflowInspector.h"
#include "modules/chat/screens/workflows/WorkflowLibraryPanel.h"
#include "modules/chat/screens/workflows/WorkflowStepCounts.h"
#include "modules/chat/screens/workflows/WorkflowSummary.h"
#include "modules/chat/services/WorkflowService.h"
#include "modules/chat/workflows/WorkflowJson.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/controls/Label.h"
#include "tirsane/shell/NavigationView.h"

namespace modules::chat {
namespace {

// The local cache, noting the thread of every listing of the workflows. Between Hold and Release a
// listing on another thread than the holder's waits for the release (ten seconds at most), so that the
// test can look at the frame that asked before any answer can land.
class WatchedWorkflows final : public LocalChatCache {
 public:
  using LocalChatCache::LocalChatCache;

  base::Task<List<WorkflowData>> ListWorkflowsAsync(Token cancellation) override {
    std::shared_future<void> released;
    {
      std::lock_guard lock(mutex_);
      listers_.push_back(std::this_thread::get_id());
      if (holder_ && *holder_ != std::this_thread::get_id()) released = released_;
    }
    if (released.valid()) released.wait_for(std::chrono::seconds(10));
    return LocalChatCache::ListWorkflowsAsync(cancellation);
  }
  std::vector<std::thread::id> TakeListers() {
    std::lock_guard lock(mutex_);
    return std::exchange(listers_, {});
  }
  void Hold() {
    std::lock_guard lock(mutex_);
    holder_ = std::this_thread::get_id();
    release_ = std::promise<void>();
    released_ = release_.get_future().share();
  }
  void Release() {
    std::lock_guard lock(mutex_);
    holder_.reset();
    release_.set_value();
  }

 private:
  std::mutex mutex_;
  std::optional<std::thread::id> holder_;
  std::promise<void> release_;
  std::shared_future<void> released_;
  std::vector<std::thread::id> listers_;
};

std::vector<std::string> RowNames(ChatWorkflowsPage& page) {
  std::vector<std::string> names;
  for (const auto& [row, view] : page.Library()->Rows())
    names.push_back(row.Name + " " + std::to_string(row.NodeCount));
  return names;
}

// The library is listed and its steps counted off the frame, each version of a workflow counted once;
// an open lists the store once, off the frame, and shows the workflow on it.
TEST_F(ChatWorkflowsWiringTest, TheLibraryAndAnOpenAreReadOffTheFrameOnce) {
  auto store = std::make_shared<WatchedWorkflows>(folder_.Path() / "cache");
  host_.services.AddSingleton<IChatStore>(std::shared_ptr<IChatStore>(store));
  auto state = Build();
  auto& page = *state->WorkflowsPage;
  Create(*state, "One", false);
  Create(*state, "Two", false);
  // A workflow of three steps another program stored, which the module has not read yet.
  WorkflowDocument three = ChatWorkflowsWiring::SampleWorkflowDocument("Three");
  three.Nodes.resize(3);
  three.Edges.clear();
  WorkflowData stored{"w3", "Three", WorkflowJson::Serialize(three), base::DateTime(), base::DateTime()};
  store->SaveWorkflowAsync(stored, {}).GetResult();
  const std::thread::id frame = std::this_thread::get_id();
  const auto onTheFrame = [&] {
    const auto listers = store->TakeListers();
    return std::count(listers.begin(), listers.end(), frame);
  };
  onTheFrame();

  const std::size_t reads = state->WorkflowCounts->Reads();
  for (int refresh = 0; refresh < 2; ++refresh) {
    SCOPED_TRACE(refresh);
    const auto before = RowNames(page);
    store->Hold();
    ChatWorkflowsWiring::RefreshWorkflowLibrary(state);
    wiring_test::Frame(*state);
    EXPECT_EQ(RowNames(page), before) << "nothing lands on the frame that asked";
    store->Release();
    wiring_test::Settle(*state);
    EXPECT_EQ(RowNames(page), (std::vector<std::string>{"One 0", "Three 3", "Two 0"}));
    EXPECT_EQ(onTheFrame(), 0);
    // The new workflow read once to be counted; the next refresh reads none.
    EXPECT_EQ(state->WorkflowCounts->Reads(), reads + 1);
  }

  store->Hold();
  base::Task<> opening = ChatWorkflowsWiring::OpenWorkflowAsync(state, "w3");
  state->Work->Track(opening);
  wiring_test::Frame(*state);
  EXPECT_EQ(page.Name(), "Two") << "shown when it has been read";
  store->Release();
  ASSERT_TRUE(wiring_test::ModuleFramesUntil(*state, [&] { return opening.IsCompleted(); }));
  EXPECT_EQ(page.Name(), "Three");
  EXPECT_EQ(page.Canvas()->Graph().Nodes.size(), 3u);
  EXPECT_EQ(page.Library()->SelectedId(), "w3");
  const auto listers = store->TakeListers();
  EXPECT_EQ(listers.size(), 1u) << "one listing gives the document and the library";
  EXPECT_EQ(std::count(listers.begin(), listers.end(), frame), 0);
  EXPECT_EQ(state->WorkflowCounts->Reads(), reads + 1);
  wiring_test::Settle(*state);
}

// A deletion's confirmation names the runs and the workflows that use the one deleted: every workflow
// and run are read on the pool, and the confirmation shows when they land.
TEST_F(ChatWorkflowsWiringTest, TheDeleteConfirmationIsReadOffTheFrame) {
  auto store = std::make_shared<WatchedWorkflows>(folder_.Path() / "cache");
  host_.services.AddSingleton<IChatStore>(std::shared_ptr<IChatStore>(store));
  auto state = Build();
  auto& page = *state->WorkflowsPage;
  Create(*state, "One", false);
  std::string id;
  for (const auto& [row, view] : page.Library()->Rows())
    if (row.Name == "One") id = row.Id;
  ASSERT_FALSE(id.empty());
  state->Rail->SetSelectedIndex(state->RailIndex("Workflows"));
  wiring_test::Render(*state, *host_.app.Scene);
  const auto& dialogs = host_.app.Scene->Dialogs();
  ASSERT_TRUE(dialogs.empty());
  store->TakeListers();

  store->Hold();
  page.RowActionRequested.Invoke(id, WorkflowRowAction::Delete);
  for (int i = 0; i < 5; ++i) wiring_test::Frame(*state);
  EXPECT_TRUE(dialogs.empty()) << "nothing shows before the read lands";
  store->Release();
  ASSERT_TRUE(wiring_test::ModuleFramesUntil(*state, [&] { return !dialogs.empty(); }));
  auto dialog = std::dynamic_pointer_cast<tirsane::Dialog>(dialogs.front().Element);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->Title(), "Delete \u201cOne\u201d?");
  const auto listers = store->TakeListers();
  EXPECT_FALSE(listers.empty());
  EXPECT_EQ(std::count(listers.begin(), listers.end(), std::this_thread::get_id()), 0);
  dialog->Close();
  wiring_test::Settle(*state);

  // A sub-workflow step offers the other workflows as the library lists them: nothing is listed again.
  GraphBuilder graph;
  graph.Step("s", WorkflowStepKind::SubWorkflow, "Nested", "", 0, 0);
  Create(*state, "Two", true);
  store->TakeListers();
  page.Inspector()->Show(graph.Graph, WorkflowSelection{{"s"}, {}});
  std::vector<std::string> offered = page.Inspector()->Picker()->Items();
  std::vector<std::string> others;
  for (const auto& [row, view] : page.Library()->Rows())
    if (row.Id != state->OpenWorkflowId) others.push_back(row.Name);
  EXPECT_EQ(offered, others);
  EXPECT_EQ(others.size(), 1u);
  EXPECT_TRUE(store->TakeListers().empty());

  // A save lists, validates, writes and reads back on the pool; the page says how it went on the frame.
  store->Hold();
  page.SaveWorkflowRequested.Invoke();
  for (int i = 0; i < 5; ++i) wiring_test::Frame(*state);
  EXPECT_EQ(page.Status()->Text(), "Saving\u2026");
  store->Release();
  wiring_test::Settle(*state);
  EXPECT_EQ(page.Status()->Text(), "Saved");
  const auto savers = store->TakeListers();
  EXPECT_FALSE(savers.empty());
  EXPECT_EQ(std::count(savers.begin(), savers.end(), std::this_thread::get_id()), 0);
}

}  // namespace
}  // namespace modules::chat

namespace modules::chat {
namespace {

// What a save stores of what the canvas does not draw: the description typed into the inspector, and
// each step's settings from the document opened.
TEST_F(ChatWorkflowsWiringTest, ASaveKeepsTheDescriptionTypedAndTheStepsSettings) {
  auto state = Build();
  auto& page = *state->WorkflowsPage;
  Create(*state, "Triage", true);
  const std::string id = *state->OpenWorkflowId;
  page.Inspector()->WorkflowEdited.Invoke(WorkflowSummary{"Triage", "Sorts bug reports", "", 0, 0, 0});
  page.SaveWorkflowRequested.Invoke();
  wiring_test::Settle(*state);
  ASSERT_EQ(page.Status()->Text(), "Saved");
  const auto stored = state->Workflows->OpenAsync(id).Result();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->Description, "Sorts bug reports");
  const WorkflowDocument sample = ChatWorkflowsWiring::SampleWorkflowDocument("Triage");
  ASSERT_EQ(stored->Nodes.size(), sample.Nodes.size());
  for (std::size_t i = 0; i < sample.Nodes.size(); ++i)
    EXPECT_EQ(stored->Nodes[i].Properties, sample.Nodes[i].Properties) << sample.Nodes[i].Id;
}

}  // namespace
}  // namespace modules::chat
