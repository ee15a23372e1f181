/*
 * Keeps the relay store that OpenStore hands out; refusing null in the constructor is what makes
 * that result never null.
 */
#include "modules/chat/contracts/RelayChatRemote.h"

#include "base/Exceptions.h"

namespace modules::chat {

RelayChatRemote::RelayChatRemote(std::shared_ptr<ChatStoreRelayClient> store) : store_(std::move(store)) {
  if (!store_) throw base::ArgumentNullException("store");
}

base::Task<std::vector<RagHit>> RelayChatRemote::RetrieveAsync(std::string, base::CancellationToken) {
  co_return std::vector<RagHit>{};
}

}  // namespace modules::chat
