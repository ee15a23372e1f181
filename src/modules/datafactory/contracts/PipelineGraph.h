#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/datafactory/contracts/ActivityEdge.h"
#include "modules/datafactory/contracts/ActivityNode.h"

namespace modules::datafactory {

// A pipeline's flow: activities joined by edges. It checks nothing: duplicate ids, edges to unknown ids
// and cycles are all representable, and its readers cope with them. Null lists read as empty here.
struct PipelineGraph {
  QX_WIRE_RECORD(PipelineGraph);
  QX_MEMBER(std::string, PipelineId, NullKeepsDefault());
  QX_MEMBER(base::wire::List<ActivityNode>, Nodes) = base::wire::EmptyList<ActivityNode>();
  QX_MEMBER(base::wire::List<ActivityEdge>, Edges) = base::wire::EmptyList<ActivityEdge>();
  // The trigger's description at the start of the flow.
  QX_MEMBER(std::optional<std::string>, TriggerLabel);
  QX_COMPUTED(Roots);
  QX_COMPUTED(Tails);

  // The ids, in node order, of the nodes no edge enters.
  base::wire::List<std::string> Roots() const;
  // The ids, in node order, of the nodes no edge leaves.
  base::wire::List<std::string> Tails() const;
  // The first node with the id.
  const ActivityNode* Node(std::string_view id) const;

  const std::vector<ActivityNode>& NodeList() const;
  const std::vector<ActivityEdge>& EdgeList() const;
};

}  // namespace modules::datafactory

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::datafactory::PipelineGraph);
