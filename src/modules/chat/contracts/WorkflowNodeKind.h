#pragma once

#include <span>
#include <string_view>

#include "modules/chat/contracts/WorkflowNodeType.h"

namespace modules::chat {

// The nine step kinds a workflow knows, compared exactly ("Agent" is not "agent").
class WorkflowNodeKind {
 public:
  static constexpr std::string_view Agent = "agent";
  static constexpr std::string_view Tool = "tool";
  static constexpr std::string_view Condition = "condition";
  static constexpr std::string_view Approval = "approval";
  static constexpr std::string_view FanOut = "fanOut";
  static constexpr std::string_view FanIn = "fanIn";
  static constexpr std::string_view SetVariable = "setVariable";
  static constexpr std::string_view SubWorkflow = "subWorkflow";
  static constexpr std::string_view Output = "output";

  // In the order above.
  static std::span<const WorkflowNodeType> All();
  // The type of that kind name, or null.
  static const WorkflowNodeType* Find(std::string_view kind);
  // Condition and fan-out: they route what reaches them rather than run. False for an unknown kind.
  static bool IsRouting(std::string_view kind);
};

}  // namespace modules::chat
