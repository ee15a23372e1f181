#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Task.h"

namespace modules::chat {

class AgentService;
class IChatStore;

// The two agents the sample workflow's agent steps name. A copy of the sample brings them into a profile
// that lacks them, so that it saves and runs as it comes; they name no model and so run on the one the
// pane has chosen. Agents of these ids that the user already has are left as they are.
class ChatSampleAgents {
 public:
  static constexpr const char* ClassifierId = "sample-classifier";
  static constexpr const char* SummariserId = "sample-summariser";

  // The ids of the agents it added. One it cannot write fails the task, and the ones it added before are
  // removed again: nothing is left half-way.
  static base::Task<std::vector<std::string>> EnsureAsync(std::shared_ptr<IChatStore> store,
                                                          std::shared_ptr<AgentService> agents,
                                                          base::DateTime now);
  // Removes the agents EnsureAsync added, when what they were added for was not made after all.
  static base::Task<> RemoveAsync(std::shared_ptr<AgentService> agents, std::vector<std::string> ids);
};

}  // namespace modules::chat
