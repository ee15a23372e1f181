/*
 * Declares the client that callers can use wherever IMonitoringStoreReads is expected. Its one
 * field is the port, so the class itself keeps no result from one read for the next.
 */
#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/datafactory/contracts/IMonitoringStoreReads.h"

namespace modules::datafactory {

// IMonitoringStoreReads over the relay: one relay call per operation.
class MonitoringStoreReadsRelayClient final : public IMonitoringStoreReads {
 public:
  // A missing relay client throws ArgumentNullException naming "relay".
  explicit MonitoringStoreReadsRelayClient(std::shared_ptr<application::RelayClient> relay);

  // Default arguments follow the static type of the call, so this empty token applies to calls
  // made through this class, while calls through the interface take the default declared there.
  base::Task<base::DateTimeOffset> ClockAsync(base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::List<RunSummary>> RunsAsync(base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::List<DataFreshness>> FreshnessAsync(
      base::CancellationToken cancellation = {}) override;
  base::Task<std::optional<RunSummary>> RunAsync(std::optional<std::string> id,
                                                 base::CancellationToken cancellation = {}) override;

 private:
  application::RelayPort port_;
};

}  // namespace modules::datafactory
