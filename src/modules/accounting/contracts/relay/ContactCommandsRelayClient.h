#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/accounting/contracts/ports/IContactCommands.h"

namespace modules::accounting {

// IContactCommands over the relay: one relay call per operation.
class ContactCommandsRelayClient final : public IContactCommands {
 public:
  // A missing relay client throws ArgumentNullException naming "relay".
  explicit ContactCommandsRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<std::optional<ContactOutcome>> SaveAsync(std::optional<Contact> contact,
                                                      base::wire::RecordList<ContactLink> links,
                                                      base::CancellationToken cancellation = {}) override;
  base::Task<> ArchiveAsync(base::wire::NullableText id, base::CancellationToken cancellation = {}) override;

 private:
  application::RelayPort port_;
};

}  // namespace modules::accounting
