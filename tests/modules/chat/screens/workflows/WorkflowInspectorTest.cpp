/*
 * Builds small workflow graphs in memory, shows them in a WorkflowInspector and reads back its
 * labels, boxes, rows and bounds. AddStep and Link fill the harness graph and Select passes it to
 * Show, so a test that changes the graph by hand selects again before it looks. In the other
 * direction, setting a control's text or index writes into the node or the summary and raises
 * events, which the harness collects in Edits.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Text.h"
#include "modules/chat/screens/workflows/MonoLine.h"
#include "modules/chat/screens/workflows/WorkflowInspector.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/gfx/DrawRecorder.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/gfx/TextCheck.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/theme/ThemeScope.h"

namespace modules::chat {
namespace {

using tirsane::gfx::Rect;

// The returned pointer is the node the graph holds, not a copy, so a test can read what the
// inspector wrote into it.
std::shared_ptr<WorkflowGraphNode> AddStep(WorkflowGraph& graph, std::string id, WorkflowStepKind kind,
                                           std::string title, std::string detail = {}) {
  auto node = std::make_shared<WorkflowGraphNode>();
  node->Id = std::move(id);
  node->Kind = kind;
  node->Title = std::move(title);
  node->Detail = std::move(detail);
  graph.Nodes.push_back(node);
  return node;
}

// Joins output port 0 to input port 0. An edge left without a condition becomes the "otherwise"
// case of a condition step.
void Link(WorkflowGraph& graph, std::string id, std::string from, std::string to,
          std::string condition = {}) {
  auto edge = std::make_shared<WorkflowGraphEdge>();
  edge->Id = std::move(id);
  edge->From = {std::move(from), WorkflowPortSide::Out, 0};
  edge->To = {std::move(to), WorkflowPortSide::In, 0};
  edge->Condition = std::move(condition);
  graph.Edges.push_back(edge);
}

// The cast is unchecked, so each child of the cases list has to be a Label.
std::vector<std::string> CaseRows(const WorkflowInspector& inspector) {
  std::vector<std::string> rows;
  for (const auto& child : inspector.CasesList()->Children())
    rows.push_back(std::static_pointer_cast<tirsane::Label>(child)->Text());
  return rows;
}

struct InspectorHarness {
  WorkflowInspector Inspector;
  WorkflowGraph Graph;
  std::vector<WorkflowEdit> Edits;

  InspectorHarness() {
    Inspector.SetBounds(Rect::FromXYWH(0, 0, 300, 600));
    Inspector.SetAgentOptions([] {
      return std::vector<WorkflowReferenceOption>{{"ag-1", "Classifier"}, {"ag-2", "Writer"}};
    });
    // Subscribed before anything is shown, so an edit raised by a mere Show would be recorded too.
    // The handler captures this, so a harness has to stay where it was built.
    Inspector.Edited.Subscribe([this](const WorkflowEdit& edit) { Edits.push_back(edit); });
  }
  void Select(std::vector<std::string> nodes, std::vector<std::string> edges = {}) {
    Inspector.Show(Graph, WorkflowSelection{std::move(nodes), std::move(edges)});
  }
};

TEST(WorkflowInspectorTest, MixedOrDoubleSelectionShowsTheWorkflow) {
  InspectorHarness h;
  AddStep(h.Graph, "a", WorkflowStepKind::Tool, "Fetch");
  AddStep(h.Graph, "b", WorkflowStepKind::Output, "Out");
  Link(h.Graph, "ab", "a", "b");
  // The counts line comes from these three numbers and not from the graph, which holds two nodes
  // while the line reads "1 step".
  h.Inspector.SetSummary({"Flow", "Does things", "Workflows/Flow.workflow.json", 1, 1, 2});
  for (const auto& [nodes, edges] :
       std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>>{
           {{"a", "b"}, {}}, {{"a"}, {"ab"}}, {{}, {}}}) {
    h.Select(nodes, edges);
    EXPECT_EQ(h.Inspector.KindLabel()->Text(), "");
    EXPECT_EQ(h.Inspector.NameBox()->Text(), "Flow");
    EXPECT_EQ(h.Inspector.FileLine()->Text(), "Workflows/Flow.workflow.json");
    EXPECT_EQ(h.Inspector.CountsLine()->Text(), "1 step \u00b7 1 edge \u00b7 2 warnings");
    // Empty bounds mark a control that isn't on the current page. They are read straight after
    // Show, without a Layout call, so Show has to place the controls itself.
    EXPECT_FALSE(h.Inspector.NameBox()->Bounds().IsEmpty());
    EXPECT_TRUE(h.Inspector.TitleBox()->Bounds().IsEmpty());
  }
  h.Inspector.SetNothingOpen(true);
  h.Inspector.Apply();
  h.Inspector.Layout();
  EXPECT_EQ(h.Inspector.HintLabel()->Text(), "No workflow open \u2014 New workflow creates the first.");
  // The pane is narrower than the sentence: it wraps whole instead of ending mid-word.
  const auto& hint = h.Inspector.HintLabel()->Lines();
  EXPECT_GE(hint.size(), 2u);
  EXPECT_EQ(base::Join(" ", hint), "No workflow open \u2014 New workflow creates the first.");
  EXPECT_TRUE(h.Inspector.NameBox()->Bounds().IsEmpty());
  EXPECT_TRUE(h.Edits.empty());
}

TEST(WorkflowInspectorTest, AgentPickerMarksMissingAndEmptyChoices) {
  InspectorHarness h;
  auto agent = AddStep(h.Graph, "a", WorkflowStepKind::Agent, "Classify", "ag-gone");
  h.Select({"a"});
  // This reference is used again after the second Select, so the inspector has to keep one picker
  // and refill it.
  auto& picker = *h.Inspector.Picker();
  EXPECT_TRUE(h.Inspector.PickerMode());
  // An id that matches no option becomes an extra last entry, here index 2 after the two agents,
  // selected and marked as an error.
  EXPECT_EQ(picker.Items(), (std::vector<std::string>{"Classifier", "Writer", "ag-gone (not found)"}));
  EXPECT_EQ(picker.SelectedIndex(), 2);
  EXPECT_TRUE(picker.IsError());
  EXPECT_TRUE(h.Edits.empty());

  picker.SetSelectedIndex(1);
  EXPECT_FALSE(picker.IsError());
  EXPECT_EQ(agent->Detail, std::optional<std::string>("ag-2"));
  ASSERT_EQ(h.Edits.size(), 1u);
  // The key joins the property with the node's id.
  EXPECT_EQ(h.Edits[0], (WorkflowEdit{WorkflowEditKind::SetProperty, "detail:a", "Edit step"}));

  // Written straight into the node, which raises no event, so the picker follows at the next
  // Select.
  agent->Detail = "";
  h.Select({"a"});
  EXPECT_EQ(picker.SelectedIndex(), -1);
  EXPECT_EQ(picker.Placeholder(), "Choose an agent\u2026");
  EXPECT_TRUE(picker.IsError());
  EXPECT_EQ(h.Inspector.DetailCaption()->Text(), "Agent");
}

TEST(WorkflowInspectorTest, ConditionListsItsCases) {
  InspectorHarness h;
  AddStep(h.Graph, "c", WorkflowStepKind::Condition, "Route");
  AddStep(h.Graph, "big", WorkflowStepKind::Output, "Big");
  // With a blank title the case row falls back to the node's id.
  AddStep(h.Graph, "step-a", WorkflowStepKind::Output, "");
  Link(h.Graph, "e1", "c", "big", "=Local.n > 5");
  Link(h.Graph, "e2", "c", "step-a");
  h.Select({"c"});
  EXPECT_EQ(CaseRows(h.Inspector),
            (std::vector<std::string>{"1  =Local.n > 5  ->  Big", "\u00b0  otherwise  ->  step-a"}));
  EXPECT_FALSE(h.Inspector.CasesList()->Bounds().IsEmpty());

  h.Graph.Edges.pop_back();
  h.Select({"c"});
  EXPECT_EQ(CaseRows(h.Inspector).back(),
            "\u00b0  no default \u2014 a message matching no case would get stuck");
  h.Graph.Edges.clear();
  h.Select({"c"});
  EXPECT_EQ(CaseRows(h.Inspector).size(), 1u);
}

TEST(WorkflowInspectorTest, EditsGoIntoTheGraphAndTheSummary) {
  InspectorHarness h;
  auto step = AddStep(h.Graph, "s", WorkflowStepKind::Approval, "Gate", "Ship it?");
  h.Select({"s"});
  EXPECT_EQ(h.Inspector.DetailBox()->Text(), "Ship it?");
  EXPECT_EQ(h.Inspector.DetailCaption()->Text(), "Question shown to the person");
  EXPECT_TRUE(h.Edits.empty());
  h.Inspector.TitleBox()->SetText("Publish gate");
  EXPECT_EQ(step->Title, "Publish gate");
  EXPECT_EQ(h.Edits.back().CoalesceKey, "title:s");

  // One list takes both events so that their order can be compared: the summary must be out before
  // the edit.
  std::vector<std::string> order;
  h.Inspector.WorkflowEdited.Subscribe(
      [&](const WorkflowSummary& s) { order.push_back("summary " + s.Name); });
  h.Inspector.Edited.Subscribe([&](const WorkflowEdit& e) { order.push_back("edit " + e.CoalesceKey); });
  h.Inspector.SetSummary({"Flow", "", "", 1, 0, 0});
  h.Select({});
  EXPECT_TRUE(order.empty());
  h.Inspector.NameBox()->SetText("Renamed");
  EXPECT_EQ(order, (std::vector<std::string>{"summary Renamed", "edit workflow-name"}));
  EXPECT_EQ(h.Inspector.Summary().Name, "Renamed");
}

TEST(WorkflowInspectorTest, CountsText) {
  // A warning count of zero is left out, and the singular is used for exactly 1, so 0 takes the
  // plural "edges".
  EXPECT_EQ(WorkflowInspector::CountsText({"", "", "", 1, 0, 0}), "1 step \u00b7 0 edges");
  EXPECT_EQ(WorkflowInspector::CountsText({"", "", "", 3, 2, 1}), "3 steps \u00b7 2 edges \u00b7 1 warning");
}

// A file path longer than the pane ends in an ellipsis inside the pane, the whole of it its tooltip.
TEST(WorkflowInspectorTest, ALongFilePathEndsInAnEllipsisWithinThePane) {
  tirsane::testing::ThemeScope theme;
  for (const std::string& path : {std::string("Workflows/Flow.workflow.json"),
                                  std::string("Workflows/TriageOfReportsAndMore.workflow.json")}) {
    SCOPED_TRACE(path);
    InspectorHarness h;
    h.Inspector.SetBounds(Rect::FromXYWH(0, 0, 240, 600));
    h.Inspector.SetSummary({"Flow", "", path, 1, 0, 0});
    h.Select({});
    h.Inspector.Layout();
    auto surface = tirsane::gfx::Surface::Create(240, 600);
    tirsane::gfx::DrawRecorder recorder;
    surface->Canvas().SetRecorder(&recorder);
    h.Inspector.Draw(surface->Canvas());
    // The recorder is a local destroyed before the surface, so the canvas has to let go of it once
    // the drawing is done.
    surface->Canvas().SetRecorder(nullptr);
    EXPECT_EQ(tirsane::gfx::TextCheck::Findings(recorder, Rect::FromXYWH(0, 0, 240, 600), nullptr),
              std::vector<std::string>{});
    // The two paths are 28 and 46 characters long, so 30 merely tells them apart; it isn't the
    // width at which the pane cuts. A path that fits gets no tooltip.
    const bool cut = path.size() > 30;
    EXPECT_EQ(h.Inspector.FileLine()->Tooltip(), cut ? std::optional<std::string>(path) : std::nullopt);
  }
}

}  // namespace
}  // namespace modules::chat
