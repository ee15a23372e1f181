/*
 * Takes over the relay client, port name and declared mapper of a port, and throws when the client
 * is null.
 */
#include "modules/communications/contracts/PortRelay.h"

namespace modules::communications {

PortRelay::PortRelay(std::shared_ptr<application::RelayClient> relay, const char* port,
                     application::RelayClient::DeclaredMapper declared)
    : relay_(std::move(relay)), port_(port), declared_(std::move(declared)) {
  // Checks the member, not the parameter, which the move above has left empty.
  if (!relay_) throw base::ArgumentNullException("relay");
}

}  // namespace modules::communications
