/*
 * Drives AgentRunRecorder through starting a run, starting and completing its tasks and ending it,
 * and checks the result by reading the run back from a real LocalChatCache in a temporary folder.
 * The clock moves on by an hour at each reading, so two timestamps are equal only if they come
 * from the same reading. Task calls have an effect only after a start.
 */
#include "modules/chat/contracts/AgentRunRecorder.h"

#include <gtest/gtest.h>

#include "ChatStoreFixture.h"
#include "support/HeldClock.h"

namespace modules::chat {
namespace {

using store_test::TempFolder;
using store_test::Utc;

// The members depend on their order: the store needs the folder's path, and the recorder needs the
// store. The clock's function holds this object's address, so a Recorder must stay where it was
// built.
struct Recorder {
  TempFolder folder;
  std::shared_ptr<LocalChatCache> store = std::make_shared<LocalChatCache>(folder.Path());
  int hour = 8;
  AgentRunRecorder recorder{store,
                            std::make_shared<test_support::HeldClock>([this] { return Utc(1, hour++); })};

  // Reads the first stored run and throws if there is none, so it may be called only after a
  // start.
  AgentRunData Stored() { return store->ListRunsAsync({}).Result()->at(0); }
  static std::vector<std::string> Tasks(const AgentRunData& run) {
    std::vector<std::string> tasks;
    for (const auto& task : *run.Tasks)
      tasks.push_back(TextOf(task.Name) + (task.Done ? "+" : "-") + std::to_string(task.ToolUses));
    return tasks;
  }
};

TEST(AgentRunRecorder, RecordsTasksWithTheirSums) {
  Recorder r;
  r.recorder.SetWorkflowId("w1");
  const AgentRunData started =
      r.recorder.StartAsync("run1", "", "Running it", AgentRunTrigger::Manual, {}).Result();
  EXPECT_TRUE(started.IsRunning());
  // One clock reading must serve both fields; a second reading would be an hour later.
  EXPECT_EQ(started.UpdatedUtc, started.StartedUtc);
  EXPECT_EQ(started.EndedUtc, std::nullopt);
  EXPECT_EQ(r.Stored().WorkflowId, "w1");

  r.recorder.StartTaskAsync("A", {}).GetResult();
  r.recorder.StartTaskAsync("B", {}).GetResult();
  r.recorder.CompleteTaskAsync("A", 3, 100, {}).GetResult();
  AgentRunData stored = r.Stored();
  EXPECT_EQ(Recorder::Tasks(stored), (std::vector<std::string>{"A+3", "B-0"}));
  EXPECT_EQ(stored.ToolUses, 3);
  EXPECT_EQ(stored.Tokens, 100);

  // B is started again while its first entry is still open. That adds a new entry, and the
  // completion goes to the newer one, so the list keeps B-0 and gains B+1.
  r.recorder.StartTaskAsync("B", {}).GetResult();
  r.recorder.CompleteTaskAsync("B", 1, 1, {}).GetResult();
  EXPECT_EQ(Recorder::Tasks(r.Stored()), (std::vector<std::string>{"A+3", "B-0", "B+1"}));

  const auto ended = r.recorder.EndAsync(AgentRunStatus::Done, "Ran a workflow", {}).Result();
  ASSERT_TRUE(ended);
  EXPECT_EQ(r.Stored().Status, AgentRunStatus::Done);
  EXPECT_EQ(r.Stored().EndedUtc, ended->UpdatedUtc);

  // Starting again under the same id clears the three tasks recorded before.
  r.recorder.StartAsync("run1", "", "Again", AgentRunTrigger::Manual, {}).Result();
  EXPECT_TRUE(r.Stored().Tasks->empty());
}

TEST(AgentRunRecorder, TaskOperationsBeforeAStartAreIgnored) {
  Recorder r;
  r.recorder.StartTaskAsync("A", {}).GetResult();
  r.recorder.CompleteTaskAsync("A", 1, 1, {}).GetResult();
  // Ending without a start yields no run, and the empty store shows that none of the three calls
  // wrote anything.
  EXPECT_EQ(r.recorder.EndAsync(AgentRunStatus::Failed, "failed", {}).Result(), std::nullopt);
  EXPECT_TRUE(r.store->ListRunsAsync({}).Result()->empty());
}

}  // namespace
}  // namespace modules::chat
