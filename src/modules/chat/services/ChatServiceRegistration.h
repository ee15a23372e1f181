#pragma once

#include "base/ServiceCollection.h"

namespace modules::chat {

class ChatServiceRegistration {
 public:
  // The chat application services, each only when the collection has none of its type yet, so a host
  // may put its own first. They need the chat store, the Ludrin sync and the model probe registered by
  // the time they are first asked for.
  static base::ServiceCollection& AddChatServices(base::ServiceCollection& services);
};

}  // namespace modules::chat
