#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/datafactory/contracts/INotebookStore.h"

namespace modules::datafactory {

// INotebookStore over the relay: one relay call per operation.
class NotebookStoreRelayClient final : public INotebookStore {
 public:
  // A missing relay client throws ArgumentNullException naming "relay".
  explicit NotebookStoreRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<base::wire::List<NotebookSummary>> ListAsync(base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::List<NotebookSnippet>> SnippetsAsync(
      base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::List<std::string>> ConnectionsAsync(
      base::CancellationToken cancellation = {}) override;

 private:
  application::RelayPort port_;
};

}  // namespace modules::datafactory
