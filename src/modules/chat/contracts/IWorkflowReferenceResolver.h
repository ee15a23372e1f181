#pragma once

#include <string>

namespace modules::chat {

// What the workflow validator asks its host about the things a workflow refers to.
class IWorkflowReferenceResolver {
 public:
  virtual ~IWorkflowReferenceResolver() = default;
  virtual bool AgentExists(const std::string& agentId) const = 0;
  virtual bool WorkflowExists(const std::string& workflowId) const = 0;
  // Whether a tool step's tool would be mounted.
  virtual bool ToolMounted(const std::string& toolName) const = 0;
};

}  // namespace modules::chat
