#pragma once

#include <string>
#include <vector>

#include "application/agents/AgentToolDescriptor.h"

namespace application {

// A module's contribution to the chat agents' tools, registered in the service collection as one of
// many (TryAddEnumerable). The agent runtime reads Available once, when it assembles its catalogue.
class IAgentToolSource {
 public:
  virtual ~IAgentToolSource() = default;

  // The module's key ("monitor"); agents list the modules they may use by it.
  virtual const std::string& ModuleId() const = 0;
  // A short lower-case phrase naming what the tools cover.
  virtual const std::string& Scope() const = 0;
  virtual bool Available() const = 0;
  // The tools in the order the module offers them.
  virtual const std::vector<AgentToolDescriptor>& Tools() const = 0;
};

}  // namespace application
