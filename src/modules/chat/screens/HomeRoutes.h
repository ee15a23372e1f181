#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/Task.h"
#include "modules/chat/screens/settings/ChatSettingsCategory.h"

namespace modules::chat {

struct ChatAgentData;

// Where the home page's links and buttons lead, filled by the composition root.
struct HomeRoutes {
  std::function<void()> ShowChats;
  std::function<void()> FocusChatList;
  std::function<void()> ShowRuns;
  std::function<void()> ShowProjects;
  std::function<void()> ShowAgents;
  // On that category when one is given.
  std::function<void(std::optional<ChatSettingsCategory>)> ShowSettings;
  // None: a new agent.
  std::function<void(std::optional<std::string>)> OpenAgentEditor;
  // None clears the conversation's agent.
  std::function<void(std::shared_ptr<const ChatAgentData>)> SelectAgent;
  // Ends once the scoped project's memory is on the panes; faulted when it could not be read. None: there
  // is nothing to wait for.
  std::function<base::Task<>()> ProjectContext;
  // Drops the cached connection to the remote chat store so that the next use opens it again.
  std::function<void()> ForgetRemote;
};

}  // namespace modules::chat
