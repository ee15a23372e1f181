/*
 * Declares the client that carries the acknowledge and resolve commands over a relay port. Both
 * take the wanted state as a flag, so the same call sets a mark or clears it.
 */
#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/monitor/contracts/IFaultCommands.h"

namespace modules::monitor {

// IFaultCommands over the relay. Declares no fault of its own.
class FaultCommandsRelayClient final : public IFaultCommands {
 public:
  explicit FaultCommandsRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<> SetAcknowledgedAsync(std::string fingerprint, bool acknowledged,
                                    base::CancellationToken cancellation) override;
  base::Task<> SetResolvedAsync(std::string fingerprint, bool resolved,
                                base::CancellationToken cancellation) override;

 private:
  // Defined in the .cpp, which keeps the JSON type headers out of this one.
  struct Types;
  static const Types& Resolved();

  application::RelayPort port_;
};

}  // namespace modules::monitor
