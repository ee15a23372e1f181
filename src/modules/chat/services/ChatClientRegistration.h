#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "base/ServiceCollection.h"

namespace modules::chat {

class ChatClientRegistration {
 public:
  // The install's chat store over `relay` as the chat module's remote. A missing relay client throws
  // ArgumentNullException naming "relay" and registers nothing.
  static base::ServiceCollection& AddChatClient(base::ServiceCollection& services,
                                                std::shared_ptr<application::RelayClient> relay);
};

}  // namespace modules::chat
