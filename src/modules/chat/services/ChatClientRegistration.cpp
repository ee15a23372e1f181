/*
 * Wraps a relay client in a chat store client and that in a chat remote, then registers this one
 * ready-made instance as the IChatRemote singleton, built at registration rather than on first
 * use.
 */
#include "modules/chat/services/ChatClientRegistration.h"

#include "modules/chat/contracts/ChatStoreRelayClient.h"
#include "modules/chat/contracts/RelayChatRemote.h"

namespace modules::chat {

base::ServiceCollection& ChatClientRegistration::AddChatClient(
    base::ServiceCollection& services, std::shared_ptr<application::RelayClient> relay) {
  if (!relay) throw base::ArgumentNullException("relay");
  auto remote = std::make_shared<RelayChatRemote>(std::make_shared<ChatStoreRelayClient>(std::move(relay)));
  return services.AddSingleton<IChatRemote>(std::move(remote));
}

}  // namespace modules::chat
