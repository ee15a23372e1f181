/*
 * Implements the message log reads on top of a relay client. The listing, the attempts and the
 * report share one RelayPort, built from the client at construction and the only state kept.
 */
#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/communications/contracts/IMessageStore.h"

namespace modules::communications {

class MessageStoreRelayClient final : public IMessageStore {
 public:
  explicit MessageStoreRelayClient(std::shared_ptr<application::RelayClient> relay);

  // None of the overrides repeats the interface's default token: through IMessageStore it may be
  // left out, through this class it must be given.
  base::Task<base::wire::List<Message>> ListAsync(MessageQuery query,
                                                  base::CancellationToken cancellation) override;
  base::Task<base::wire::List<Attempt>> AttemptsAsync(std::string messageId,
                                                      base::CancellationToken cancellation) override;
  base::Task<base::wire::List<ModuleReport>> ReportAsync(base::DateTimeOffset since,
                                                         base::CancellationToken cancellation) override;

 private:
  application::RelayPort port_;
};

}  // namespace modules::communications
