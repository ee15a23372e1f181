/*
 * Moves the client and mapper into members, then null-checks the member, because the moved-from
 * parameter is already empty.
 */
#include "application/relay/RelayPort.h"

#include "base/Exceptions.h"

namespace application {

RelayPort::RelayPort(std::shared_ptr<RelayClient> relay, RelayClient::DeclaredMapper declared)
    : relay_(std::move(relay)), declared_(std::move(declared)) {
  if (!relay_) throw base::ArgumentNullException("relay");
}

}  // namespace application
