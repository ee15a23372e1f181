#pragma once

#include <string>

namespace modules::chat {

// What the workflow validator asks its host about the things a workflow refers to.
class IWorkflowReferenceResolver {
 public:
  virtual ~IWorkflowReferenceResolver() = default;
  // A stored agent with that id that may be used.
  virtual bool AgentExists(const std::string& agentId) const = 0;
  // Another stored workflow with that id.
  virtual bool WorkflowExists(const std::string& workflowId) const = 0;
  // Whether a tool step's tool may be called under the person's current tool settings.
  virtual bool ToolEnabled(const std::string& toolName) const = 0;
};

}  // namespace modules::chat
