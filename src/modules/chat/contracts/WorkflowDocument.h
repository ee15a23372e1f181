#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "modules/chat/contracts/ChatWireTypes.h"
#include "modules/chat/contracts/WorkflowEdge.h"
#include "modules/chat/contracts/WorkflowInput.h"
#include "modules/chat/contracts/WorkflowNode.h"

namespace modules::chat {

// A workflow: steps joined by connections, the step it starts at and the inputs a person fills in
// before a run. Plain data: every structural rule is the validator's. List order is document order,
// which is the order problems are reported and the designer lays the graph out in. Its JSON text
// (WorkflowJson) is how a workflow is stored and exchanged.
struct WorkflowDocument {
  QX_WIRE_RECORD(WorkflowDocument);
  QX_MEMBER(std::int32_t, Version, WhenMissing(1)) = 1;
  QX_MEMBER(std::string, Name, NullKeepsDefault()) = std::string();
  QX_MEMBER(std::string, Description, NullKeepsDefault()) = std::string();
  // The id of the start step.
  QX_MEMBER(std::string, Start, NullKeepsDefault()) = std::string();
  QX_MEMBER(std::vector<WorkflowInput>, Inputs, NullKeepsDefault());
  QX_MEMBER(std::vector<WorkflowNode>, Nodes, NullKeepsDefault());
  QX_MEMBER(std::vector<WorkflowEdge>, Edges, NullKeepsDefault());

  // The first step with that id, or null.
  const WorkflowNode* Node(std::string_view id) const;
  WorkflowNode* Node(std::string_view id);
  // The connections leaving `id`, lowest Order first; equal orders keep their document order.
  std::vector<const WorkflowEdge*> EdgesFrom(std::string_view id) const;
  // The connections entering `id`, in document order.
  std::vector<const WorkflowEdge*> EdgesTo(std::string_view id) const;
};

}  // namespace modules::chat

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::chat::WorkflowDocument);
