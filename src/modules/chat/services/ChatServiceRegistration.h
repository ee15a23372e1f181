#pragma once

#include <filesystem>
#include <optional>

#include "base/ServiceCollection.h"

namespace modules::chat {

class ChatServiceRegistration {
 public:
  // The chat application services, each only when the collection has none of its type yet, so a host
  // may put its own first. They need the chat store, the Ludrin sync and the model probe registered by
  // the time they are first asked for. The model connection is the OpenAI-compatible one (the model
  // client factory, the model probe over it and the agents' chat client factory); with a key folder the
  // API keys are kept there, owner-only, and otherwise not at all.
  static base::ServiceCollection& AddChatServices(
      base::ServiceCollection& services, std::optional<std::filesystem::path> keyFolder = std::nullopt);
};

}  // namespace modules::chat
