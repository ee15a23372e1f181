#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/wire/Kind.h"

namespace modules::chat {

// One connection from a step to another.
struct WorkflowEdge {
  std::string Id;
  std::string From;
  std::string To;
  // Leaving an approval step, the branch label "approve" or "deny"; elsewhere a condition expression
  // ("=Local.count > 0"). Blank means unconditional: on a condition step, its default branch.
  std::optional<std::string> When;
  // The rank among the connections leaving the same step, lower first.
  std::int32_t Order = 0;

  bool operator==(const WorkflowEdge&) const = default;
  std::string ToString() const;
};

// How a connection travels: "id", "from" and "to" always, "when" when not empty, "order" when not 0.
struct WorkflowEdgeConverter {
  static std::string Name() { return "WorkflowEdge"; }
  static void Write(base::wire::WriteState& state, const WorkflowEdge& edge);
  static void Read(base::wire::ReadState& state, const base::JsonValue& json, WorkflowEdge& edge);
  static bool IsNull(const WorkflowEdge&) { return false; }
  static void Text(std::string& out, const WorkflowEdge& edge) { out += edge.ToString(); }
  static bool Equivalent(const WorkflowEdge& a, const WorkflowEdge& b) { return a == b; }
  static void Sample(WorkflowEdge& edge, int& seed);
};

}  // namespace modules::chat

template <>
struct base::wire::ValueKind<modules::chat::WorkflowEdge> : modules::chat::WorkflowEdgeConverter {};
