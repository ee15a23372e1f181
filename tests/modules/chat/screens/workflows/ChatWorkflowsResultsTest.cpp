#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Text.h"
#include "modules/chat/contracts/AgentRunData.h"
#include "modules/chat/contracts/ChatAgentData.h"
#include "modules/chat/contracts/ChatSessionData.h"
#include "modules/chat/contracts/IChatStore.h"
#include "modules/chat/screens/ChatActivityBlock.h"
#include "modules/chat/screens/ChatRunsPage.h"
#include "modules/chat/screens/ChatRunsWiring.h"
#include "modules/chat/screens/ChatSampleAgents.h"
#include "modules/chat/screens/ChatWorkbench.h"
#include "modules/chat/screens/ElementTexts.h"
#include "modules/chat/screens/RunRowView.h"
#include "modules/chat/screens/StickScrollView.h"
#include "modules/chat/screens/workflows/ChatWorkflowsWiringFixture.h"
#include "modules/chat/screens/workflows/WorkflowApprovalCard.h"
#include "modules/chat/screens/workflows/WorkflowCanvasFixture.h"
#include "modules/chat/screens/workflows/WorkflowEventsPane.h"
#include "modules/chat/screens/workflows/WorkflowLibraryPanel.h"
#include "modules/chat/screens/workflows/WorkflowRunPane.h"
#include "support/FrameReadRefusal.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/MenuItem.h"
#include "tirsane/controls/TabControl.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/data/WindowedStack.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/shell/NavigationView.h"

namespace modules::chat {
namespace {

constexpr const char* ProbeReply = "Noted: the probe server answered.";

// A stored agent and an Agent step using it, connected to an Output.
void AgentToOutput(ChatCompositionState& s) {
  ChatAgentData agent;
  agent.Id = "probe-agent";
  agent.Name = "Probe agent";
  agent.Enabled = true;
  s.Store->SaveAgentAsync(agent, {}).GetResult();
  GraphBuilder graph;
  graph.Step("agent", WorkflowStepKind::Agent, "Agent", "probe-agent", 60, 60);
  graph.Step("out", WorkflowStepKind::Output, "Output", "", 300, 60, 0);
  graph.Link("e1", "agent", 0, "out");
  s.WorkflowsPage->Canvas()->SetGraph(std::move(graph.Graph));
  s.WorkflowsPage->Edited.Invoke(WorkflowEdit{WorkflowEditKind::Connect, "", "Connect"});
}

std::shared_ptr<RunRowView> FirstRunRow(ChatCompositionState& s) {
  auto page = std::dynamic_pointer_cast<ChatRunsPage>(s.Shell->RunsHost()->Content());
  if (!page) return nullptr;
  for (const auto& child : page->List()->Children())
    if (auto row = std::dynamic_pointer_cast<RunRowView>(child)) return row;
  return nullptr;
}

bool HasEvent(ChatWorkflowsPage& page, const std::string& text) {
  page.EventsPane()->Layout();
  const auto& rows = page.EventsPane()->Rows();
  return std::any_of(rows.begin(), rows.end(), [&](const WorkflowEventRow& row) { return row.Text == text; });
}

// A blank workflow's Agent → Output run: the model's reply is drawn in the run pane under the steps,
// kept with the stored run and shown with it on the Runs page, whose row names the workflow. With no
// inputs the agent is asked the workflow's name, not an empty message.
TEST_F(ChatWorkflowsWiringTest, ARunsReplyIsShownInThePaneKeptAndOnTheRunsPage) {
  agents_->Answer = ProbeReply;
  auto state = Build();
  Create(*state, "Probe", false);
  auto& page = *state->WorkflowsPage;
  AgentToOutput(*state);
  page.SaveWorkflowRequested.Invoke();
  wiring_test::Settle(*state);
  ASSERT_EQ(page.Status()->Text(), "Saved");
  state->Shell->ShowPage(state->Shell->WorkflowsHost());
  page.ShowRunTab();
  ASSERT_TRUE(RunToTheEnd(*state));
  wiring_test::Render(*state, *host_.app.Scene, "chat-workflows-run-reply.png");

  EXPECT_EQ(page.RunPane()->Activity()->Title, "Ran \u00b7 Output");
  EXPECT_EQ(page.RunPane()->RunText(), ProbeReply);
  EXPECT_FALSE(page.RunPane()->RunTextScroll()->Bounds().IsEmpty()) << "the reply is in view";
  ASSERT_FALSE(agents_->Prompts().empty());
  EXPECT_EQ(agents_->Prompts().back(), "Probe");

  const auto runs = state->Store->ListRunsAsync({}).Result();
  ASSERT_TRUE(runs && runs->size() == 1u);
  EXPECT_EQ(runs->front().Output, std::optional<std::string>(ProbeReply));

  // The page reads the runs off the frame: its rows come with the read's landing.
  ChatRunsWiring::ShowRuns(state);
  ASSERT_TRUE(wiring_test::ModuleFramesUntil(*state, [&] { return !state->RunsRead; }));
  wiring_test::Render(*state, *host_.app.Scene, "chat-runs-run-reply.png");
  const auto row = FirstRunRow(*state);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->Block()->Title, "Probe \u00b7 Ran \u00b7 Output");
  ASSERT_NE(row->OutputText(), nullptr);
  EXPECT_EQ(row->OutputText()->Text(), ProbeReply);
  EXPECT_TRUE(row->OutputText()->Selectable());
  EXPECT_GT(row->Bounds().Height(), row->Block()->BlockHeight()) << "the row grows by the reply";
}

// A rename changes the name only: any free name is taken whatever the graph holds, one another
// workflow has (in any case) is refused with Create's sentence, and the library keeps one row of it.
TEST_F(ChatWorkflowsWiringTest, ARenameChangesTheNameOnly) {
  struct Case {
    const char* Name;
    bool Steps;           // a step on the canvas, not saved
    std::string To;       // "#" stands for the case's number: every case has names of its own in the store
    std::string Refusal;  // none: renamed
  };
  const Case cases[] = {
      {"a blank workflow with no steps", false, "Renamed #", ""},
      {"with unsaved steps", true, "Renamed #", ""},
      {"its own name in another case", false, "FLOW #", ""},
      {"another's name", false, "Other #", "Not renamed: A workflow named 'Other #' already exists."},
      {"another's name in another case", true, "oTHER #",
       "Not renamed: A workflow named 'Other #' already exists."},
  };
  int number = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string n = std::to_string(++number);
    auto numbered = [&](std::string text) {
      for (auto at = text.find('#'); at != std::string::npos; at = text.find('#')) text.replace(at, 1, n);
      return text;
    };
    const std::string to = numbered(c.To), refusal = numbered(c.Refusal);
    const std::string flowName = "Flow " + n, otherName = "Other " + n;
    auto state = Build();
    auto& page = *state->WorkflowsPage;
    Create(*state, otherName, false);
    Create(*state, flowName, false);
    ASSERT_EQ(page.Name(), flowName);
    const std::string flow = *state->OpenWorkflowId;
    if (c.Steps)
      WorkflowCanvasTestApi(*page.Canvas()).CanvasMenu({60, 60})[0]->Items[0]->Clicked.Invoke();  // Agent
    const auto steps = page.Canvas()->Graph().Nodes.size();
    state->Shell->ShowPage(state->Shell->WorkflowsHost());
    wiring_test::Render(*state, *host_.app.Scene);
    const auto dialogs = host_.app.Scene->Dialogs().size();
    ChatWorkflowsWiring::ShowRenameWorkflowDialog(state, flow);
    ASSERT_EQ(host_.app.Scene->Dialogs().size(), dialogs + 1);
    auto dialog = std::dynamic_pointer_cast<tirsane::Dialog>(host_.app.Scene->Dialogs().back().Element);
    ASSERT_TRUE(dialog);
    auto box = std::dynamic_pointer_cast<tirsane::TextBox>(dialog->Content());
    ASSERT_TRUE(box);
    box->SetText(to);
    dialog->Buttons()[1]->Clicked.Invoke();
    wiring_test::Settle(*state);
    std::vector<std::string> names;
    for (const auto& [row, view] : page.Library()->Rows())
      if (row.Name.ends_with(" " + n)) names.push_back(row.Name);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(page.Canvas()->Graph().Nodes.size(), steps) << "the canvas keeps what it shows";
    if (refusal.empty()) {
      EXPECT_EQ(page.Name(), to);
      std::vector<std::string> expected{otherName, to};
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(names, expected) << "one row of each name";
      EXPECT_EQ(host_.app.Scene->Dialogs().size(), dialogs) << "the dialog closed";
      continue;
    }
    // The refusal is the dialog's sentence under its name box.
    EXPECT_EQ(dialog->Problem(), refusal);
    EXPECT_EQ(page.Name(), flowName);
    EXPECT_EQ(names, (std::vector<std::string>{flowName, otherName}));
    dialog->Buttons()[0]->Clicked.Invoke();
    wiring_test::Render(*state, *host_.app.Scene);
  }
}

// A copy takes a free name; a second copy of the same name is refused on its row, and a later copy
// that succeeds leaves no refusal behind.
TEST_F(ChatWorkflowsWiringTest, ADuplicatesRefusalGoesWithALaterSuccess) {
  auto state = Build();
  auto& page = *state->WorkflowsPage;
  Create(*state, "Flow", false);
  WorkflowCanvasTestApi(*page.Canvas()).CanvasMenu({60, 60})[0]->Items[8]->Clicked.Invoke();  // Output
  page.SaveWorkflowRequested.Invoke();
  wiring_test::Settle(*state);
  const std::string flow = *state->OpenWorkflowId;
  auto notes = [&] {
    std::vector<std::string> shown;
    for (const auto& [row, view] : page.Library()->Rows())
      if (!view->Note().empty()) shown.push_back(view->Note());
    if (page.Status()->Text().rfind("Not duplicated", 0) == 0) shown.push_back(page.Status()->Text());
    return shown;
  };
  page.RowActionRequested.Invoke(flow, WorkflowRowAction::Duplicate);
  wiring_test::Settle(*state);
  page.RowActionRequested.Invoke(flow, WorkflowRowAction::Duplicate);
  wiring_test::Settle(*state);
  EXPECT_EQ(page.Library()->Rows().size(), 2u) << "one copy of that name";
  EXPECT_EQ(notes(),
            std::vector<std::string>{"Not duplicated: A workflow named 'Flow copy' already exists."});

  std::string copy;
  for (const auto& [row, view] : page.Library()->Rows())
    if (row.Name == "Flow copy") copy = row.Id;
  page.RowActionRequested.Invoke(copy, WorkflowRowAction::Duplicate);
  wiring_test::Settle(*state);
  EXPECT_EQ(page.Library()->Rows().size(), 3u);
  EXPECT_EQ(notes(), std::vector<std::string>{});
}

// Create, Duplicate and Rename read every stored workflow: the clicks hand that to the pool, and what each
// did is said once it lands. A second Duplicate pressed while the first copies is not made beside it.
TEST_F(ChatWorkflowsWiringTest, CreateDuplicateAndRenameReadNoStoredFileOnTheFrame) {
  auto state = Build();
  auto& page = *state->WorkflowsPage;
  test_support::FrameReadRefusal refusal;
  auto click = [&](const std::function<void()>& act) {
    tirsane::FrameContextScope onFrame(state->Dispatcher);
    act();
  };
  click([&] { state->Work->Track(ChatWorkflowsWiring::CreateWorkflowAsync(state, "Flow", false)); });
  wiring_test::Settle(*state);
  ASSERT_TRUE(state->OpenWorkflowId);
  const std::string flow = *state->OpenWorkflowId;
  // A workflow of one step can be copied.
  WorkflowCanvasTestApi(*page.Canvas()).CanvasMenu({60, 60})[0]->Items[8]->Clicked.Invoke();  // Output
  click([&] { page.SaveWorkflowRequested.Invoke(); });
  wiring_test::Settle(*state);
  ASSERT_EQ(page.Status()->Text(), "Saved");

  click([&] {
    page.RowActionRequested.Invoke(flow, WorkflowRowAction::Duplicate);
    page.RowActionRequested.Invoke(flow, WorkflowRowAction::Duplicate);
  });
  wiring_test::Settle(*state);
  std::vector<std::string> names;
  for (const auto& [row, view] : page.Library()->Rows()) {
    names.push_back(row.Name);
    EXPECT_EQ(view->Note(), "") << row.Name;
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Flow", "Flow copy"}));

  click([&] { state->Rail->SetSelectedIndex(state->RailIndex("Workflows")); });
  wiring_test::Render(*state, *host_.app.Scene);
  click([&] { page.RowActionRequested.Invoke(flow, WorkflowRowAction::Rename); });
  ASSERT_EQ(host_.app.Scene->Dialogs().size(), 1u);
  auto dialog = std::dynamic_pointer_cast<tirsane::Dialog>(host_.app.Scene->Dialogs().front().Element);
  std::dynamic_pointer_cast<tirsane::TextBox>(dialog->Content())->SetText("Morning digest");
  click([&] {
    for (const auto& button : dialog->Buttons())
      if (button->Text() == "Rename") button->Clicked.Invoke();
  });
  wiring_test::Settle(*state);
  EXPECT_EQ(page.Name(), "Morning digest");
}

// The sample's copy reaches its gate for the answers a model gives to "clean" (blanks around it, any
// case, a closing full stop); an answer that matches no way ends at the output, and the events say
// which way was taken and why.
TEST_F(ChatWorkflowsWiringTest, TheSamplesGateReadsTheVerdictAsAModelGivesIt) {
  struct Case {
    std::string Answer;
    bool Gate;
  };
  const Case cases[] = {
      {"Clean ", true}, {"Clean.", true},   {" CLEAN\n", true},
      {"clean", true},  {"unclean", false}, {"maybe", false},
  };
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "quarnix-verdict-folder";
  std::filesystem::create_directories(folder);
  int number = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE("answer \"" + c.Answer + "\"");
    agents_->Answer = c.Answer;
    auto state = Build();
    auto& page = *state->WorkflowsPage;
    // A linked folder, so that the digest's tool step lists something on the way to the gate.
    LinkFolder(*state, folder);
    Create(*state, "Digest " + std::to_string(++number), true);
    state->Shell->ShowPage(state->Shell->WorkflowsHost());
    page.ShowRunTab();
    page.RunRequested.Invoke();
    ASSERT_TRUE(wiring_test::ModuleFramesUntil(*state, [&] {
      page.Layout();
      return page.RunPane()->ApprovalCard()->Approval() != nullptr || !page.Footer()->Busy();
    }));
    const bool gated = page.RunPane()->ApprovalCard()->Approval() != nullptr;
    EXPECT_EQ(gated, c.Gate);
    if (gated) page.RunPane()->ApprovalCard()->Approval()->Deny();
    ASSERT_TRUE(FramesUntilTheRunEnded(*state));
    const std::string said = "Spam? took its default way to Digest out: no case held for \u201c" +
                             base::Trim(c.Answer) + "\u201d.";
    EXPECT_EQ(HasEvent(page, said), !c.Gate);
  }
}

// An Agent step's card names its agent; a step whose agent is gone shows the id it holds.
TEST_F(ChatWorkflowsWiringTest, AnAgentCardNamesItsAgent) {
  auto state = Build();
  auto& page = *state->WorkflowsPage;
  Create(*state, "Digest", true);
  auto& canvas = *page.Canvas();
  const auto classify = canvas.Graph().Node("classify");
  ASSERT_NE(classify, nullptr);
  const auto agent = state->Store->ListAgentsAsync({}).Result();
  std::string name;
  for (const auto& stored : *agent)
    if (stored.Id == ChatSampleAgents::ClassifierId) name = stored.Name.value_or("");
  ASSERT_FALSE(name.empty());
  // The names are read off the frame: an agent stored since is named once the library is listed again
  // (a save, an open) and they have landed.
  const auto namesLanded = [&] {
    wiring_test::Settle(*state);
    return wiring_test::ModuleFramesUntil(*state, [&] { return !state->WorkflowAgentsRead; });
  };
  ASSERT_TRUE(namesLanded());
  EXPECT_EQ(canvas.ShownDetail(*classify), std::optional<std::string>(name));
  EXPECT_EQ(canvas.ShownDetail(*canvas.Graph().Node("fetch")), std::optional<std::string>("list_files"));

  AgentToOutput(*state);
  page.SaveWorkflowRequested.Invoke();
  ASSERT_TRUE(namesLanded());
  EXPECT_EQ(canvas.ShownDetail(*canvas.Graph().Node("agent")), std::optional<std::string>("Probe agent"));
  state->Store->DeleteAgentAsync("probe-agent", {}).GetResult();
  ChatWorkflowsWiring::RefreshWorkflowLibrary(state);
  ASSERT_TRUE(namesLanded());
  EXPECT_EQ(canvas.ShownDetail(*canvas.Graph().Node("agent")), std::optional<std::string>("probe-agent"));
}

}  // namespace
}  // namespace modules::chat
