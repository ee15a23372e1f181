#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/accounting/contracts/ports/IBookAdministration.h"

namespace modules::accounting {

// IBookAdministration over the relay: one relay call per operation.
class BookAdministrationRelayClient final : public IBookAdministration {
 public:
  // A missing relay client throws ArgumentNullException naming "relay".
  explicit BookAdministrationRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<> SetPermissionAsync(base::wire::NullableText action, bool granted,
                                  base::CancellationToken cancellation = {}) override;
  base::Task<> CreateBooksAsync(base::wire::NullableText templateId,
                                base::CancellationToken cancellation = {}) override;

 private:
  application::RelayPort port_;
};

}  // namespace modules::accounting
