#pragma once

#include <memory>

namespace modules::chat {

struct ChatCompositionState;

// How the composition fills and answers the Data & sync and Advanced categories and the settings JSON
// view: each edit replaces the settings with an edited copy and saves it without waiting.
class ChatDataAdvancedWiring {
 public:
  static void Bind(const std::shared_ptr<ChatCompositionState>& state);
};

}  // namespace modules::chat
