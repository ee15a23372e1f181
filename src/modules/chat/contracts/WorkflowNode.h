#pragma once

#include <optional>
#include <string>

#include "base/wire/Kind.h"
#include "modules/chat/contracts/WorkflowProperties.h"

namespace modules::chat {

// One step of a workflow. The model enforces nothing: the validator checks ids and kinds, and the
// reader only makes sure a step it reads has an id.
struct WorkflowNode {
  // Compared ordinally everywhere.
  std::string Id;
  // One of the kinds WorkflowNodeKind lists, compared exactly; any other text is an unknown kind and is
  // kept as it is.
  std::string Kind;
  std::optional<std::string> Title;
  WorkflowProperties Properties;
  // The card's place on the designer canvas.
  double X = 0;
  double Y = 0;

  bool operator==(const WorkflowNode&) const = default;
  std::string ToString() const;
};

// How a step travels: "id" and "kind" always, "title" when not empty, "properties" when there are any,
// "x" and "y" when not 0. Member names are read in any letter case and unknown members skipped.
struct WorkflowNodeConverter {
  static std::string Name() { return "WorkflowNode"; }
  static void Write(base::wire::WriteState& state, const WorkflowNode& node);
  static void Read(base::wire::ReadState& state, const base::JsonValue& json, WorkflowNode& node);
  static bool IsNull(const WorkflowNode&) { return false; }
  static void Text(std::string& out, const WorkflowNode& node) { out += node.ToString(); }
  static bool Equivalent(const WorkflowNode& a, const WorkflowNode& b) { return a == b; }
  static void Sample(WorkflowNode& node, int& seed);
};

}  // namespace modules::chat

template <>
struct base::wire::ValueKind<modules::chat::WorkflowNode> : modules::chat::WorkflowNodeConverter {};
