#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/communications/contracts/IReplyStore.h"

namespace modules::communications {

// Holds the relay so the port is composed like the others; it has no operations to call.
class ReplyStoreRelayClient final : public IReplyStore {
 public:
  explicit ReplyStoreRelayClient(std::shared_ptr<application::RelayClient> relay);

 private:
  application::RelayPort port_;
};

}  // namespace modules::communications
