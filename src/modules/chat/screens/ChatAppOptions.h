#pragma once

#include <optional>
#include <string>
#include <vector>

#include "modules/chat/agents/EndpointTrust.h"

namespace modules::chat {

// What the host tells the chat module when it composes it.
struct ChatAppOptions {
  // The module's own arguments; the host passes none.
  std::vector<std::string> Args;
  // The host's data directory; null without "--data-dir".
  std::optional<std::string> DataDir;
  // The host's "--allow-remote"; unset leaves the choice to whether a data directory was given.
  std::optional<bool> AllowRemote;
  std::optional<std::string> LudrinBaseUrl;
  // Where workflow agents run; the host passes none.
  std::optional<ModelEndpoint> AgentEndpoint;

  // A profile of its own (a data directory) keeps to its local store unless remote was asked for.
  bool RemoteEnabled() const { return AllowRemote ? *AllowRemote : !DataDir.has_value(); }

  // The chat folder: the data directory itself when given (beside the host's files), else
  // "<home>/.tirsane/chat".
  static std::string ChatDirFor(const std::optional<std::string>& dataDir);

  bool operator==(const ChatAppOptions&) const = default;
  std::string ToString() const;
};

}  // namespace modules::chat
