#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/accounting/contracts/ports/IContactQueries.h"

namespace modules::accounting {

// IContactQueries over the relay: one relay call per operation.
class ContactQueriesRelayClient final : public IContactQueries {
 public:
  // A missing relay client throws ArgumentNullException naming "relay".
  explicit ContactQueriesRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<base::wire::RecordList<Contact>> RosterAsync(base::wire::NullableText query, PartyShown shown,
                                                          base::CancellationToken cancellation = {}) override;
  base::Task<std::optional<ContactDetail>> OpenAsync(base::wire::NullableText id,
                                                     base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<ContactDetail>> ForOrganizationAsync(
      base::wire::NullableText organizationId, base::CancellationToken cancellation = {}) override;

 private:
  application::RelayPort port_;
};

}  // namespace modules::accounting
