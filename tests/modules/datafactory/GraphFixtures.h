#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "modules/datafactory/contracts/PipelineGraph.h"

namespace modules::datafactory::testing {

struct EdgeSpec {
  std::string From;
  std::string To;
  std::optional<std::string> Branch = std::nullopt;
};

// A graph of agent activities titled after their ids.
inline PipelineGraph MakeGraph(std::initializer_list<std::string> ids,
                               std::initializer_list<EdgeSpec> edges = {}) {
  std::vector<ActivityNode> nodes;
  for (const std::string& id : ids)
    nodes.push_back({.Id = id, .Title = id + " title", .Kind = "Copy", .ClassName = id + ".cs", .Lines = 10});
  std::vector<ActivityEdge> list;
  for (const EdgeSpec& e : edges) list.push_back({.FromId = e.From, .ToId = e.To, .Branch = e.Branch});
  return {.PipelineId = "p",
          .Nodes = base::wire::MakeList(std::move(nodes)),
          .Edges = base::wire::MakeList(std::move(list))};
}

// "a>b" per edge, "a>b:yes" with a branch.
inline std::vector<std::string> EdgeTexts(const PipelineGraph& graph) {
  std::vector<std::string> texts;
  for (const ActivityEdge& e : graph.EdgeList())
    texts.push_back(e.FromId + ">" + e.ToId + (e.Branch ? ":" + *e.Branch : ""));
  return texts;
}

inline std::vector<std::string> NodeIds(const PipelineGraph& graph) {
  std::vector<std::string> ids;
  for (const ActivityNode& n : graph.NodeList()) ids.push_back(n.Id);
  return ids;
}

}  // namespace modules::datafactory::testing
