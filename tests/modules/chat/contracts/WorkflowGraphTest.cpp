/*
 * Checks which connections a workflow graph accepts, how it looks up steps and edges by id, and
 * when a selection counts as empty. Small graphs are built by hand, and each proposed connection
 * is put to both CanConnect and TargetsFrom, which have to agree.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "modules/chat/contracts/WorkflowGraph.h"
#include "modules/chat/contracts/WorkflowSelection.h"

namespace modules::chat {
namespace {

// Ids are not checked for duplicates, which the lookup test uses to add two steps with the same
// id.
std::shared_ptr<WorkflowGraphNode> AddStep(WorkflowGraph& graph, std::string id) {
  auto step = std::make_shared<WorkflowGraphNode>();
  step->Id = std::move(id);
  step->OutPortCount = 2;
  graph.Nodes.push_back(step);
  return step;
}

WorkflowPortRef Out(std::string node, int index = 0) {
  return {std::move(node), WorkflowPortSide::Out, index};
}
WorkflowPortRef In(std::string node, int index = 0) {
  return {std::move(node), WorkflowPortSide::In, index};
}

// TargetsFrom answers as CanConnect does, for the ends a canvas asks it about: ports of its steps.
TEST(WorkflowGraphTest, CanConnectRefusesInOrderAndAcceptsOtherPortsOfTheSameSteps) {
  WorkflowGraph graph;
  AddStep(graph, "a");
  AddStep(graph, "b");
  auto joined = std::make_shared<WorkflowGraphEdge>();
  joined->Id = "e1";
  joined->From = Out("a");
  joined->To = In("b");
  graph.Edges.push_back(joined);

  struct Row {
    const char* Name;
    WorkflowPortRef From;
    WorkflowPortRef To;
    const char* Refusal;  // null: accepted
  };
  // The order of the checks shows in the first row: it runs backwards and also stays on one step,
  // and the direction is what gets reported. The last rows show that a loop back between two
  // joined steps is allowed, and that port 7 is accepted on a step with two outputs.
  const Row rows[] = {
      {"input to output on one step", In("a"), Out("a"),
       "A connection runs from an output port to an input port."},
      {"output to output", Out("a"), Out("b"), "A connection runs from an output port to an input port."},
      {"to itself", Out("a"), In("a"), "A step cannot connect to itself."},
      {"missing end", Out("a"), In("ghost"), "One end of this connection is not a step in this workflow."},
      {"missing start", Out("ghost"), In("b"), "One end of this connection is not a step in this workflow."},
      {"same pair again", Out("a"), In("b"), "These ports are already connected."},
      {"another output", Out("a", 1), In("b"), nullptr},
      {"another input", Out("a"), In("b", 1), nullptr},
      {"backwards pair", Out("b"), In("a"), nullptr},
      {"index beyond the count", Out("a", 7), In("b"), nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    // An accepted connection must leave the caller's text alone, and this starting value makes any
    // write visible.
    std::string refusal = "untouched";
    EXPECT_EQ(graph.CanConnect(row.From, row.To, &refusal), row.Refusal == nullptr);
    EXPECT_EQ(refusal, row.Refusal ? row.Refusal : "untouched");
    // TargetsFrom is asked only about steps that exist, so the row with a missing end is left out;
    // the one with a missing start is still compared.
    if (graph.Node(row.To.NodeId)) {
      EXPECT_EQ(graph.TargetsFrom(row.From).Accepts(row.To), row.Refusal == nullptr);
    }
  }
}

TEST(WorkflowGraphTest, LookupsTakeTheFirstOfAnIdAndNoneForAMissingOne) {
  WorkflowGraph graph;
  auto first = AddStep(graph, "a");
  AddStep(graph, "a");
  EXPECT_EQ(graph.Node("a"), first);
  // Ids are case-sensitive, and steps and edges are looked up separately, so a step's id finds no
  // edge.
  EXPECT_EQ(graph.Node("A"), nullptr);
  EXPECT_EQ(graph.Edge("a"), nullptr);
}

TEST(WorkflowGraphTest, SelectionIsEmptyOnlyWithoutIdsAndShowsItsLists) {
  EXPECT_TRUE(WorkflowSelection::Empty().IsEmpty());
  // One id in either list is enough to make a selection non-empty; here the edge list stays empty.
  WorkflowSelection selection{.NodeIds = {"n1"}, .EdgeIds = {}};
  EXPECT_FALSE(selection.IsEmpty());
  EXPECT_EQ(selection.ToString(), "WorkflowSelection { NodeIds = [n1], EdgeIds = [], IsEmpty = False }");
}

}  // namespace
}  // namespace modules::chat
