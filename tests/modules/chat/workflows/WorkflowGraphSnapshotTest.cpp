/*
 * Writes workflow graphs to JSON text and reads them back, checking the exact text, the round trip
 * and the refusals. Describe flattens a graph into one string for comparing whole graphs; what it
 * leaves out, the run state and the port sides, is checked separately. Reading is lenient about
 * unknown and missing members but strict about value types, and reports failure as
 * base::JsonException.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "base/JsonException.h"
#include "modules/chat/workflows/WorkflowFixture.h"
#include "modules/chat/workflows/WorkflowGraphSnapshot.h"

namespace modules::chat {
namespace {

// Steps and edges are listed as stored, so equal strings also mean equal order. A detail is put in
// quotes when present, which keeps an empty one apart from none. std::to_string gives positions
// six decimals, so smaller differences would not show.
std::string Describe(const WorkflowGraph& graph) {
  std::string text;
  for (const auto& step : graph.Nodes) {
    text += step->Id + "/" + std::to_string(static_cast<int>(step->Kind)) + "/" + step->Title + "/" +
            (step->Detail ? "'" + *step->Detail + "'" : "none") + "/" + std::to_string(step->X) + "," +
            std::to_string(step->Y) + "/" + std::to_string(step->InPortCount) + "," +
            std::to_string(step->OutPortCount) + (step->IsStart ? "/start" : "") + "; ";
  }
  for (const auto& edge : graph.Edges) {
    text += edge->Id + ":" + edge->From.NodeId + "." + std::to_string(edge->From.Index) + ">" +
            edge->To.NodeId + "." + std::to_string(edge->To.Index) + "[" + edge->Condition + "]; ";
  }
  return text;
}

TEST(WorkflowGraphSnapshotTest, EmptyGraphIsTwoEmptyArrays) {
  const std::string text = WorkflowGraphSnapshot::Write(WorkflowGraph());
  EXPECT_EQ(text, R"({"nodes":[],"edges":[]})");
  const WorkflowGraph read = WorkflowGraphSnapshot::Read(text);
  EXPECT_TRUE(read.Nodes.empty());
  EXPECT_TRUE(read.Edges.empty());
}

TEST(WorkflowGraphSnapshotTest, RoundTripKeepsOrderAndEverythingButRunState) {
  WorkflowGraph graph = workflow_test::SampleGraph();
  // States other than the idle one are set so that the loop after reading can show that they were
  // not carried over.
  graph.Nodes[1]->RunState = WorkflowRunState::Failed;
  graph.Nodes[2]->RunState = WorkflowRunState::Running;
  graph.Nodes[3]->X = 170.5f;
  graph.Nodes[4]->InPortCount = 3;
  graph.Edges[0]->Condition = "x > 1 && \"é\"";
  // Reordered, so that order is not an accident of the sample.
  std::swap(graph.Nodes[0], graph.Nodes[5]);
  std::swap(graph.Edges[1], graph.Edges[7]);

  const WorkflowGraph read = WorkflowGraphSnapshot::Read(WorkflowGraphSnapshot::Write(graph));
  EXPECT_EQ(Describe(read), Describe(graph));
  for (const auto& step : read.Nodes) EXPECT_EQ(step->RunState, WorkflowRunState::Idle) << step->Id;
  for (const auto& edge : read.Edges) {
    // The text holds no port sides, so reading has to restore them: an edge runs from an out port
    // to an in port.
    EXPECT_EQ(edge->From.Side, WorkflowPortSide::Out);
    EXPECT_EQ(edge->To.Side, WorkflowPortSide::In);
  }
}

TEST(WorkflowGraphSnapshotTest, WritesMembersInOrderAndKeepsEmptyDetailApartFromNone) {
  WorkflowGraph graph;
  for (const char* id : {"a", "b"}) {
    auto step = std::make_shared<WorkflowGraphNode>();
    step->Id = id;
    step->Title = "T";
    step->Kind = WorkflowStepKind::Output;
    step->X = 60;
    step->Y = 170.5f;
    graph.Nodes.push_back(step);
  }
  // A new node starts with an empty detail, which step a keeps; step b gets none at all.
  graph.Nodes[1]->Detail = std::nullopt;
  auto edge = std::make_shared<WorkflowGraphEdge>();
  edge->Id = "e";
  edge->From = {"a", WorkflowPortSide::Out, 1};
  edge->To = {"b", WorkflowPortSide::In, 0};
  graph.Edges.push_back(edge);

  const std::string text = WorkflowGraphSnapshot::Write(graph);
  // The member order and number forms are fixed: 60 is written without a fraction, and the kind is
  // the number of its enum value, 8 for Output. Renumbering the enum would therefore change what
  // stored text means.
  EXPECT_EQ(text, R"({"nodes":[{"id":"a","kind":8,"title":"T","detail":"","x":60,"y":170.5,"inPortCount":1,)"
                  R"("outPortCount":1,"isStart":false},{"id":"b","kind":8,"title":"T","x":60,"y":170.5,)"
                  R"("inPortCount":1,"outPortCount":1,"isStart":false}],"edges":[{"id":"e","fromNode":"a",)"
                  R"("fromIndex":1,"toNode":"b","toIndex":0,"condition":""}]})");
  const WorkflowGraph read = WorkflowGraphSnapshot::Read(text);
  EXPECT_EQ(read.Nodes[0]->Detail, std::optional<std::string>(""));
  EXPECT_EQ(read.Nodes[1]->Detail, std::nullopt);
  EXPECT_EQ(read.Nodes[1]->Kind, WorkflowStepKind::Output);
  EXPECT_EQ(read.Nodes[1]->Y, 170.5f);
}

TEST(WorkflowGraphSnapshotTest, ReadingIgnoresLetterCaseAndUnknownMembersAndDefaultsMissingOnes) {
  const WorkflowGraph read = WorkflowGraphSnapshot::Read(
      R"({"NODES":[{"ID":"s","Title":"Hello","KIND":3,"X":60,"y":-5,"extra":{"deep":[1]}}],"other":1,)"
      R"("edges":[{"id":"e","fromNode":"s","toNode":"gone"}]})");
  ASSERT_EQ(read.Nodes.size(), 1u);
  EXPECT_EQ(read.Nodes[0]->Id, "s");
  EXPECT_EQ(read.Nodes[0]->Title, "Hello");
  EXPECT_EQ(read.Nodes[0]->Kind, WorkflowStepKind::Approval);
  EXPECT_EQ(read.Nodes[0]->Detail, std::nullopt);
  EXPECT_EQ(read.Nodes[0]->X, 60);
  EXPECT_EQ(read.Nodes[0]->Y, -5);
  // A missing count reads as 0, although a node made in code starts with 1, as the text in the
  // test above shows.
  EXPECT_EQ(read.Nodes[0]->InPortCount, 0);
  EXPECT_FALSE(read.Nodes[0]->IsStart);
  ASSERT_EQ(read.Edges.size(), 1u);
  // The edge is kept although no step has the id gone; reading does not check references.
  EXPECT_EQ(read.Edges[0]->To.NodeId, "gone");
  EXPECT_EQ(read.Edges[0]->Condition, "");
  EXPECT_TRUE(WorkflowGraphSnapshot::Read("{}").Nodes.empty());
}

TEST(WorkflowGraphSnapshotTest, RefusesNullNonJsonAndMisshapenText) {
  try {
    WorkflowGraphSnapshot::Read("null");
    FAIL() << "null was read";
  } catch (const base::JsonException& e) {
    EXPECT_STREQ(e.what(), "That is not a workflow graph snapshot.");
  }
  // Refused are no text, cut-off text, an array at the top, a kind given by name, a position given
  // as text and nodes given as an object. A wrong type is not replaced by a default the way a
  // missing member is.
  for (const char* text :
       {"", "{", "[]", R"({"nodes":[{"kind":"Agent"}]})", R"({"nodes":[{"x":"1"}]})", R"({"nodes":{}})"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(WorkflowGraphSnapshot::Read(text), base::JsonException);
  }
}

TEST(WorkflowGraphSnapshotTest, ExtremePositionsRoundTripAsFloats) {
  WorkflowGraph graph;
  auto step = std::make_shared<WorkflowGraphNode>();
  step->Id = "far";
  // The largest float and 0.1f, which has no exact binary form, must come back equal; EXPECT_EQ
  // allows no tolerance.
  step->X = std::numeric_limits<float>::max();
  step->Y = 0.1f;
  graph.Nodes.push_back(step);
  const WorkflowGraph read = WorkflowGraphSnapshot::Read(WorkflowGraphSnapshot::Write(graph));
  EXPECT_EQ(read.Nodes[0]->X, std::numeric_limits<float>::max());
  EXPECT_EQ(read.Nodes[0]->Y, 0.1f);
}

}  // namespace
}  // namespace modules::chat
