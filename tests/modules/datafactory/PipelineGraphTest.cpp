#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modules/datafactory/GraphFixtures.h"
#include "modules/datafactory/contracts/FlowLayout.h"

namespace modules::datafactory {
namespace {

using testing::MakeGraph;
using Ids = std::vector<std::string>;

TEST(PipelineGraph, RootsTailsAndNode) {
  const auto single = MakeGraph({"a"});
  EXPECT_EQ(*single.Roots(), Ids{"a"});
  EXPECT_EQ(*single.Tails(), Ids{"a"});
  const auto loop = MakeGraph({"a", "b"}, {{"a", "b"}, {"b", "a"}});
  EXPECT_TRUE(loop.Roots()->empty());
  EXPECT_TRUE(loop.Tails()->empty());
  const auto chain = MakeGraph({"a", "b", "c"}, {{"a", "b"}, {"b", "c"}, {"b", "ghost"}});
  EXPECT_EQ(*chain.Roots(), Ids{"a"});
  EXPECT_EQ(*chain.Tails(), Ids{"c"});

  auto twins = MakeGraph({"a", "a"});
  EXPECT_EQ(twins.Node("a"), &twins.NodeList()[0]);
  EXPECT_EQ(twins.Node("A"), nullptr);
  EXPECT_EQ(twins.Node("x"), nullptr);
  EXPECT_TRUE(twins.NodeList()[0].ToString().ends_with("OutputDataset = , IsDraft = False }"));

  // A sparse reply without lists reads as an empty graph.
  PipelineGraph sparse;
  sparse.Nodes = nullptr;
  sparse.Edges = nullptr;
  EXPECT_TRUE(sparse.Roots()->empty());
  EXPECT_TRUE(FlowLayout::Compute(sparse).empty());
}

// Each segment as "[lane lane]", a lane as "branch: ids" or just its ids.
std::string Layout(const PipelineGraph& graph) {
  std::string out;
  for (const FlowSegment& segment : FlowLayout::Compute(graph)) {
    out += "[";
    for (std::size_t l = 0; l < segment.Lanes->size(); ++l) {
      const FlowLane& lane = segment.Lanes->at(l);
      if (l > 0) out += " | ";
      if (lane.Branch) out += *lane.Branch + ":";
      for (std::size_t i = 0; i < lane.NodeIds->size(); ++i) out += (i ? " " : "") + lane.NodeIds->at(i);
    }
    out += segment.IsBranch() ? "]* " : "] ";
  }
  return out;
}

TEST(FlowLayout, ColumnsAndLanes) {
  struct Case {
    const char* name;
    PipelineGraph graph;
    std::string layout;
  };
  const Case cases[] = {
      {"empty", MakeGraph({}), ""},
      {"chain", MakeGraph({"a", "b", "c"}, {{"a", "b"}, {"b", "c"}}), "[a] [b] [c] "},
      {"branches", MakeGraph({"a", "b", "c"}, {{"a", "b", "yes"}, {"a", "c", "no"}}), "[a] [yes:b | no:c]* "},
      {"first edge names the lane", MakeGraph({"a", "b", "c"}, {{"a", "c", "x"}, {"b", "c"}}),
       "[a b] [x:c] "},
      {"longest path", MakeGraph({"a", "b", "c"}, {{"a", "b"}, {"a", "c"}, {"c", "b"}}), "[a] [c] [b] "},
      {"no edges", MakeGraph({"b", "a"}), "[b a] "},
      {"cycle without root", MakeGraph({"a", "b"}, {{"a", "b"}, {"b", "a"}}), "[a] [b] "},
      // Passes stop at nodes + 1 = 4 with a in column 9 and b in 8; empty columns make no segment.
      {"cycle after a root", MakeGraph({"r", "a", "b"}, {{"r", "a"}, {"a", "b"}, {"b", "a"}}),
       "[r] [b] [a] "},
      {"unknown target last", MakeGraph({"a", "b", "c"}, {{"a", "ghost"}, {"a", "c"}, {"b", "a"}}),
       "[b] [a] [c ghost] "},
      {"unreached after all", MakeGraph({"x", "r", "y", "s"}, {{"r", "s"}, {"x", "y"}, {"y", "x"}}),
       "[r] [s] [x] [y] "},
  };
  for (const Case& c : cases) EXPECT_EQ(Layout(c.graph), c.layout) << c.name;
  EXPECT_EQ(FlowLayout::IndexOf(MakeGraph({"a", "b", "b"}), "b"), 1);
  EXPECT_EQ(FlowLayout::IndexOf(MakeGraph({"a"}), "z"), 2147483647);
}

}  // namespace
}  // namespace modules::datafactory
