#pragma once

#include "modules/chat/contracts/ChatStoreRelayClient.h"
#include "modules/chat/contracts/IChatRemote.h"

namespace modules::chat {

// The install as the chat's remote: its relay store, and no passages (the relay port retrieves none).
class RelayChatRemote : public IChatRemote {
 public:
  explicit RelayChatRemote(std::shared_ptr<ChatStoreRelayClient> store);

  // The same store every time; never null.
  std::shared_ptr<IChatStore> OpenStore() override { return store_; }
  // An empty list at once, whatever the token; nothing is sent.
  base::Task<std::vector<RagHit>> RetrieveAsync(std::string query,
                                                base::CancellationToken cancellation) override;

 private:
  std::shared_ptr<ChatStoreRelayClient> store_;
};

}  // namespace modules::chat
