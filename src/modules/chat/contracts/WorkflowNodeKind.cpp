/*
 * Holds the fixed table of step kinds and answers questions about it. Find scans the table that
 * All hands out, and IsRouting builds on Find.
 */
#include "modules/chat/contracts/WorkflowNodeKind.h"

#include <array>
#include <string>

namespace modules::chat {

std::span<const WorkflowNodeType> WorkflowNodeKind::All() {
  // Built once and kept for the whole program, so the pointers Find returns into it stay valid.
  static const std::array<WorkflowNodeType, 9> all{{
      {std::string(Agent), "Agent", "Runs one of your agents.", true},
      {std::string(Tool), "Tool", "Calls one tool, or a tool from a mounted MCP server.", true},
      {std::string(Condition), "Condition", "Branches: ordered cases, first match wins, plus a default.",
       false},
      {std::string(Approval), "Approval", "Asks a person to approve or deny before continuing.", true},
      {std::string(FanOut), "Fan out", "Splits into parallel branches.", false},
      {std::string(FanIn), "Fan in", "Waits for the branches and merges them.", true},
      {std::string(SetVariable), "Set variable", "Writes a value later nodes can read.", true},
      {std::string(SubWorkflow), "Sub-workflow", "Runs another workflow as one step.", true},
      {std::string(Output), "Output", "Terminal: what the run returns.", true},
  }};
  return all;
}

const WorkflowNodeType* WorkflowNodeKind::Find(std::string_view kind) {
  for (const WorkflowNodeType& type : All())
    if (type.Kind == kind) return &type;
  return nullptr;
}

// Routing is the reverse of IsExecutor: "fanOut" gives true and "fanIn" false. "FanOut" is not
// found, because case counts, and gives false too.
bool WorkflowNodeKind::IsRouting(std::string_view kind) {
  const WorkflowNodeType* type = Find(kind);
  return type && !type->IsExecutor;
}

}  // namespace modules::chat
