#pragma once

#include <memory>
#include <string>

namespace application {
class RelayClient;
}

namespace host {

// The relay of an application without a data source, and why it has none. Its calls all fail as
// unreachable, so pages show a sentence instead of failing for want of a port.
struct OfflineRelay {
  std::shared_ptr<application::RelayClient> Relay;
  std::string Reason;

  // The relay compares by identity.
  bool operator==(const OfflineRelay&) const = default;
  std::string ToString() const;
};

}  // namespace host
