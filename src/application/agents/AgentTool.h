#pragma once

#include <memory>
#include <optional>
#include <string>

#include "application/agents/AgentToolFunction.h"

namespace application {

// One callable tool as the agent chat receives it. When Function is set it is offered as it stands
// and Implementation is ignored.
struct AgentTool {
  std::string Name;
  std::string Description;
  std::shared_ptr<const AgentToolFunction> Implementation;
  std::optional<std::string> ApprovalQuestion;
  std::shared_ptr<const AgentToolFunction> Function;

  // Wraps a ready-made function: its name and description, no implementation of its own. Without a
  // question the tool never asks.
  static AgentTool FromFunction(std::shared_ptr<const AgentToolFunction> function,
                                std::optional<std::string> approvalQuestion = std::nullopt);

  // Functions compare by identity.
  bool operator==(const AgentTool&) const = default;
  std::string ToString() const;
};

}  // namespace application
