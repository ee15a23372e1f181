#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modules/chat/workflows/WorkflowDocumentMapper.h"
#include "modules/chat/workflows/WorkflowFixture.h"

namespace modules::chat {
namespace {

using ::testing::ElementsAre;
using namespace workflow_test;

TEST(WorkflowDocumentMapper, TheSampleComesBackAsTheCanvasShowsIt) {
  const WorkflowDocument document = WorkflowDocumentMapper::ToDocument(SampleGraph(), "Sample");
  EXPECT_EQ(document.Version, 1);
  EXPECT_EQ(document.Start, "classify");
  EXPECT_TRUE(document.Inputs.empty());
  EXPECT_EQ(document.Node("classify")->Properties.Text("agentId"), "gemma4-27b-it");
  EXPECT_EQ(document.Node("fetch")->Properties.Text("tool"), "read_file");
  EXPECT_EQ(document.Node("gate")->Properties.Text("question"), "approve · deny");
  EXPECT_EQ(document.Node("quarantine")->Properties.Text("name"), "verdict");
  EXPECT_TRUE(document.Node("spam")->Properties.empty());
  EXPECT_EQ(document.Node("spam")->X, 260);
  EXPECT_EQ(document.Edges[2].Order, 1);
  EXPECT_EQ(document.Edges[0].When, std::nullopt);

  const WorkflowGraph graph = WorkflowDocumentMapper::ToGraph(document);
  ASSERT_EQ(graph.Nodes.size(), 9u);
  ASSERT_EQ(graph.Edges.size(), 12u);
  EXPECT_TRUE(graph.Node("classify")->IsStart);
  EXPECT_EQ(graph.Node("spam")->Detail, "");
  EXPECT_EQ(graph.Node("spam")->OutPortCount, 3);
  EXPECT_EQ(graph.Node("gate")->OutPortCount, 2);
  EXPECT_EQ(graph.Node("done")->OutPortCount, 0);
  EXPECT_EQ(graph.Node("done")->Detail, "");
  EXPECT_EQ(graph.Node("fetch")->Detail, "read_file");
  // The out port index comes from the edge's order, so an order of 1 leaves from port 1.
  EXPECT_EQ(graph.Edge("e3")->From, (WorkflowPortRef{"spam", WorkflowPortSide::Out, 1}));
  EXPECT_EQ(graph.Edge("e3")->Condition, "=Local.verdict = \"spam\"");
}

TEST(WorkflowDocumentMapper, KeepsWhatTheCanvasDoesNotShowFromThePreviousDocument) {
  WorkflowDocument previous;
  previous.Version = 3;
  previous.Description = "kept";
  previous.Inputs = {Input("count", "number")};
  // No step has this id, so the graph marks no start and the saved Start is empty.
  previous.Start = "nobody";
  WorkflowNode ask = With(With(Step("ask", "approval", "Ask"), "question", "Ship it?"), "timeout", "5m");
  WorkflowNode odd = With(Step("odd", "fromTheFuture"), "setting", "x");
  WorkflowNode agent = Step("agent", "agent", " ");
  // agentId is a number here, not text, so the Detail is empty and saving drops the property. The
  // prompt is not the shown setting and stays.
  agent.Properties.Set("agentId", base::JsonValue::Number(4));
  agent.Properties.Set("prompt", base::JsonValue::String("Summarise"));
  // X passes through a float in the graph, so 0.1 comes back as the double nearest to that float,
  // 0.10000000149011612.
  agent.X = 0.1;
  WorkflowNode moved = With(Step("moved", "tool"), "input", "x");
  previous.Nodes = {ask, odd, agent, moved};
  previous.Edges = {Link("e", "ask", "odd", "  ", 2)};

  WorkflowGraph graph = WorkflowDocumentMapper::ToGraph(previous);
  EXPECT_FALSE(graph.Node("ask")->IsStart);
  EXPECT_EQ(graph.Node("odd")->Kind, WorkflowStepKind::Output);
  EXPECT_EQ(graph.Node("agent")->Detail, "");
  // The edge leaves ask with order 2, which needs ports 0, 1 and 2, so there are three.
  EXPECT_EQ(graph.Node("ask")->OutPortCount, 3);
  // A blank Detail removes the shown setting, question, but leaves timeout alone.
  graph.Node("ask")->Detail = " ";
  // A changed kind discards the old properties: the tool's input goes and only workflowId, taken
  // from the new Detail, is saved.
  graph.Node("moved")->Kind = WorkflowStepKind::SubWorkflow;
  graph.Node("moved")->Detail = "other";
  // This is the port the edge arrives at; the saved order stays 2 because it follows the port the
  // edge leaves from.
  graph.Edges[0]->To.Index = 4;

  const WorkflowDocument saved = WorkflowDocumentMapper::ToDocument(graph, "Renamed", &previous);
  EXPECT_EQ(saved.Name, "Renamed");
  EXPECT_EQ(saved.Version, 3);
  EXPECT_EQ(saved.Description, "kept");
  EXPECT_EQ(saved.Inputs, previous.Inputs);
  EXPECT_EQ(saved.Start, "");
  const WorkflowNode& savedAsk = saved.Nodes[0];
  EXPECT_EQ(savedAsk.Properties.Find("question"), nullptr);
  EXPECT_EQ(savedAsk.Properties.Text("timeout"), "5m");
  EXPECT_EQ(saved.Nodes[1].Kind, "output");
  // The unknown kind was shown as Output and is saved as such, so its setting is dropped like that
  // of any step whose kind changed.
  EXPECT_TRUE(saved.Nodes[1].Properties.empty());
  EXPECT_EQ(saved.Nodes[2].Title, " ");
  EXPECT_EQ(saved.Nodes[2].X, 0.10000000149011612);
  EXPECT_EQ(saved.Nodes[2].Properties.Find("agentId"), nullptr);
  EXPECT_EQ(saved.Nodes[2].Properties.Text("prompt"), "Summarise");
  EXPECT_EQ(saved.Nodes[3].Kind, "subWorkflow");
  ASSERT_EQ(saved.Nodes[3].Properties.size(), 1u);
  EXPECT_EQ(saved.Nodes[3].Properties.Text("workflowId"), "other");
  // A condition of only spaces is saved as no condition.
  EXPECT_EQ(saved.Edges[0].When, std::nullopt);
  EXPECT_EQ(saved.Edges[0].Order, 2);
}

TEST(WorkflowDocumentMapper, MakesRunFieldsIssuesAndItsConversions) {
  WorkflowDocument document;
  WorkflowInput pick = Input("colour", "Choice");
  pick.Label = "  ";
  pick.Required = true;
  pick.Default = "red";
  pick.Choices = {std::string("red"), std::string("blue")};
  WorkflowInput count = Input("count", "number");
  count.Label = "How many";
  document.Inputs = {pick, count, Input("other", "date")};
  // The blank label falls back to the input's name, "Choice" and "number" are recognised in the
  // case given, and the unknown kind "date" becomes a text field.
  EXPECT_THAT(
      WorkflowDocumentMapper::ToInputFields(document),
      ElementsAre(
          WorkflowInputField{"colour", "colour", WorkflowInputKind::Choice, true, "red", pick.Choices},
          WorkflowInputField{"count", "How many", WorkflowInputKind::Number, false, std::nullopt, {}},
          WorkflowInputField{"other", "other", WorkflowInputKind::Text, false, std::nullopt, {}}));

  const std::vector<WorkflowProblem> problems{
      {"WF050", WorkflowSeverity::Warning, "loop", "a", "e"},
      {"WF001", WorkflowSeverity::Error, "none", std::nullopt, std::nullopt}};
  EXPECT_THAT(
      WorkflowDocumentMapper::ToIssues(problems),
      ElementsAre(WorkflowIssue{"WF050", WorkflowIssueSeverity::Warning, "loop", "a", "e"},
                  WorkflowIssue{"WF001", WorkflowIssueSeverity::Error, "none", std::nullopt, std::nullopt}));

  EXPECT_EQ(WorkflowDocumentMapper::StepOf("fanIn"), WorkflowStepKind::FanIn);
  // Step kinds match by exact case, and an unmatched one becomes Output; a value outside the enum
  // likewise gives "output".
  EXPECT_EQ(WorkflowDocumentMapper::StepOf("FanIn"), WorkflowStepKind::Output);
  EXPECT_EQ(WorkflowDocumentMapper::KindOf(static_cast<WorkflowStepKind>(42)), "output");
  EXPECT_EQ(WorkflowDocumentMapper::SettingOf(WorkflowStepKind::SubWorkflow), "workflowId");
  EXPECT_EQ(WorkflowDocumentMapper::SettingOf(WorkflowStepKind::FanOut), std::nullopt);
  // Missing text becomes a JSON null, not an empty string.
  EXPECT_TRUE(WorkflowDocumentMapper::Text(std::nullopt).IsNull());
  EXPECT_EQ(WorkflowDocumentMapper::Text("x").GetString(), "x");
}

}  // namespace
}  // namespace modules::chat
