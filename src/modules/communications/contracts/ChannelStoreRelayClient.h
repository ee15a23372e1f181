/*
 * Offers the channel listing port on top of a relay: the constructor takes a shared RelayClient,
 * and the RelayPort member is the only state the class keeps.
 */
#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/communications/contracts/IChannelStore.h"

namespace modules::communications {

class ChannelStoreRelayClient final : public IChannelStore {
 public:
  explicit ChannelStoreRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<base::wire::List<Channel>> ListAsync(base::CancellationToken cancellation) override;

 private:
  application::RelayPort port_;
};

}  // namespace modules::communications
