#pragma once

#include <string>

#include "application/relay/RelayRecords.h"
#include "base/CancellationToken.h"
#include "base/Task.h"

namespace application {

// Carries one relay call to the install and brings back its reply.
class IRelayTransport {
 public:
  virtual ~IRelayTransport() = default;
  virtual base::Task<RelayReply> SendAsync(RelayCall call, base::CancellationToken cancellation) = 0;
  // How sentences name the other end: "The install at <authority>", or "The install".
  virtual std::string InstallName() const { return "The install"; }
  // Ends the transport's connections: calls in flight fail, later ones are refused. Nothing by default.
  virtual void Close() {}
};

}  // namespace application
