#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/monitor/contracts/IFaultIngest.h"

namespace modules::monitor {

// IFaultIngest over the relay; the install's refusal arrives as FaultRefusedException.
class FaultIngestRelayClient final : public IFaultIngest {
 public:
  explicit FaultIngestRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<> IngestAsync(Fault fault, base::CancellationToken cancellation) override;

 private:
  struct Types;
  static const Types& Resolved();

  application::RelayPort port_;
};

}  // namespace modules::monitor
