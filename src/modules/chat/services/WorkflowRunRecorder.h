#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "modules/chat/contracts/AgentRunData.h"

namespace modules::chat {

class AgentRunRecorder;

// Records each workflow run as an agent run, so that it shows on the runs page.
class WorkflowRunRecorder {
 public:
  explicit WorkflowRunRecorder(std::shared_ptr<AgentRunRecorder> recorder);

  // A running run carrying the workflow's id, started by hand.
  base::Task<AgentRunData> StartAsync(std::optional<std::string> workflowId, std::optional<std::string> name,
                                      base::CancellationToken cancellation = {});
  // Ends the run Done ("Ran · " and the summary) or Failed.
  base::Task<std::optional<AgentRunData>> EndAsync(bool succeeded, std::optional<std::string> failingTask,
                                                   std::optional<std::string> summary,
                                                   base::CancellationToken cancellation = {});

 private:
  std::shared_ptr<AgentRunRecorder> recorder_;
};

}  // namespace modules::chat
