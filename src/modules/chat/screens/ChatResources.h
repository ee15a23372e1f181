#pragma once

namespace markup {
class ResourceIndex;
}

namespace modules::chat {

// The documents the chat screens carry inside the program, by name ("Chat.Workflows.<file name>"), made
// at build time from src/modules/chat/screens/workflows.
class ChatResources {
 public:
  static const markup::ResourceIndex& Embedded();
};

}  // namespace modules::chat
