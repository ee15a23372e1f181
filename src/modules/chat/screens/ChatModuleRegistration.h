#pragma once

#include <memory>

#include "base/ServiceCollection.h"

namespace modules::chat {

struct ChatAppOptions;

// Puts the chat module into a host's collection. Every registration is a try-add, so whatever a host
// registered first is kept.
class ChatModuleRegistration {
 public:
  // The options, the chat core and the hosted module (one instance, whether asked for as itself or
  // among the hosted modules). Refuses null arguments.
  static base::ServiceCollection& AddChatModule(base::ServiceCollection* services,
                                                std::shared_ptr<const ChatAppOptions> options);
  // The local chat store, the remote sync, the Ludrin sync, the tool assembly and the chat services.
  static base::ServiceCollection& AddChatCore(base::ServiceCollection& services);
};

}  // namespace modules::chat
