#pragma once

#include <memory>
#include <optional>
#include <string>

#include "application/agents/AgentToolFunction.h"

namespace application {

// One tool a module contributes to the chat agents. Names are lower snake_case and unique across
// every source and the built-in grants. Risk is "read-only", "rw" or "network"; only "read-only" is
// acted on by the tool policy. A set ApprovalQuestion makes the user approve every call.
struct AgentToolDescriptor {
  std::string Name;
  std::string Description;
  std::string Risk;
  std::shared_ptr<const AgentToolFunction> Implementation;
  std::optional<std::string> ApprovalQuestion;
  bool DefaultEnabled = false;

  // Implementations compare by identity: the same function object, or both missing.
  bool operator==(const AgentToolDescriptor&) const = default;
  // "AgentToolDescriptor { Name = list_faults, ..., Implementation = list_faults(app?, minLevel?), ... }".
  std::string ToString() const;
};

}  // namespace application
