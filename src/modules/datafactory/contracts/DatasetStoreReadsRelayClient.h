/*
 * Declares the client through which code holding an IDatasetStoreReads reaches datasets over the
 * relay.
 */
#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/datafactory/contracts/IDatasetStoreReads.h"

namespace modules::datafactory {

// IDatasetStoreReads over the relay: one relay call per operation.
class DatasetStoreReadsRelayClient final : public IDatasetStoreReads {
 public:
  // A missing relay client throws ArgumentNullException naming "relay".
  explicit DatasetStoreReadsRelayClient(std::shared_ptr<application::RelayClient> relay);

  // The default token applies only to calls made through this class; calls through the interface
  // use the interface's own default.
  base::Task<base::wire::List<DatasetSummary>> ListAsync(base::CancellationToken cancellation = {}) override;
  // The id is taken by value and may be empty, as in UsedInAsync.
  base::Task<std::optional<DatasetDetail>> DetailAsync(std::optional<std::string> id,
                                                       base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::List<std::string>> UsedInAsync(std::optional<std::string> id,
                                                        base::CancellationToken cancellation = {}) override;

 private:
  // The only state, set at construction.
  application::RelayPort port_;
};

}  // namespace modules::datafactory
