/*
 * Wraps a ready-made function as a tool under the function's own name and description, and renders
 * a tool as text.
 */
#include "application/agents/AgentTool.h"

#include "base/Exceptions.h"
#include "base/RecordText.h"

namespace application {

AgentTool AgentTool::FromFunction(std::shared_ptr<const AgentToolFunction> function,
                                  std::optional<std::string> approvalQuestion) {
  base::ThrowIfNull(function, "function");
  AgentTool tool;
  tool.Name = function->Name();
  tool.Description = function->Description();
  tool.ApprovalQuestion = std::move(approvalQuestion);
  // Moved last, because the name and description above are read through this pointer.
  tool.Function = std::move(function);
  return tool;
}

// Absent parts print as empty text, so a missing approval question and an empty one look the same
// here.
std::string AgentTool::ToString() const {
  return base::RecordText("AgentTool")
      .Add("Name", Name)
      .Add("Description", Description)
      .Add("Implementation", Implementation ? Implementation->ToString() : std::string())
      .Add("ApprovalQuestion", ApprovalQuestion.value_or(std::string()))
      .Add("Function", Function ? Function->ToString() : std::string())
      .Build();
}

}  // namespace application
