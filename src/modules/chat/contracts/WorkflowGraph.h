#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "modules/chat/contracts/WorkflowGraphEdge.h"
#include "modules/chat/contracts/WorkflowGraphNode.h"

namespace modules::chat {

// The designer's editable graph. List order is drawing order (later on top). Connections may name steps
// the graph does not hold: a document can say so, and the validator reports it.
class WorkflowGraph {
 public:
  std::vector<std::shared_ptr<WorkflowGraphNode>> Nodes;
  std::vector<std::shared_ptr<WorkflowGraphEdge>> Edges;

  // The first with that id (ordinal), or null.
  std::shared_ptr<WorkflowGraphNode> Node(std::string_view id) const;
  std::shared_ptr<WorkflowGraphEdge> Edge(std::string_view id) const;

  // Whether a new connection may join the two ports; when not, `refusal` (when given) receives the
  // sentence why. Only the exact pair of ports counts as taken: the same two steps may be joined again
  // through other ports, and port indices are not checked against the counts.
  bool CanConnect(const WorkflowPortRef& from, const WorkflowPortRef& to,
                  std::string* refusal = nullptr) const;

  // CanConnect's answers from one output port, worked out in one pass over the connections: a canvas
  // marking every port that would take a connection asks one lookup a port, where CanConnect looks
  // through every step and connection each time.
  class Targets {
   public:
    // Whether CanConnect takes `to`, which names a step of the graph the answers were worked out from.
    bool Accepts(const WorkflowPortRef& to) const;

   private:
    friend class WorkflowGraph;
    struct IdHash {
      using is_transparent = void;
      std::size_t operator()(std::string_view id) const { return std::hash<std::string_view>{}(id); }
    };
    // None when the start is no output port of a step.
    std::optional<std::string> from_;
    // The input ports already joined from the start, by step.
    std::unordered_map<std::string, std::vector<std::int32_t>, IdHash, std::equal_to<>> taken_;
  };
  Targets TargetsFrom(const WorkflowPortRef& from) const;
};

}  // namespace modules::chat
