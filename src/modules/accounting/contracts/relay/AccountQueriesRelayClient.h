#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/accounting/contracts/ports/IAccountQueries.h"

namespace modules::accounting {

// IAccountQueries over the relay: one relay call per operation.
class AccountQueriesRelayClient final : public IAccountQueries {
 public:
  // A missing relay client throws ArgumentNullException naming "relay".
  explicit AccountQueriesRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<base::wire::List<std::shared_ptr<AccountTreeNode>>> TreeAsync(
      AccountFilter filter, base::wire::NullableText query,
      base::CancellationToken cancellation = {}) override;

 private:
  application::RelayPort port_;
};

}  // namespace modules::accounting
