#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "modules/chat/screens/ChatAppShell.h"
#include "tirsane/layout/PageHost.h"
// After the shell: the fixture sizes it.
#include "../ChatWiringFixture.h"
#include "modules/chat/EchoAgentClients.h"
#include "modules/chat/contracts/AgentRunData.h"
#include "modules/chat/contracts/ChatAgentData.h"
#include "modules/chat/contracts/ChatSessionData.h"
#include "modules/chat/contracts/IChatStore.h"
#include "modules/chat/screens/ChatActivityBlock.h"
#include "modules/chat/screens/ChatCompositionState.h"
#include "modules/chat/screens/ChatRunRow.h"
#include "modules/chat/screens/ChatRunsWiring.h"
#include "modules/chat/screens/ChatSampleAgents.h"
#include "modules/chat/screens/ChatWorkflowsWiring.h"
#include "modules/chat/screens/ElementTexts.h"
#include "modules/chat/screens/workflows/ChatWorkflowsPage.h"
#include "modules/chat/screens/workflows/ChatWorkflowsWiringFixture.h"
#include "modules/chat/screens/workflows/WorkflowApprovalCard.h"
#include "modules/chat/screens/workflows/WorkflowCanvas.h"
#include "modules/chat/screens/workflows/WorkflowCanvasFixture.h"
#include "modules/chat/screens/workflows/WorkflowDraftStore.h"
#include "modules/chat/screens/workflows/WorkflowEventsPane.h"
#include "modules/chat/screens/workflows/WorkflowInspector.h"
#include "modules/chat/screens/workflows/WorkflowLibraryPanel.h"
#include "modules/chat/screens/workflows/WorkflowRunPane.h"
#include "modules/chat/screens/workflows/WorkflowValidationFooter.h"
#include "modules/chat/services/WorkflowHistory.h"
#include "modules/chat/services/WorkflowService.h"
#include "modules/chat/workflows/IWorkflowAgentFactory.h"
#include "modules/chat/workflows/WorkflowGraphSnapshot.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/MenuItem.h"
#include "tirsane/controls/TabControl.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/shell/NavigationView.h"

namespace modules::chat {
namespace {

using wiring_test::ModuleFramesUntil;
using wiring_test::WiredModuleTest;

TEST_F(ChatWorkflowsWiringTest, EmptyStoreShowsGuidanceThenCreatesAndRefusesATakenName) {
  auto state = Build();
  // What the start found (no workflow) lands off the frame.
  wiring_test::Settle(*state);
  auto& page = *state->WorkflowsPage;
  EXPECT_EQ(page.Name(), "No workflow open");
  EXPECT_TRUE(page.NothingOpen());
  ASSERT_EQ(page.Footer()->Issues().size(), 1u);
  EXPECT_EQ(page.Footer()->Issues()[0].Code, "WF001");
  EXPECT_EQ(page.Library()->EmptyLabel()->Text(), "None yet");

  Create(*state, "Triage", true);
  EXPECT_FALSE(page.NothingOpen());
  EXPECT_EQ(page.Name(), "Triage");
  // What is true of the sample's copy, the agents it brought too; a blank one is told how to begin.
  EXPECT_EQ(page.Status()->Text(),
            "10 steps copied from the sample, starting at \u201cClassify\u201d; 2 agents added to Agents.");
  EXPECT_EQ(page.FilePath(), "Workflows/Triage.workflow.json");
  const WorkflowGraph& graph = page.Canvas()->Graph();
  EXPECT_EQ(graph.Nodes.size(), 10u);
  EXPECT_EQ(graph.Edges.size(), 13u);
  ASSERT_NE(graph.Node("classify"), nullptr);
  EXPECT_TRUE(graph.Node("classify")->IsStart);
  EXPECT_EQ(graph.Node("fetch")->Detail, std::optional<std::string>("list_files"));
  ASSERT_EQ(page.Library()->Rows().size(), 1u);
  EXPECT_EQ(page.Library()->Rows()[0].second->MetaText(), "10 steps");
  EXPECT_TRUE(page.Library()->Rows()[0].second->Selected());

  Create(*state, "triage", false);
  EXPECT_EQ(page.Name(), "Triage");
  EXPECT_NE(page.Status()->Text(), "Add a step \u2014 the first one becomes the start.");
  EXPECT_FALSE(page.Status()->Text().empty());
  EXPECT_EQ(page.Library()->Rows().size(), 1u);

  // A second copy finds its agents there already and adds none.
  Create(*state, "Triage again", true);
  EXPECT_EQ(page.Status()->Text(), "10 steps copied from the sample, starting at \u201cClassify\u201d.");
  EXPECT_EQ(page.Library()->Rows().size(), 2u);
}

// Runs are stored by the workflow's id: its Run tab finds the last one after a rename, and one that never
// ran says so.
TEST_F(ChatWorkflowsWiringTest, ARenamedWorkflowsRunTabFindsItsRunsById) {
  auto state = Build();
  auto& page = *state->WorkflowsPage;
  Create(*state, "Triage", true);
  const std::string triage = *state->OpenWorkflowId;
  Create(*state, "Other", false);
  const std::string other = *state->OpenWorkflowId;
  AgentRunData run;
  run.Id = "r1";
  run.WorkflowId = triage;
  run.StartedUtc = base::DateTime(2026, 12, 31, 9, 5, 0, base::DateTimeKind::Utc);
  run.Status = AgentRunStatus::Done;
  state->Store->SaveRunAsync(run, {}).GetResult();
  state->Workflows->RenameAsync(triage, "Triage renamed").GetResult();

  page.WorkflowOpenRequested.Invoke(triage);
  wiring_test::Settle(*state);
  EXPECT_EQ(page.Name(), "Triage renamed");
  EXPECT_EQ(page.RunPane()->NotRunLine()->Text().rfind("Last run 31 Dec ", 0), 0u)
      << page.RunPane()->NotRunLine()->Text();
  EXPECT_TRUE(page.RunPane()->NotRunLine()->Text().ends_with(" \u00b7 ran"));
  page.WorkflowOpenRequested.Invoke(other);
  wiring_test::Settle(*state);
  EXPECT_EQ(page.RunPane()->NotRunLine()->Text(), "Not run yet");
}

// The workflow a start opens shows its last stored run on the Run tab, as one opened from the library
// does.
TEST_F(ChatWorkflowsWiringTest, TheWorkflowAStartOpensShowsItsLastRun) {
  auto state = Build();
  Create(*state, "Triage", true);
  AgentRunData run;
  run.Id = "r1";
  run.WorkflowId = *state->OpenWorkflowId;
  run.StartedUtc = base::DateTime(2026, 12, 31, 9, 5, 0, base::DateTimeKind::Utc);
  run.Status = AgentRunStatus::Done;
  state->Store->SaveRunAsync(run, {}).GetResult();
  wiring_test::Settle(*state);

  module_test::ChatHost again(folder_.Path());
  again.services.AddSingleton<IWorkflowAgentFactory>(std::shared_ptr<IWorkflowAgentFactory>(agents_));
  auto restarted = again.Build();
  wiring_test::Settle(*restarted);
  EXPECT_EQ(restarted->WorkflowsPage->Name(), "Triage");
  const std::string line = restarted->WorkflowsPage->RunPane()->NotRunLine()->Text();
  EXPECT_EQ(line.rfind("Last run 31 Dec ", 0), 0u) << line;
}

// Steps drawn while no workflow is open are not stored under the placeholder's name.
TEST_F(ChatWorkflowsWiringTest, SaveWithNothingOpenStoresNothing) {
  auto state = Build();
  wiring_test::Settle(*state);
  auto& page = *state->WorkflowsPage;
  ASSERT_TRUE(page.NothingOpen());
  WorkflowCanvasTestApi(*page.Canvas()).CanvasMenu({60, 60})[0]->Items[8]->Clicked.Invoke();  // Output
  page.SaveWorkflowRequested.Invoke();
  wiring_test::Settle(*state);
  EXPECT_EQ(page.Status()->Text(), "Not saved: no workflow is open \u2014 New workflow makes one to save.");
  const auto stored = state->Store->ListWorkflowsAsync({}).Result();
  EXPECT_TRUE(!stored || stored->empty());
  ASSERT_EQ(page.Footer()->Issues().size(), 1u);
  EXPECT_EQ(page.Footer()->Issues()[0].Code, "WF001");
}

TEST_F(ChatWorkflowsWiringTest, UndoRestoresThePreviousCanvas) {
  auto state = Build();
  Create(*state, "Flow", true);
  auto& page = *state->WorkflowsPage;
  EXPECT_TRUE(ChatWorkflowsWiring::UndoRedo(state, false));
  EXPECT_EQ(page.Canvas()->Graph().Nodes.size(), 10u);

  page.Canvas()->Graph().Nodes.pop_back();
  page.Edited.Invoke(WorkflowEdit{WorkflowEditKind::Delete, "", "Delete step"});
  EXPECT_EQ(page.Canvas()->Graph().Nodes.size(), 9u);
  ChatWorkflowsWiring::UndoRedo(state, false);
  EXPECT_EQ(page.Canvas()->Graph().Nodes.size(), 10u);
  ChatWorkflowsWiring::UndoRedo(state, true);
  EXPECT_EQ(page.Canvas()->Graph().Nodes.size(), 9u);
}

// What the header promises of a blank workflow: the first step added is the start, through undo and
// redo, and again once the start was deleted; then the workflow can be saved.
TEST_F(ChatWorkflowsWiringTest, TheFirstStepAddedToABlankWorkflowIsItsStart) {
  auto state = Build();
  Create(*state, "Blank", false);
  auto& page = *state->WorkflowsPage;
  auto& canvas = *page.Canvas();
  WorkflowCanvasTestApi api(canvas);
  auto add = [&](int kind, float x) {
    api.CanvasMenu({x, 60})[0]->Items[kind]->Clicked.Invoke();
    return canvas.Graph().Nodes.back();
  };
  auto starts = [&] {
    std::vector<std::string> ids;
    for (const auto& node : canvas.Graph().Nodes)
      if (node->IsStart) ids.push_back(node->Id);
    return ids;
  };
  EXPECT_EQ(page.Status()->Text(), "Add a step \u2014 the first one becomes the start.");
  // The library row of the unsaved workflow counts the steps drawn, not the none stored.
  auto rowMeta = [&] {
    for (const auto& [row, view] : page.Library()->Rows())
      if (row.Id == state->OpenWorkflowId) return view->MetaText();
    return std::string("(no row)");
  };
  const std::string first = add(6, 60)->Id;    // Set variable
  const std::string second = add(8, 300)->Id;  // Output
  EXPECT_EQ(starts(), std::vector<std::string>{first});
  EXPECT_EQ(rowMeta(), "2 steps");

  ChatWorkflowsWiring::UndoRedo(state, false);
  EXPECT_EQ(rowMeta(), "1 step");
  ChatWorkflowsWiring::UndoRedo(state, false);
  EXPECT_TRUE(canvas.Graph().Nodes.empty());
  ChatWorkflowsWiring::UndoRedo(state, true);
  EXPECT_EQ(starts(), std::vector<std::string>{first});
  ChatWorkflowsWiring::UndoRedo(state, true);
  EXPECT_EQ(canvas.Graph().Nodes.size(), 2u);
  EXPECT_EQ(starts(), std::vector<std::string>{first});

  canvas.SetSelection(WorkflowSelection{.NodeIds = {first}, .EdgeIds = {}});
  api.NodeMenu(first).back()->Clicked.Invoke();  // Delete node
  EXPECT_TRUE(starts().empty());
  const std::string third = add(6, 60)->Id;
  EXPECT_EQ(starts(), std::vector<std::string>{third});
  EXPECT_NE(third, second);

  page.SaveWorkflowRequested.Invoke();
  wiring_test::Settle(*state);
  EXPECT_NE(page.Status()->Text(), "No step is marked as the start.");
}

// The header's status line follows the graph through every way it changes: it tells how to begin
// while there is no step, and what it said of a save or a copy goes once the graph is no longer that.
TEST_F(ChatWorkflowsWiringTest, TheStatusLineFollowsEveryChangeOfTheGraph) {
  auto state = Build();
  auto& page = *state->WorkflowsPage;
  auto& canvas = *page.Canvas();
  WorkflowCanvasTestApi api(canvas);
  Create(*state, "Sample", true);
  const std::string sample = *state->OpenWorkflowId;
  Create(*state, "Blank", false);
  const std::string blank = *state->OpenWorkflowId;
  const std::string hint = ChatWorkflowsPage::FirstStepHint;
  auto only = [&] { return canvas.Graph().Nodes.front()->Id; };
  auto select = [&] { canvas.SetSelection(WorkflowSelection{.NodeIds = {only()}, .EdgeIds = {}}); };
  struct Change {
    const char* Does;
    std::function<void()> Act;
    std::string Status;
  };
  const std::vector<Change> changes = {
      {"a blank workflow just made", [] {}, hint},
      {"the sample opened",
       [&] {
         page.WorkflowOpenRequested.Invoke(sample);
         wiring_test::Settle(*state);
       },
       ""},
      {"the blank one opened again",
       [&] {
         page.WorkflowOpenRequested.Invoke(blank);
         wiring_test::Settle(*state);
       },
       hint},
      {"an output step added from the canvas menu",
       [&] {
         api.CanvasMenu({60, 60})[0]->Items[8]->Clicked.Invoke();
       },
       ""},
      {"that step deleted",
       [&] {
         select();
         api.NodeMenu(only()).back()->Clicked.Invoke();
       },
       hint},
      {"the delete undone", [&] { ChatWorkflowsWiring::UndoRedo(state, false); }, ""},
      {"and redone", [&] { ChatWorkflowsWiring::UndoRedo(state, true); }, hint},
      {"undone again, then cut",
       [&] {
         ChatWorkflowsWiring::UndoRedo(state, false);
         select();
         api.NodeMenu(only())[0]->Clicked.Invoke();
       },
       hint},
      {"pasted back",
       [&] {
         api.CanvasMenu({200, 200})[1]->Clicked.Invoke();
       },
       ""},
      {"saved",
       [&] {
         page.SaveWorkflowRequested.Invoke();
         wiring_test::Settle(*state);
       },
       "Saved"},
      {"a step duplicated after the save", [&] { api.NodeMenu(only())[2]->Clicked.Invoke(); }, ""},
      {"the sample opened, all its steps deleted",
       [&] {
         page.WorkflowOpenRequested.Invoke(sample);
         wiring_test::Settle(*state);
         std::vector<std::string> ids;
         for (const auto& node : canvas.Graph().Nodes) ids.push_back(node->Id);
         canvas.SetSelection(WorkflowSelection{.NodeIds = ids, .EdgeIds = {}});
         api.NodeMenu(ids.front()).back()->Clicked.Invoke();
       },
       hint},
      {"and undone", [&] { ChatWorkflowsWiring::UndoRedo(state, false); }, ""},
  };
  for (const Change& change : changes) {
    change.Act();
    EXPECT_EQ(page.Status()->Text(), change.Status) << change.Does;
  }
}

TEST_F(ChatWorkflowsWiringTest, RunningTheSampleMarksStepsPostsEventsAndRecordsARun) {
  auto state = Build();
  agents_->Answer = "not sure";
  Create(*state, "Digest", true);
  auto& page = *state->WorkflowsPage;
  ASSERT_TRUE(RunToTheEnd(*state));
  // Neither "clean" nor "spam": the condition takes its default straight to the output.
  const WorkflowGraph& graph = page.Canvas()->Graph();
  EXPECT_EQ(graph.Node("classify")->RunState, WorkflowRunState::Done);
  EXPECT_EQ(graph.Node("done")->RunState, WorkflowRunState::Done);
  EXPECT_EQ(graph.Node("summarise")->RunState, WorkflowRunState::Idle);
  EXPECT_EQ(page.RunPane()->Activity()->Title, "Ran \u00b7 Digest out");
  page.EventsPane()->Layout();  // the tab shown is Run: the events pane drains when laid out
  EXPECT_FALSE(page.EventsPane()->Rows().empty());
  EXPECT_FALSE(page.RunPane()->ActivityRows().empty());
  const auto runs = state->Store->ListRunsAsync({}).Result();
  ASSERT_TRUE(runs);
  ASSERT_EQ(runs->size(), 1u);
  EXPECT_EQ(runs->front().WorkflowId, state->OpenWorkflowId);
  EXPECT_FALSE(runs->front().IsRunning());
}

// The sample's copy as it comes, every way through it: the classifier reads the example message, its
// answer is the verdict the condition routes on, the digest waits at the gate for a person, and every
// way ends at the output. Its tool step lists the linked folders, and says so when there are none.
TEST_F(ChatWorkflowsWiringTest, TheSamplesCopyTakesEachWayToItsOutput) {
  enum class Decide { None, Approve, Deny };
  struct Case {
    std::string Answer;
    bool Folder;
    Decide Decision;
    std::string Title;
    std::vector<std::string> Ran;  // the working steps done, besides Classify and Verdict
    std::string Failed;            // the step drawn failed, if any
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"clean", true, Decide::Approve, "Ran \u00b7 Digest out", {"fetch", "summarise", "merge", "gate", "done"}, ""},
      {"clean", true, Decide::Deny, "Ran \u00b7 denied at Publish gate",
       {"fetch", "summarise", "merge", "gate", "quarantine", "done"}, ""},
      {"spam", false, Decide::None, "Ran \u00b7 Digest out", {"quarantine", "done"}, ""},
      {"clean", false, Decide::None, "", {}, "fetch"},
  };
  // clang-format on

  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "quarnix-sample-folder";
  std::filesystem::create_directories(folder);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Answer + (c.Folder ? " with a folder" : " without a folder"));
    agents_->Answer = c.Answer;
    auto state = Build();
    auto& page = *state->WorkflowsPage;
    if (c.Folder) {
      LinkFolder(*state, folder);
    } else {
      // A new chat, not the one with the folder that the start brings back.
      state->Workbench->NewChat();
    }
    Create(*state, "Digest " + c.Answer, true);
    EXPECT_EQ(page.Footer()->Issues(), std::vector<WorkflowIssue>{}) << "a copy is ready to run";
    const std::size_t asked = agents_->Prompts().size();
    page.RunRequested.Invoke();
    if (c.Decision != Decide::None) {
      state->Shell->ShowPage(state->Shell->WorkflowsHost());
      page.RightPane()->SetSelectedIndex(1);
      ASSERT_TRUE(ModuleFramesUntil(*state, [&] {
        page.Layout();
        wiring_test::Render(*state, *host_.app.Scene);
        return page.RunPane()->ApprovalCard()->Approval() != nullptr || !page.Footer()->Busy();
      }));
      ASSERT_NE(page.RunPane()->ApprovalCard()->Approval(), nullptr) << page.RunPane()->Activity()->Title;
      EXPECT_EQ(page.Canvas()->Graph().Node("gate")->RunState, WorkflowRunState::Waiting);
      if (c.Decision == Decide::Approve)
        page.RunPane()->ApprovalCard()->Approval()->Approve();
      else
        page.RunPane()->ApprovalCard()->Approval()->Deny();
    }
    ASSERT_TRUE(FramesUntilTheRunEnded(*state));
    const std::vector<std::string> prompts = agents_->Prompts();
    ASSERT_GT(prompts.size(), asked);
    EXPECT_EQ(prompts[asked],
              ChatWorkflowsWiring::SampleWorkflowDocument({}).Inputs.front().Default.value_or(""))
        << "the classifier reads the message";
    const WorkflowGraph& graph = page.Canvas()->Graph();
    for (const std::string& id : {std::string("classify"), std::string("verdict")})
      EXPECT_EQ(graph.Node(id)->RunState, WorkflowRunState::Done) << id;
    for (const std::string& id : c.Ran) EXPECT_EQ(graph.Node(id)->RunState, WorkflowRunState::Done) << id;
    // No step of the sample runs twice, the merge of two branches included: one row each, in the run
    // pane and on the Runs page.
    const auto runs = state->Store->ListRunsAsync({}).Result();
    ASSERT_TRUE(runs);
    const auto run = std::find_if(runs->begin(), runs->end(), [&](const AgentRunData& r) {
      return r.WorkflowId == state->OpenWorkflowId;
    });
    ASSERT_NE(run, runs->end());
    const ChatRunRow stored = RunRows::Map(*run, {}, state->UtcNow());
    for (const auto* rows : {&page.RunPane()->ActivityRows(), &stored.Tasks}) {
      std::vector<std::string> names;
      for (const ChatActivityTask& task : *rows) names.push_back(task.Name);
      std::sort(names.begin(), names.end());
      EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end())
          << ::testing::PrintToString(names);
    }
    if (c.Failed.empty()) {
      EXPECT_EQ(page.RunPane()->Activity()->Title, c.Title);
      continue;
    }
    EXPECT_EQ(graph.Node(c.Failed)->RunState, WorkflowRunState::Failed);
    page.EventsPane()->Layout();
    const auto& rows = page.EventsPane()->Rows();
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const WorkflowEventRow& row) {
      return row.Text ==
             "List sources failed \u00b7 'list_files' works on linked folders, and none is linked: link a "
             "folder to the chat (Link folders) and run again.";
    })) << page.EventsPane()->AsText();
  }
  std::filesystem::remove_all(folder);
}

// A step that fails reads as failed on the canvas, in the run pane, on the Runs page and in the events,
// whose row keeps the whole sentence.
TEST_F(ChatWorkflowsWiringTest, AFailedStepIsShownFailedEverywhere) {
  agents_->Failure = "This build has no agent endpoint.";
  auto state = Build();
  Create(*state, "Digest", true);
  auto& page = *state->WorkflowsPage;
  ASSERT_TRUE(RunToTheEnd(*state));
  page.EventsPane()->Layout();
  EXPECT_EQ(page.Canvas()->Graph().Node("classify")->RunState, WorkflowRunState::Failed);
  const auto& tasks = page.RunPane()->ActivityRows();
  ASSERT_FALSE(tasks.empty());
  EXPECT_EQ(tasks.front().Name, "Classify");
  EXPECT_TRUE(tasks.front().Failed);
  const auto& rows = page.EventsPane()->Rows();
  EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const WorkflowEventRow& row) {
    return row.Text == "Classify failed \u00b7 This build has no agent endpoint.";
  }));

  const auto runs = state->Store->ListRunsAsync({}).Result();
  ASSERT_TRUE(runs && runs->size() == 1u);
  const ChatRunRow row = RunRows::Map(runs->front(), {}, state->UtcNow());
  EXPECT_EQ(row.Outcome, ChatRunOutcome::Failed);
  ASSERT_FALSE(row.Tasks.empty());
  EXPECT_TRUE(row.Tasks.front().Failed) << row.ToString();

  state->Shell->ShowPage(state->Shell->WorkflowsHost());
  wiring_test::Render(*state, *host_.app.Scene, "chat-workflows-failed-run.png");
  page.RightPane()->SetSelectedIndex(2);
  wiring_test::Render(*state, *host_.app.Scene, "chat-workflows-failed-events.png");
  ChatRunsWiring::ShowRuns(state);
  ASSERT_TRUE(ModuleFramesUntil(*state, [&] { return !state->RunsRead; }));
  wiring_test::Render(*state, *host_.app.Scene, "chat-runs-failed-step.png");
}

TEST_F(ChatWorkflowsWiringTest, StopEndsTheRunAsStopped) {
  agents_->Hang = true;
  auto state = Build();
  Create(*state, "Slow", true);
  auto& page = *state->WorkflowsPage;
  page.RunRequested.Invoke();
  ASSERT_TRUE(ModuleFramesUntil(*state, [&] {
    page.Layout();
    return page.Canvas()->Graph().Node("classify")->RunState == WorkflowRunState::Running;
  }));
  EXPECT_TRUE(page.Footer()->Busy());
  page.RunStopRequested.Invoke();
  ASSERT_TRUE(ModuleFramesUntil(*state, [&] { return !page.Footer()->Busy(); }));
  EXPECT_EQ(page.RunPane()->Activity()->Title, "Stopped");
  EXPECT_TRUE(page.RunPane()->Activity()->Stopped);
  page.Layout();
  EXPECT_EQ(BusySteps(page), std::vector<std::string>{});
  EXPECT_EQ(page.Canvas()->Graph().Node("classify")->RunState, WorkflowRunState::Idle);
  // The step it stopped in reads stopped in the opened block, and the events end with the stop.
  auto& block = *page.RunPane()->Activity();
  block.Expanded = true;
  block.Layout();
  ASSERT_EQ(block.TaskList()->Children().size(), 1u);
  const auto& row = dynamic_cast<const ChatActivityBlock::TaskRow&>(*block.TaskList()->Children()[0]);
  EXPECT_EQ(row.Task().Name, "Classify");
  EXPECT_EQ(row.StatusText()->Text(), "stopped");
  page.EventsPane()->Layout();
  ASSERT_FALSE(page.EventsPane()->Rows().empty());
  EXPECT_EQ(page.EventsPane()->Rows().back().Text, "workflow stopped");
  // The Runs page reads it as stopped, not failed.
  ASSERT_TRUE(FramesUntilTheRunEnded(*state));
  const auto runs = state->Store->ListRunsAsync({}).Result();
  ASSERT_TRUE(runs && runs->size() == 1u);
  EXPECT_EQ(runs->front().Status, AgentRunStatus::Stopped);
  const ChatRunRow stopped = RunRows::Map(runs->front(), {}, state->UtcNow());
  EXPECT_EQ(stopped.Outcome, ChatRunOutcome::Stopped);
  EXPECT_EQ(stopped.Verb, "Workflow stopped");
}

// A gate straight after the start: approve goes to one output, deny to another.
WorkflowGraph GateGraph() {
  GraphBuilder graph;
  graph.Step("gate", WorkflowStepKind::Approval, "Publish gate", "approve \u00b7 deny", 60, 60, 2);
  graph.Step("done", WorkflowStepKind::Output, "Published", "returns it", 300, 0);
  graph.Step("held", WorkflowStepKind::Output, "Held", "returns it", 300, 130);
  graph.Link("e1", "gate", 0, "done", "approve");
  graph.Link("e2", "gate", 1, "held", "deny");
  return graph.Graph;
}

// The Run tab says plainly that nothing ran yet; a run shows its block; opening another workflow leaves
// neither that run nor its events behind, unless it is still going.
TEST_F(ChatWorkflowsWiringTest, AnotherWorkflowOpensWithoutTheLastOnesRun) {
  auto state = Build();
  Create(*state, "Digest", true);
  auto& page = *state->WorkflowsPage;
  auto& pane = *page.RunPane();
  const auto shown = [](const auto& element) { return !element->Bounds().IsEmpty(); };
  page.ShowRunTab();
  EXPECT_FALSE(shown(pane.Activity())) << "no run, no block";
  EXPECT_TRUE(shown(pane.NotRunLine()));
  EXPECT_EQ(pane.NotRunLine()->Text(), "Not run yet");

  ASSERT_TRUE(RunToTheEnd(*state));
  EXPECT_TRUE(shown(pane.Activity()));
  EXPECT_FALSE(shown(pane.NotRunLine()));
  page.EventsPane()->Layout();
  EXPECT_FALSE(page.EventsPane()->Rows().empty());
  const std::string digest = *state->OpenWorkflowId;

  Create(*state, "Other", false);
  ASSERT_NE(state->OpenWorkflowId, digest);
  const std::string other = *state->OpenWorkflowId;
  page.Layout();
  page.EventsPane()->Layout();
  EXPECT_EQ(page.EventsPane()->Rows(), std::vector<WorkflowEventRow>{});
  EXPECT_TRUE(pane.ActivityRows().empty());
  EXPECT_FALSE(shown(pane.Activity()));
  EXPECT_TRUE(shown(pane.NotRunLine()));

  // A run still going stays in view, its block naming the workflow it runs.
  agents_->Hang = true;
  OpenOnFrames(state, digest);
  page.RunRequested.Invoke();
  ASSERT_TRUE(ModuleFramesUntil(*state, [&] {
    page.Layout();
    return page.Canvas()->Graph().Node("classify")->RunState == WorkflowRunState::Running;
  }));
  OpenOnFrames(state, other);
  page.Layout();
  EXPECT_TRUE(shown(pane.Activity()));
  EXPECT_EQ(pane.Activity()->Title, "Running Digest");
  page.RunStopRequested.Invoke();
  ASSERT_TRUE(FramesUntilTheRunEnded(*state));
}

// The gate as clicks build it, its connections without conditions, put on the page's canvas as an edit.
ChatWorkflowsPage& BlankGate(ChatWorkflowsPage& page) {
  WorkflowGraph graph = GateGraph();
  for (const auto& edge : graph.Edges) edge->Condition.clear();
  page.Canvas()->SetGraph(std::move(graph));
  page.Edited.Invoke(WorkflowEdit{WorkflowEditKind::Connect, "", "Connect"});
  return page;
}

// A gate built by clicks has blank connections: the condition typed for each, in the box the inspector
// captions "Condition", goes into the connection, clears the gate's check, and undoes as one edit.
TEST_F(ChatWorkflowsWiringTest, AConnectionsConditionIsTypedInTheInspector) {
  auto state = Build();
  Create(*state, "Gate", false);
  auto& page = BlankGate(*state->WorkflowsPage);
  auto gateChecked = [&] {
    const auto& issues = page.Footer()->Issues();
    return std::any_of(issues.begin(), issues.end(),
                       [](const WorkflowIssue& issue) { return issue.Code == "WF023"; });
  };
  EXPECT_TRUE(gateChecked());

  auto& inspector = *page.Inspector();
  inspector.SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 300, 600));
  for (const auto& [edge, condition] : {std::pair{"e1", "approve"}, std::pair{"e2", "deny"}}) {
    page.Canvas()->SetSelection(WorkflowSelection{{}, {edge}});
    EXPECT_EQ(inspector.KindLabel()->Text(), "Connection");
    EXPECT_EQ(inspector.DetailCaption()->Text(), "Condition");
    EXPECT_TRUE(inspector.TitleBox()->Bounds().IsEmpty()) << "a connection has no name to edit";
    EXPECT_FALSE(inspector.DetailBox()->Bounds().IsEmpty());
    EXPECT_EQ(inspector.DetailBox()->Text(), "");
    // Typed a letter at a time.
    std::string typed;
    for (const char letter : std::string(condition)) inspector.DetailBox()->SetText(typed += letter);
    EXPECT_EQ(page.Canvas()->Graph().Edge(edge)->Condition, condition);
  }
  EXPECT_FALSE(gateChecked());
  page.Canvas()->SetSelection(WorkflowSelection{{}, {"e1"}});
  EXPECT_EQ(inspector.DetailBox()->Text(), "approve");

  ChatWorkflowsWiring::UndoRedo(state, false);
  EXPECT_EQ(page.Canvas()->Graph().Edge("e2")->Condition, "");
  EXPECT_EQ(page.Canvas()->Graph().Edge("e1")->Condition, "approve");
  EXPECT_TRUE(gateChecked());
  ChatWorkflowsWiring::UndoRedo(state, true);
  EXPECT_EQ(page.Canvas()->Graph().Edge("e2")->Condition, "deny");
  EXPECT_FALSE(gateChecked());
}

// A refused Save says why in the header at each press, and over the canvas where the header has no room.
TEST_F(ChatWorkflowsWiringTest, ARefusedSaveSaysWhyEveryTime) {
  auto state = Build();
  Create(*state, "Gate", false);
  auto& page = BlankGate(*state->WorkflowsPage);
  const std::string refusal =
      "Not saved: 'Publish gate' needs both an approve and a deny connection. A denied step has to go "
      "somewhere.";
  for (const float width : {1232.0f, 700.0f}) {
    page.SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, width, 820));
    page.Layout();
    page.SaveWorkflowRequested.Invoke();
    EXPECT_EQ(page.Status()->Text(), "Saving\u2026") << "the press is answered at once";
    wiring_test::Settle(*state);
    page.Layout();
    EXPECT_EQ(page.Status()->Text(), refusal) << width;
    EXPECT_GT(page.Status()->Bounds().Width(), 200) << width;
  }
  const auto stored = state->Store->ListWorkflowsAsync({}).Result();
  ASSERT_TRUE(stored && stored->size() == 1u);
  EXPECT_EQ(stored->front().Document.value_or("").find("Publish gate"), std::string::npos)
      << "nothing of the refused canvas was stored";
}

// A run that waits on the user: stopped there, nothing is left waiting, on the canvas or in the run
// pane; answered, the decision's event row is timed like the rows around it.
TEST_F(ChatWorkflowsWiringTest, AGateStoppedOrAnsweredLeavesNothingWaitingAndTimesTheDecision) {
  auto state = Build();
  Create(*state, "Gate", false);
  auto& page = *state->WorkflowsPage;
  state->Shell->ShowPage(state->Shell->WorkflowsHost());
  page.RightPane()->SetSelectedIndex(1);
  auto waitAtTheGate = [&] {
    page.Canvas()->SetGraph(GateGraph());
    page.RunRequested.Invoke();
    ModuleFramesUntil(*state, [&] {
      page.Layout();
      wiring_test::Render(*state, *host_.app.Scene);
      return page.RunPane()->ApprovalCard()->Approval() != nullptr || !page.Footer()->Busy();
    });
    page.EventsPane()->Layout();
    return testing::AssertionResult(page.RunPane()->ApprovalCard()->Approval() != nullptr)
           << page.RunPane()->Activity()->Title << "\n"
           << page.EventsPane()->AsText();
  };
  ASSERT_TRUE(waitAtTheGate());
  EXPECT_EQ(page.Canvas()->Graph().Node("gate")->RunState, WorkflowRunState::Waiting);
  page.RunStopRequested.Invoke();
  ASSERT_TRUE(ModuleFramesUntil(*state, [&] { return !page.Footer()->Busy(); }));
  page.Layout();
  EXPECT_EQ(page.RunPane()->Activity()->Title, "Stopped");
  EXPECT_EQ(BusySteps(page), std::vector<std::string>{});
  EXPECT_EQ(page.RunPane()->ApprovalCard()->Approval(), nullptr);
  wiring_test::Render(*state, *host_.app.Scene, "chat-workflows-stopped-at-gate.png");

  ASSERT_TRUE(waitAtTheGate());
  wiring_test::Render(*state, *host_.app.Scene, "chat-workflows-waiting-at-gate.png");
  const auto& approve = *page.RunPane()->ApprovalCard()->ApproveButton();
  const tirsane::gfx::Point at{approve.Bounds().MidX(), approve.Bounds().MidY()};
  host_.app.Scene->PointerMove(at);
  host_.app.Scene->PointerDown({at});
  host_.app.Scene->PointerUp({at});
  EXPECT_EQ(page.RunPane()->ApprovalCard()->Approval(), nullptr) << "the click missed Approve";
  ASSERT_TRUE(FramesUntilTheRunEnded(*state));
  page.EventsPane()->Layout();
  const auto& rows = page.EventsPane()->Rows();
  const auto decision = std::find_if(
      rows.begin(), rows.end(), [](const WorkflowEventRow& row) { return row.Text == "approval granted"; });
  ASSERT_NE(decision, rows.end());
  EXPECT_TRUE(std::isfinite(decision->Seconds)) << decision->ToString();
  const auto asked = std::find_if(rows.begin(), rows.end(), [](const WorkflowEventRow& row) {
    return row.Text == "Publish gate \u00b7 approval requested";
  });
  ASSERT_NE(asked, rows.end());
  EXPECT_GE(decision->Seconds, asked->Seconds);
  EXPECT_EQ(page.Canvas()->Graph().Node("done")->RunState, WorkflowRunState::Done);
  EXPECT_EQ(BusySteps(page), std::vector<std::string>{});
  page.RightPane()->SetSelectedIndex(2);
  wiring_test::Render(*state, *host_.app.Scene, "chat-workflows-approved-events.png");
}

// The run pane's activity block folds when a run ends; a click on it, through the scene as the window
// sends it, opens it on the steps that ran, and another folds it again.
TEST_F(ChatWorkflowsWiringTest, TheEndedRunsActivityOpensAndFoldsOnAClick) {
  agents_->Failure = "No server.";
  auto state = Build();
  Create(*state, "Digest", true);
  auto& page = *state->WorkflowsPage;
  state->Shell->ShowPage(state->Shell->WorkflowsHost());
  page.RightPane()->SetSelectedIndex(1);
  ASSERT_TRUE(RunToTheEnd(*state));
  wiring_test::Render(*state, *host_.app.Scene);
  auto& block = *page.RunPane()->Activity();
  EXPECT_EQ(block.Title, "Failed");
  EXPECT_FALSE(block.Expanded);
  auto click = [&] {
    const tirsane::gfx::Point at{block.Bounds().Left + 60, block.Bounds().Top + 20};
    host_.app.Scene->PointerMove(at);
    host_.app.Scene->PointerDown({at});
    host_.app.Scene->PointerUp({at});
    wiring_test::Render(*state, *host_.app.Scene);
  };
  click();
  EXPECT_TRUE(block.Expanded);
  ASSERT_EQ(block.TaskList()->Children().size(), 1u);
  wiring_test::Render(*state, *host_.app.Scene, "chat-workflows-failed-run-opened.png");
  click();
  EXPECT_FALSE(block.Expanded);
  EXPECT_TRUE(block.TaskList()->Children().empty());
}

TEST_F(ChatWorkflowsWiringTest, RefusedStartShowsTheSentenceInTheRunPane) {
  auto state = Build();
  Create(*state, "Flow", false);
  auto& page = *state->WorkflowsPage;
  page.RunPane()->SetInputs({WorkflowInputField{"topic", "Topic", WorkflowInputKind::Text, true, {}, {}}});
  page.RunRequested.Invoke();
  EXPECT_EQ(page.RunPane()->Status()->Text(), "'Topic' is needed before this can run.");
  EXPECT_FALSE(page.Footer()->Busy());
}

tirsane::TextBox* BoxIn(const tirsane::UiElement& element) {
  if (auto* box = dynamic_cast<tirsane::TextBox*>(const_cast<tirsane::UiElement*>(&element))) return box;
  for (const auto& child : element.Children())
    if (auto* box = BoxIn(*child)) return box;
  return nullptr;
}

// A rename the store refuses keeps its dialog open with the reason; Enter in the box renames; a refused
// duplicate says why on the row it was asked from.
TEST_F(ChatWorkflowsWiringTest, ARefusedRenameOrDuplicateSaysWhyWhereItWasAsked) {
  auto state = Build();
  auto& page = *state->WorkflowsPage;
  auto& scene = *host_.app.Scene;
  Create(*state, "Taken", false);
  Create(*state, "Triage", true);
  // The copy brought its agents; with one gone again, the copy can no longer be saved.
  state->Store->DeleteAgentAsync(ChatSampleAgents::ClassifierId, {}).GetResult();
  state->Shell->ShowPage(state->Shell->WorkflowsHost());
  wiring_test::Render(*state, scene);
  const std::string triage = *state->OpenWorkflowId;
  const auto dialogs = scene.Dialogs().size();

  ChatWorkflowsWiring::ShowRenameWorkflowDialog(state, triage);
  ASSERT_EQ(scene.Dialogs().size(), dialogs + 1);
  auto dialog = std::dynamic_pointer_cast<tirsane::Dialog>(scene.Dialogs().back().Element);
  ASSERT_TRUE(dialog);
  tirsane::TextBox* box = BoxIn(*dialog->Content());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(scene.Focused(), box) << "the name takes what is typed at once";
  box->SetText("taken");
  dialog->Buttons()[1]->Clicked.Invoke();  // Rename
  wiring_test::Settle(*state);
  wiring_test::Render(*state, scene, "chat-workflows-rename-refused.png");
  ASSERT_EQ(scene.Dialogs().size(), dialogs + 1) << "the dialog stays open";
  const auto texts = test::TextsIn(*dialog);
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& text) {
    return text.rfind("Not renamed", 0) == 0;
  })) << ::testing::PrintToString(texts);
  EXPECT_EQ(page.Name(), "Triage");
  ASSERT_EQ(page.Library()->Rows().size(), 2u);
  EXPECT_EQ(page.Library()->Rows()[1].first.Name, "Triage");
  dialog->Buttons()[0]->Clicked.Invoke();  // Cancel
  wiring_test::Render(*state, scene);
  EXPECT_EQ(scene.Dialogs().size(), dialogs);

  // The new-workflow dialog likewise opens on its name.
  page.NewWorkflowRequested.Invoke();
  ASSERT_EQ(scene.Dialogs().size(), dialogs + 1);
  auto fresh = std::dynamic_pointer_cast<tirsane::Dialog>(scene.Dialogs().back().Element);
  ASSERT_TRUE(fresh);
  EXPECT_EQ(scene.Focused(), BoxIn(*fresh->Content()));
  fresh->Buttons()[0]->Clicked.Invoke();  // Cancel
  wiring_test::Render(*state, scene);
  EXPECT_EQ(scene.Dialogs().size(), dialogs);

  page.RowActionRequested.Invoke(triage, WorkflowRowAction::Duplicate);
  wiring_test::Settle(*state);
  ASSERT_EQ(page.Library()->Rows().size(), 2u);
  const auto& tip = page.Library()->Rows()[1].second->Tooltip();
  ASSERT_TRUE(tip.has_value());
  EXPECT_EQ(tip->rfind("Not duplicated", 0), 0u) << *tip;

  // A workflow that can be saved is renamed by Enter in the box.
  Create(*state, "Flow", false);
  WorkflowCanvasTestApi(*page.Canvas()).CanvasMenu({60, 60})[0]->Items[8]->Clicked.Invoke();  // Output
  page.SaveWorkflowRequested.Invoke();
  wiring_test::Settle(*state);
  ASSERT_EQ(page.Status()->Text(), "Saved");
  ChatWorkflowsWiring::ShowRenameWorkflowDialog(state, *state->OpenWorkflowId);
  dialog = std::dynamic_pointer_cast<tirsane::Dialog>(scene.Dialogs().back().Element);
  ASSERT_TRUE(dialog);
  box = BoxIn(*dialog->Content());
  ASSERT_NE(box, nullptr);
  box->SetText("  Flow two ");
  wiring_test::Render(*state, scene);  // the window draws the dialog before a key can reach it
  ASSERT_EQ(scene.Focused(), box);
  scene.KeyDown({tirsane::Key::Enter});
  wiring_test::Settle(*state);
  wiring_test::Render(*state, scene);
  EXPECT_EQ(scene.Dialogs().size(), dialogs);
  EXPECT_EQ(page.Name(), "Flow two");
}

// Steps not saved yet stay as a draft of their workflow: opening another workflow, or closing the
// window, loses none of them; reopening puts them back (one undo shows the saved steps) and says so;
// a save ends the draft.
TEST_F(ChatWorkflowsWiringTest, UnsavedStepsComeBackWhenTheWorkflowOpensAgain) {
  auto state = Build();
  auto& page = *state->WorkflowsPage;
  Create(*state, "First", false);
  const std::string first = *state->OpenWorkflowId;
  WorkflowCanvasTestApi(*page.Canvas()).CanvasMenu({60, 60})[0]->Items[8]->Clicked.Invoke();  // Output
  Create(*state, "Second", false);
  EXPECT_TRUE(page.Canvas()->Graph().Nodes.empty());

  OpenOnFrames(state, first);
  EXPECT_EQ(page.Canvas()->Graph().Nodes.size(), 1u);
  EXPECT_NE(page.Status()->Text().find("unsaved"), std::string::npos) << page.Status()->Text();
  ChatWorkflowsWiring::UndoRedo(state, false);
  EXPECT_TRUE(page.Canvas()->Graph().Nodes.empty());
  ChatWorkflowsWiring::UndoRedo(state, true);
  EXPECT_EQ(page.Canvas()->Graph().Nodes.size(), 1u);
  wiring_test::Settle(*state);

  {
    module_test::ChatHost again(folder_.Path());
    auto reopened = again.Build();
    OpenOnFrames(reopened, first);
    EXPECT_EQ(reopened->WorkflowsPage->Canvas()->Graph().Nodes.size(), 1u);
    wiring_test::Settle(*reopened);
  }

  page.SaveWorkflowRequested.Invoke();
  wiring_test::Settle(*state);
  ASSERT_EQ(page.Status()->Text(), "Saved");
  const auto second = std::find_if(page.Library()->Rows().begin(), page.Library()->Rows().end(),
                                   [](const auto& row) { return row.first.Name == "Second"; });
  ASSERT_NE(second, page.Library()->Rows().end());
  // Two quick clicks: the later one's workflow is shown, whichever read ends first.
  base::Task<> toSecond = ChatWorkflowsWiring::OpenWorkflowAsync(state, second->first.Id);
  base::Task<> toFirst = ChatWorkflowsWiring::OpenWorkflowAsync(state, first);
  state->Work->Track(toSecond);
  state->Work->Track(toFirst);
  ASSERT_TRUE(wiring_test::ModuleFramesUntil(
      *state, [&] { return toSecond.IsCompleted() && toFirst.IsCompleted(); }));
  EXPECT_EQ(page.Canvas()->Graph().Nodes.size(), 1u);
  EXPECT_EQ(page.Status()->Text(), "");
}

// A workflow of one Output step made on a fresh chat composition; its id.
std::string MakeOneStepWorkflow(const std::shared_ptr<ChatCompositionState>& state, const std::string& name) {
  state->Work->Track(ChatWorkflowsWiring::CreateWorkflowAsync(state, name, false));
  wiring_test::Settle(*state);
  auto& page = *state->WorkflowsPage;
  WorkflowCanvasTestApi(*page.Canvas()).CanvasMenu({60, 60})[0]->Items[8]->Clicked.Invoke();  // Output
  wiring_test::Settle(*state);
  return *state->OpenWorkflowId;
}

// A draft that cannot be read, whatever stands in its place, never stops the designer nor holds it:
// the stored workflow opens with its saved steps and the header says why the draft was not used; what
// stood there is moved aside, never deleted, and a draft equal to what is stored is let go.
TEST_F(ChatWorkflowsWiringTest, ADraftThatCannotBeReadLeavesTheStoredWorkflowOpen) {
  namespace fs = std::filesystem;
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> plant;
    const char* said;
  };
  const std::vector<Case> cases = {
      {"a folder", [](const fs::path& at) { fs::create_directories(at / "inner"); },
       "the draft is not a regular file"},
      {"a FIFO", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); },
       "the draft is not a regular file"},
      {"a link to /dev/zero", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); },
       "the draft is not a regular file"},
      {"a 2 GB file",
       [](const fs::path& at) {
         std::ofstream(at).close();
         fs::resize_file(at, 2ull << 30);  // sparse: no disk is used
       },
       "the draft is larger than 64 MB"},
      {"damaged JSON", [](const fs::path& at) { std::ofstream(at) << "{\"Nodes\": [{"; },
       "the draft is damaged"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    module_test::ChatFolder folder;
    std::string id;
    fs::path drafts;
    {
      module_test::ChatHost first(folder.Path());
      auto state = first.Build();
      auto& page = *state->WorkflowsPage;
      MakeOneStepWorkflow(state, "Stored");
      page.SaveWorkflowRequested.Invoke();
      wiring_test::Settle(*state);
      ASSERT_EQ(page.Status()->Text(), "Saved");
      id = *state->OpenWorkflowId;
      drafts = fs::path(state->ChatDir) / "workflow-drafts";
    }
    fs::create_directories(drafts);
    const fs::path draft = drafts / (id + ".json");
    fs::remove_all(draft);
    c.plant(draft);

    module_test::ChatHost again(folder.Path());
    const auto start = std::chrono::steady_clock::now();
    auto reopened = again.Build();
    wiring_test::Settle(*reopened);
    auto& page = *reopened->WorkflowsPage;
    EXPECT_NE(page.Status()->Text().find(c.said), std::string::npos) << page.Status()->Text();
    OpenOnFrames(reopened, id);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20))
        << "nothing waits on the draft";
    EXPECT_EQ(page.Name(), "Stored");
    EXPECT_EQ(page.Canvas()->Graph().Nodes.size(), 1u) << "the saved steps";
    // Said when it opened at the start; the open after finds the way clear.
    bool movedAside = false;
    for (const auto& entry : fs::directory_iterator(drafts))
      movedAside |= entry.path().filename().string().starts_with(id + ".json.unreadable-");
    EXPECT_TRUE(movedAside);
    EXPECT_FALSE(fs::exists(fs::symlink_status(draft)));
    wiring_test::Settle(*reopened);
  }
}

// The header says why a draft was set aside, naming what stood there.
TEST_F(ChatWorkflowsWiringTest, ADraftSetAsideIsSaidInTheHeader) {
  namespace fs = std::filesystem;
  auto state = Build();
  auto& page = *state->WorkflowsPage;
  Create(*state, "Stored", false);
  const std::string id = *state->OpenWorkflowId;
  const fs::path drafts = fs::path(state->ChatDir) / "workflow-drafts";
  fs::create_directories(drafts / (id + ".json"));
  OpenOnFrames(state, id);
  EXPECT_NE(page.Status()->Text().find("not a regular file"), std::string::npos) << page.Status()->Text();
  EXPECT_EQ(page.Status()->Text().find("Unsaved steps set aside"), 0u) << page.Status()->Text();
  std::ofstream(drafts / (id + ".json")) << "[not a snapshot";
  OpenOnFrames(state, id);
  EXPECT_NE(page.Status()->Text().find("damaged"), std::string::npos) << page.Status()->Text();
  EXPECT_TRUE(page.Canvas()->Graph().Nodes.empty());
  // What a save the close overtook leaves: a draft equal to what is stored, let go without a word.
  std::ofstream(drafts / (id + ".json")) << WorkflowGraphSnapshot::Write(page.Canvas()->Graph());
  OpenOnFrames(state, id);
  wiring_test::Settle(*state);
  EXPECT_EQ(page.Status()->Text(), ChatWorkflowsPage::FirstStepHint);
  EXPECT_FALSE(fs::exists(drafts / (id + ".json")));
}

// Drafts are the user's alone and written as every other file of the profile: an owner-only folder and
// file whatever the umask, a temporary of its own (a link planted at the old fixed name leads nowhere
// it could write), and the edit's frame only queues the write.
TEST_F(ChatWorkflowsWiringTest, DraftsAreOwnerOnlyAndWrittenThroughTheProgramsWriter) {
  namespace fs = std::filesystem;
  const mode_t before = ::umask(022);
  auto state = Build();
  auto& page = *state->WorkflowsPage;
  Create(*state, "Private", false);
  const std::string id = *state->OpenWorkflowId;
  const fs::path drafts = fs::path(state->ChatDir) / "workflow-drafts";
  module_test::ChatFolder outside;
  const fs::path victim = outside.Path() / "victim.txt";
  std::ofstream(victim) << "untouched";
  fs::create_directories(drafts);
  fs::create_symlink(victim, drafts / (id + ".json.tmp"));
  WorkflowCanvasTestApi(*page.Canvas()).CanvasMenu({60, 60})[0]->Items[8]->Clicked.Invoke();  // Output
  wiring_test::Settle(*state);
  ::umask(before);
  const fs::path draft = drafts / (id + ".json");
  ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(draft)));
  EXPECT_EQ(fs::status(drafts).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(fs::status(draft).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  std::ifstream kept(victim);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "untouched");
}

// A draft whose steps stand far out of range restores; its Save is answered either way, never left at
// "Saving…".
TEST_F(ChatWorkflowsWiringTest, ASaveOfADraftOutOfRangeIsAnswered) {
  namespace fs = std::filesystem;
  // As the file holds them: past what a step's place can hold too.
  for (const char* at : {"3e38", "-3e38", "1e39", "1e308"}) {
    SCOPED_TRACE(at);
    module_test::ChatFolder folder;
    module_test::ChatHost host(folder.Path());
    auto state = host.Build();
    auto& page = *state->WorkflowsPage;
    const std::string id = MakeOneStepWorkflow(state, "Far");
    WorkflowGraph graph = page.Canvas()->Graph();
    ASSERT_EQ(graph.Nodes.size(), 1u);
    auto far = std::make_shared<WorkflowGraphNode>(*graph.Nodes[0]);
    far->X = 12345.5f;
    far->Y = 12345.5f;
    graph.Nodes[0] = far;
    std::string snapshot = WorkflowGraphSnapshot::Write(graph);
    for (auto found = snapshot.find("12345.5"); found != std::string::npos; found = snapshot.find("12345.5"))
      snapshot.replace(found, 7, at);
    const fs::path drafts = fs::path(state->ChatDir) / "workflow-drafts";
    std::ofstream(drafts / (id + ".json"), std::ios::trunc) << snapshot;
    OpenOnFrames(state, id);
    page.SaveWorkflowRequested.Invoke();
    wiring_test::Settle(*state);
    EXPECT_NE(page.Status()->Text(), "Saving\u2026");
    EXPECT_TRUE(
        page.Status()->Text() == "Saved" ||
        page.Status()->Text() ==
            "Not saved: a step stands out of the canvas's range. Undo, or move it back, and save again.")
        << page.Status()->Text();
  }
}

// A copy of the sample over an agents folder that cannot be written says why, and nothing of it is
// made: no workflow, no agent.
TEST_F(ChatWorkflowsWiringTest, FromSampleOverAnUnwritableAgentsFolderSaysWhyAndMakesNothing) {
  namespace fs = std::filesystem;
  auto state = Build();
  auto& page = *state->WorkflowsPage;
  const fs::path agents = fs::path(state->ChatDir) / "cache" / "agents";
  fs::remove_all(agents);
  fs::create_directories(agents.parent_path());
  std::ofstream(agents) << "not a folder";
  Create(*state, "Triage", true);
  // The refusal is said where the copy's work lands, on the frame.
  wiring_test::ModuleFramesUntil(
      *state, [&] { return page.Status()->Text().find("Not created") != std::string::npos; });
  EXPECT_NE(page.Status()->Text().find("Not created"), std::string::npos) << page.Status()->Text();
  EXPECT_NE(page.Status()->Text().find("agents"), std::string::npos) << page.Status()->Text();
  const auto stored = state->Store->ListWorkflowsAsync({}).Result();
  EXPECT_TRUE(!stored || stored->empty());
  EXPECT_TRUE(page.NothingOpen());
}

// Refuses every write of a regular file while it lives (a full disk, as far as the program can tell).
class WritesRefused {
 public:
  WritesRefused() {
    ::getrlimit(RLIMIT_FSIZE, &before_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit none = before_;
    none.rlim_cur = 0;
    ::setrlimit(RLIMIT_FSIZE, &none);
  }
  ~WritesRefused() {
    ::setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, previous_);
  }

 private:
  rlimit before_{};
  void (*previous_)(int) = nullptr;
};

// A profile nothing can be written to still opens what it holds: the start's own save fails, and the
// workflows, the chat and its account are there.
TEST_F(ChatWorkflowsWiringTest, AProfileThatCannotBeWrittenStillOpensWhatItHolds) {
  module_test::ChatFolder folder;
  {
    module_test::ChatHost first(folder.Path());
    auto state = first.Build();
    MakeOneStepWorkflow(state, "Kept");
    state->WorkflowsPage->SaveWorkflowRequested.Invoke();
    wiring_test::Settle(*state);
    ASSERT_EQ(state->WorkflowsPage->Status()->Text(), "Saved");
  }
  WritesRefused full;
  module_test::ChatHost again(folder.Path());
  auto state = again.Build();
  wiring_test::Settle(*state);
  // The start's library is read off the frame and is no work of the module's: its rows come with it.
  ASSERT_TRUE(wiring_test::ModuleFramesUntil(
      *state, [&] { return !state->WorkflowsPage->Library()->Rows().empty(); }));
  ASSERT_EQ(state->WorkflowsPage->Library()->Rows().size(), 1u);
  EXPECT_EQ(state->WorkflowsPage->Name(), "Kept");
  EXPECT_EQ(state->WorkflowsPage->Canvas()->Graph().Nodes.size(), 1u);
}

// Many edits in a row: the draft on disk is the last canvas, and a forget after them wins too.
TEST(WorkflowDraftStoreTest, TheLatestKeepOrForgetWins) {
  namespace fs = std::filesystem;
  module_test::ChatFolder folder;
  WorkflowDraftStore store(folder.Path() / "workflow-drafts", nullptr);
  for (int i = 0; i < 200; ++i) store.Keep("w1", "{\"n\":" + std::to_string(i) + "}", "{}");
  EXPECT_EQ(store.Load("w1").Text, std::optional<std::string>("{\"n\":199}")) << "queued, read back";
  store.WaitForWrites();
  std::ifstream file(folder.Path() / "workflow-drafts" / "w1.json");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "{\"n\":199}");
  store.Keep("w1", "{\"n\":200}", "{}");
  store.Keep("w1", "{}", "{}");
  store.WaitForWrites();
  EXPECT_FALSE(fs::exists(folder.Path() / "workflow-drafts" / "w1.json"));
  EXPECT_FALSE(store.Load("w1").Text);
  for (const auto& entry : fs::directory_iterator(folder.Path() / "workflow-drafts"))
    ADD_FAILURE() << "left behind: " << entry.path();
}

TEST_F(ChatWorkflowsWiringTest, ACopyOfTheSampleSavesRenamesAndDuplicatesOnAFreshProfile) {
  auto state = Build();
  Create(*state, "Digest", true);
  auto& page = *state->WorkflowsPage;
  const std::string id = state->OpenWorkflowId.value_or("");
  // The copy brought the agents its two agent steps name.
  EXPECT_EQ(page.Canvas()->Graph().Node("classify")->Detail,
            std::optional<std::string>(ChatSampleAgents::ClassifierId));
  EXPECT_EQ(page.Canvas()->Graph().Node("summarise")->Detail,
            std::optional<std::string>(ChatSampleAgents::SummariserId));
  auto agentNames = [&] {
    std::vector<std::string> names;
    const auto agents = state->Store->ListAgentsAsync({}).Result();
    for (const ChatAgentData& agent : *agents) names.push_back(agent.Name.value_or(""));
    std::sort(names.begin(), names.end());
    return names;
  };
  EXPECT_EQ(agentNames(), (std::vector<std::string>{"Sample classifier", "Sample summariser"}));

  page.SaveWorkflowRequested.Invoke();
  wiring_test::Settle(*state);
  EXPECT_EQ(page.Status()->Text(), "Saved");
  for (const WorkflowIssue& issue : page.Footer()->Issues())
    EXPECT_NE(issue.Severity, WorkflowIssueSeverity::Error) << issue.Message;

  state->Rail->SetSelectedIndex(state->RailIndex("Workflows"));
  wiring_test::Render(*state, *host_.app.Scene);
  page.RowActionRequested.Invoke(id, WorkflowRowAction::Rename);
  const auto& dialogs = host_.app.Scene->Dialogs();
  ASSERT_EQ(dialogs.size(), 1u);
  auto dialog = std::dynamic_pointer_cast<tirsane::Dialog>(dialogs.front().Element);
  BoxIn(*dialog->Content())->SetText("Morning digest");
  for (const auto& button : dialog->Buttons())
    if (button->Text() == "Rename") button->Clicked.Invoke();
  wiring_test::Settle(*state);
  EXPECT_EQ(page.Name(), "Morning digest");

  page.RowActionRequested.Invoke(id, WorkflowRowAction::Duplicate);
  wiring_test::Settle(*state);
  std::vector<std::string> rows;
  for (const auto& [row, view] : page.Library()->Rows()) rows.push_back(row.Name);
  EXPECT_EQ(rows, (std::vector<std::string>{"Morning digest", "Morning digest copy"}));

  // Another copy finds the agents there and adds none.
  Create(*state, "Second", true);
  EXPECT_EQ(agentNames(), (std::vector<std::string>{"Sample classifier", "Sample summariser"}));
}

// The sample's copy "Digest" open on the page, the primary pane on the model "m1".
void OpenACopyOfTheSample(const std::shared_ptr<ChatCompositionState>& state) {
  state->PrimaryPane->SetModel("m1");
  state->Work->Track(ChatWorkflowsWiring::CreateWorkflowAsync(state, "Digest", true));
  wiring_test::Settle(*state);
}

// The sample's copy, run on the designer with no agent factory of the host's: its agent steps run on
// the active account.
TEST_F(WiredModuleTest, ACopyOfTheSampleRunsOnTheActiveAccount) {
  host_.services.AddSingleton<IAgentChatClientFactory>(
      std::shared_ptr<IAgentChatClientFactory>(std::make_shared<test::EchoAgentClients>()));
  wiring_test::Seed(host_, [](ChatSettingsData& settings) {
    ProviderAccount account = wiring_test::Account("lab", "Lab", "http://127.0.0.1:1234/v1");
    account.Capabilities.AgentMode = true;
    settings.Accounts = base::wire::MakeList(std::vector<ProviderAccount>{account});
    settings.ActiveAccountId = "lab";
  });
  auto state = Build();
  OpenACopyOfTheSample(state);
  auto& page = *state->WorkflowsPage;
  page.RunRequested.Invoke();
  ASSERT_TRUE(FramesUntilTheRunEnded(*state));
  EXPECT_EQ(page.Canvas()->Graph().Node("classify")->RunState, WorkflowRunState::Done);
  EXPECT_EQ(page.Canvas()->Graph().Node("done")->RunState, WorkflowRunState::Done);
  EXPECT_EQ(page.RunPane()->Activity()->Title, "Ran \u00b7 Digest out");
}

// Agent chat clients that note the server each agent was made for; the first agent holds its step
// until let go, so a test can change the settings while a run is under way.
class HeldAgentClients final : public IAgentChatClientFactory {
 public:
  class Client final : public IAgentChatClient {
   public:
    Client(HeldAgentClients& owner, bool hold) : owner_(owner), hold_(hold) {}
    base::AsyncGenerator<AiUpdate> StreamAsync(std::vector<AiMessage>, std::vector<AiToolSpec>,
                                               base::CancellationToken token) override {
      while (hold_ && !owner_.Released) {
        base::Task<> waiting = base::Delay(std::chrono::milliseconds(2), token);
        co_await std::move(waiting);
      }
      AiUpdate update;
      update.Text = "clean";
      update.FinishReason = "stop";
      co_yield update;
    }

   private:
    HeldAgentClients& owner_;
    bool hold_;
  };

  std::shared_ptr<IAgentChatClient> Create(const std::optional<ModelEndpoint>& endpoint,
                                           const std::string&) override {
    std::lock_guard lock(lock_);
    servers_.push_back(endpoint ? endpoint->BaseUrl : std::string());
    return std::make_shared<Client>(*this, servers_.size() == 1);
  }
  std::vector<std::string> Servers() {
    std::lock_guard lock(lock_);
    return servers_;
  }

  std::atomic<bool> Released = false;

 private:
  std::mutex lock_;
  std::vector<std::string> servers_;
};

// Two agent steps in a row, then the output.
WorkflowGraph TwoAgentGraph() {
  GraphBuilder graph;
  graph.Step("first", WorkflowStepKind::Agent, "First", ChatSampleAgents::ClassifierId, 60, 60);
  graph.Step("second", WorkflowStepKind::Agent, "Second", ChatSampleAgents::SummariserId, 300, 60);
  graph.Step("out", WorkflowStepKind::Output, "Out", "returns it", 540, 60);
  graph.Link("e1", "first", 0, "second");
  graph.Link("e2", "second", 0, "out");
  return graph.Graph;
}

// A run takes the account it runs on when it starts, on the interface thread: the settings that thread
// replaces are not read by the run's own thread, and an account made active during a run applies from
// the next run on.
TEST_F(WiredModuleTest, ARunKeepsTheAccountItStartedOnAndTheNextRunTakesTheNewOne) {
  auto clients = std::make_shared<HeldAgentClients>();
  host_.services.AddSingleton<IAgentChatClientFactory>(std::shared_ptr<IAgentChatClientFactory>(clients));
  wiring_test::Seed(host_, [](ChatSettingsData& settings) {
    ProviderAccount first = wiring_test::Account("lab", "Lab", "http://127.0.0.1:1234/v1");
    ProviderAccount second = wiring_test::Account("bench", "Bench", "http://127.0.0.1:5678/v1");
    first.Capabilities.AgentMode = second.Capabilities.AgentMode = true;
    settings.Accounts = base::wire::MakeList(std::vector<ProviderAccount>{first, second});
    settings.ActiveAccountId = "lab";
  });
  auto state = Build();
  OpenACopyOfTheSample(state);
  auto& page = *state->WorkflowsPage;
  page.Canvas()->SetGraph(TwoAgentGraph());

  page.RunRequested.Invoke();
  ASSERT_TRUE(ModuleFramesUntil(*state, [&] { return clients->Servers().size() == 1; }));
  // What a Save of the accounts page does to the settings, while the first step is going.
  ChatSettingsData changed = state->Settings;
  changed.ActiveAccountId = "bench";
  state->Settings = changed;
  clients->Released = true;
  ASSERT_TRUE(FramesUntilTheRunEnded(*state));
  EXPECT_EQ(page.RunPane()->Activity()->Title, "Ran \u00b7 Out");
  EXPECT_EQ(clients->Servers(),
            (std::vector<std::string>{"http://127.0.0.1:1234/v1", "http://127.0.0.1:1234/v1"}));

  page.RunRequested.Invoke();
  ASSERT_TRUE(FramesUntilTheRunEnded(*state));
  const std::vector<std::string> servers = clients->Servers();
  ASSERT_EQ(servers.size(), 4u);
  EXPECT_EQ(servers[2], "http://127.0.0.1:5678/v1");
  EXPECT_EQ(servers[3], "http://127.0.0.1:5678/v1");
}

TEST(ChatWorkflowsDeleteMessageTest, NamesRunsAndReferences) {
  EXPECT_EQ(ChatWorkflowsWiring::DeleteMessage(0, {}), "Nothing else references it.");
  EXPECT_EQ(ChatWorkflowsWiring::DeleteMessage(1, {"A"}),
            "1 run keep their history \u2014 the workflow chip reads \"deleted\".\n\n\u201cA\u201d "
            "references this as "
            "a sub-workflow and will fail validation until re-pointed.");
  EXPECT_EQ(
      ChatWorkflowsWiring::DeleteMessage(2, {"A", "B"}),
      "2 runs keep their history \u2014 the workflow chip reads \"deleted\".\n\n\u201cA\u201d, \u201cB\u201d "
      "reference this as a sub-workflow and will fail validation until re-pointed.");
}

TEST_F(ChatWorkflowsWiringTest, DrawsTheSampleOnTheWorkflowsPage) {
  auto state = Build();
  Create(*state, "Triage a bug report", true);
  state->Shell->ShowPage(state->Shell->WorkflowsHost());
  wiring_test::Render(*state, *host_.app.Scene, "chat-workflows-sample.png");
}

}  // namespace
}  // namespace modules::chat

namespace modules::chat {
namespace {

// A chain of `count` agent steps, ended by an output step when `ended`.
WorkflowGraph LongChain(int count, bool ended) {
  GraphBuilder built;
  std::vector<std::string> ids;
  for (int i = 0; i < count; ++i) ids.push_back("s" + std::to_string(i));
  for (int i = 0; i < count; ++i)
    built.Step(ids[i].c_str(), WorkflowStepKind::Agent, "Step", "a1", 60.0f + 200.0f * static_cast<float>(i),
               60);
  if (ended) built.Step("out", WorkflowStepKind::Output, "Out", "", 60.0f + 200.0f * count, 60);
  std::vector<std::string> edgeIds;
  for (int i = 0; i < count; ++i) edgeIds.push_back("e" + std::to_string(i));
  for (int i = 0; i + 1 < count; ++i) built.Link(edgeIds[i].c_str(), ids[i].c_str(), 0, ids[i + 1].c_str());
  if (ended) built.Link(edgeIds[count - 1].c_str(), ids[count - 1].c_str(), 0, "out");
  return built.Graph;
}

// A canvas too large to validate within a frame is validated on the pool: the edit's frame does not
// wait for it, its problems are shown when they land, and of two quick edits the later one's are.
TEST_F(ChatWorkflowsWiringTest, ALargeCanvasIsValidatedOffTheFrameAndTheLatestEditWins) {
  auto state = Build();
  Create(*state, "Long", false);
  auto& page = *state->WorkflowsPage;
  const auto codes = [&] {
    std::vector<std::string> found;
    for (const WorkflowIssue& issue : page.Footer()->Issues()) found.push_back(issue.Code);
    return found;
  };
  const auto before = codes();
  ASSERT_EQ(before, std::vector<std::string>{"WF001"});
  // No output: WF009. Then the same chain ended by an output: nothing to report.
  page.Canvas()->SetGraph(LongChain(2500, false));
  page.Edited.Invoke(WorkflowEdit{WorkflowEditKind::AddNode, "", "Add"});
  page.Canvas()->SetGraph(LongChain(2500, true));
  page.Edited.Invoke(WorkflowEdit{WorkflowEditKind::AddNode, "", "Add"});
  EXPECT_EQ(codes(), before) << "shown on the frame that made the edit";
  EXPECT_TRUE(wiring_test::ModuleFramesUntil(*state, [&] { return codes().empty(); }));
  // The first edit's answer, had it come, would have landed by now.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  wiring_test::Frame(*state);
  EXPECT_TRUE(codes().empty());
  wiring_test::Settle(*state);
}

}  // namespace
}  // namespace modules::chat
