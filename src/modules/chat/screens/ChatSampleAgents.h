#pragma once

#include <memory>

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

  static base::Task<> EnsureAsync(std::shared_ptr<IChatStore> store, std::shared_ptr<AgentService> agents,
                                  base::DateTime now);
};

}  // namespace modules::chat
