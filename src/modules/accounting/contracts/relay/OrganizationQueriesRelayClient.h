#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/accounting/contracts/ports/IOrganizationQueries.h"

namespace modules::accounting {

// IOrganizationQueries over the relay: one relay call per operation.
class OrganizationQueriesRelayClient final : public IOrganizationQueries {
 public:
  // A missing relay client throws ArgumentNullException naming "relay".
  explicit OrganizationQueriesRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<base::wire::RecordList<Organization>> RosterAsync(
      base::wire::NullableText query, PartyShown shown, base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<Organization>> ByIdsAsync(
      base::wire::List<base::wire::NullableText> ids, base::CancellationToken cancellation = {}) override;

 private:
  application::RelayPort port_;
};

}  // namespace modules::accounting
