#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/accounting/contracts/ports/IOrganizationCommands.h"

namespace modules::accounting {

// IOrganizationCommands over the relay: one relay call per operation.
class OrganizationCommandsRelayClient final : public IOrganizationCommands {
 public:
  // A missing relay client throws ArgumentNullException naming "relay".
  explicit OrganizationCommandsRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<std::optional<Organization>> SaveAsync(std::optional<Organization> organization,
                                                    base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::NullableText> ArchiveAsync(base::wire::NullableText organizationId,
                                                    base::CancellationToken cancellation = {}) override;

 private:
  application::RelayPort port_;
};

}  // namespace modules::accounting
