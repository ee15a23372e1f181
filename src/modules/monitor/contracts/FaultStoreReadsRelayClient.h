/*
 * Puts the four fault reads of IFaultStoreReads on a RelayPort, so callers holding the interface
 * need not deal with the relay. The constructor takes a share in the RelayClient.
 */
#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/monitor/contracts/IFaultStoreReads.h"

namespace modules::monitor {

// IFaultStoreReads over the relay. Declares no fault of its own: a refusal is the relay's exception.
class FaultStoreReadsRelayClient final : public IFaultStoreReads {
 public:
  explicit FaultStoreReadsRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<FaultGroupList> GroupsAsync(FaultQuery query, base::CancellationToken cancellation) override;
  base::Task<FaultList> OccurrencesAsync(std::string fingerprint, std::int32_t take,
                                         base::CancellationToken cancellation) override;
  base::Task<TextList> AppsAsync(base::CancellationToken cancellation) override;
  base::Task<FaultCounts> CountsAsync(FaultCountsQuery query, base::CancellationToken cancellation) override;

 private:
  // Only declared here, which keeps its members out of the header.
  struct Types;
  // Static, so one Types serves every client and no call needs its own.
  static const Types& Resolved();

  application::RelayPort port_;
};

}  // namespace modules::monitor
