#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/DateTime.h"
#include "base/Regex.h"
#include "modules/chat/contracts/ChatAgentData.h"
#include "modules/chat/contracts/ChatToolGrant.h"

namespace modules::chat {

// Naming and making the copy of an agent.
class AgentDuplicate {
 public:
  // " (copy)" or " (copy 3)" closing a name, in any letter case, with white space and digits of any
  // script.
  static const base::Regex& CopySuffix();
  // The name trimmed and without its copy suffix.
  static std::string BaseName(std::string_view name);
  // The base name followed by " (copy)", or by " (copy n)" with the smallest n from 2 that no existing
  // name takes (names compare trimmed, ignoring case); "Agent" when the name is blank.
  static std::string CopyName(std::string_view name, std::span<const std::string> existingNames);
  // The source under a new id and name, created now; its grants refitted to its scope.
  static ChatAgentData Of(const ChatAgentData& source, std::span<const std::string> existingNames,
                          std::string newId, base::DateTime now, std::span<const ChatToolGrant> contributed);
};

}  // namespace modules::chat
