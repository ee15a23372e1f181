#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/wire/Context.h"
#include "base/wire/Record.h"
#include "modules/chat/contracts/ChatWireTypes.h"
#include "modules/chat/contracts/WorkflowGraph.h"

namespace modules::chat {

// The designer's whole graph as one compact JSON text, for its undo history: the steps and connections
// as the canvas shows them, without run states, selection, zoom or pan. It is not the workflow document.
class WorkflowGraphSnapshot {
 public:
  struct NodeState {
    QX_WIRE_RECORD(NodeState);
    QX_MEMBER(NullableText, Id);
    QX_MEMBER(WorkflowStepKind, Kind) = WorkflowStepKind::Agent;
    QX_MEMBER(NullableText, Title);
    QX_MEMBER(NullableText, Detail);
    QX_MEMBER(float, X) = 0;
    QX_MEMBER(float, Y) = 0;
    QX_MEMBER(std::int32_t, InPortCount) = 0;
    QX_MEMBER(std::int32_t, OutPortCount) = 0;
    QX_MEMBER(bool, IsStart) = false;
  };

  struct EdgeState {
    QX_WIRE_RECORD(EdgeState);
    QX_MEMBER(NullableText, Id);
    QX_MEMBER(NullableText, FromNode);
    QX_MEMBER(std::int32_t, FromIndex) = 0;
    QX_MEMBER(NullableText, ToNode);
    QX_MEMBER(std::int32_t, ToIndex) = 0;
    QX_MEMBER(NullableText, Condition);
  };

  struct Snapshot {
    QX_WIRE_RECORD(Snapshot);
    // A missing list reads as empty.
    QX_MEMBER(std::vector<NodeState>, Nodes, NullKeepsDefault());
    QX_MEMBER(std::vector<EdgeState>, Edges, NullKeepsDefault());
  };

  static std::string Write(const WorkflowGraph& graph);
  // A new graph with every step Idle. Throws JsonException for text that is not JSON, JSON of another
  // shape, and the literal null. The content is taken as it is: ids may repeat, connections may name
  // missing steps.
  static WorkflowGraph Read(std::string_view text);

  // Its only reader and writer: camel-case names read in any letter case, null members left out,
  // unknown members skipped, compact, enumerations as numbers.
  static const base::wire::Context& JsonContext();
};

}  // namespace modules::chat

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::chat::WorkflowGraphSnapshot::NodeState);
QX_WIRE_DESCRIBED_ONCE(modules::chat::WorkflowGraphSnapshot::EdgeState);
QX_WIRE_DESCRIBED_ONCE(modules::chat::WorkflowGraphSnapshot::Snapshot);
