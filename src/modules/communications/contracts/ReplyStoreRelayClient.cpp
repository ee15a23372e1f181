/*
 * Moves the relay client into the port it holds; adds no calls.
 */
#include "modules/communications/contracts/ReplyStoreRelayClient.h"

namespace modules::communications {

ReplyStoreRelayClient::ReplyStoreRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay)) {}

}  // namespace modules::communications
