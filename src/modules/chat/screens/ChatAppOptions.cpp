/*
 * Resolves the chat folder from the host's options and prints those options as one line of text.
 */
#include "modules/chat/screens/ChatAppOptions.h"

#include <filesystem>

#include "base/Environment.h"

namespace modules::chat {

std::string ChatAppOptions::ChatDirFor(const std::optional<std::string>& dataDir) {
  if (dataDir) return *dataDir;
  return (std::filesystem::path(base::Environment::UserProfileDirectory()) / ".tirsane" / "chat").string();
}

// Unset options print as nothing after the equals sign, while RemoteEnabled prints the resolved
// choice: with no option set, AllowRemote is blank and RemoteEnabled is True.
std::string ChatAppOptions::ToString() const {
  // The argument list prints as its type, not element by element.
  return "ChatAppOptions { Args = List<string>, DataDir = " + DataDir.value_or("") +
         ", AllowRemote = " + (AllowRemote ? (*AllowRemote ? "True" : "False") : "") +
         ", LudrinBaseUrl = " + LudrinBaseUrl.value_or("") +
         ", AgentEndpoint = " + (AgentEndpoint ? AgentEndpoint->ToString() : "") +
         ", RemoteEnabled = " + (RemoteEnabled() ? "True" : "False") + " }";
}

}  // namespace modules::chat
