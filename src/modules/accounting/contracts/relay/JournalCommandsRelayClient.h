#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/accounting/contracts/ports/IJournalCommands.h"

namespace modules::accounting {

// IJournalCommands over the relay: one relay call per operation.
class JournalCommandsRelayClient final : public IJournalCommands {
 public:
  // A missing relay client throws ArgumentNullException naming "relay".
  explicit JournalCommandsRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<std::optional<JournalEntry>> ReverseAsync(base::wire::NullableText entryId,
                                                       base::wire::NullableText month, base::DateOnly on,
                                                       base::CancellationToken cancellation = {}) override;

 private:
  application::RelayPort port_;
};

}  // namespace modules::accounting
