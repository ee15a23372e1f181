/*
 * Fetches the channel list over a relay: the operation constant names the remote method, and a
 * shared type table describes the list it answers with. No fault mapping is given to the port
 * here.
 */
#include "modules/communications/contracts/ChannelStoreRelayClient.h"

#include "modules/communications/contracts/ChannelConnection.h"
#include "modules/communications/contracts/RelayTypes.h"

namespace modules::communications {
namespace {

constexpr application::RelayOperation ListChannels{CommunicationsModule, "IChannelStore", "ListAsync",
                                                   "ae99646543fa3e61"};

using ChannelStoreTypes = RelayTypes<base::wire::List<Channel>, std::string, Channel, ChannelConnection>;

const ChannelStoreTypes& ChannelStoreTypesOnce() {
  static const ChannelStoreTypes types;
  return types;
}

}  // namespace

ChannelStoreRelayClient::ChannelStoreRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay)) {}

base::Task<base::wire::List<Channel>> ChannelStoreRelayClient::ListAsync(
    base::CancellationToken cancellation) {
  // The operation takes no arguments, so only the answer's type is looked up; it must be among the
  // types listed in ChannelStoreTypes.
  return port_.Invoke(ListChannels, ChannelStoreTypesOnce().Of<base::wire::List<Channel>>(),
                      std::move(cancellation));
}

}  // namespace modules::communications
