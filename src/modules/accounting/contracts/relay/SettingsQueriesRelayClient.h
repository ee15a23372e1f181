#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/accounting/contracts/ports/ISettingsQueries.h"

namespace modules::accounting {

// ISettingsQueries over the relay: one relay call per operation.
class SettingsQueriesRelayClient final : public ISettingsQueries {
 public:
  // A missing relay client throws ArgumentNullException naming "relay".
  explicit SettingsQueriesRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<std::optional<BookSettings>> SettingsAsync(base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<PermissionRow>> PermissionsAsync(
      base::CancellationToken cancellation = {}) override;

 private:
  application::RelayPort port_;
};

}  // namespace modules::accounting
