#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "modules/communications/contracts/IMessageStore.h"
#include "modules/communications/contracts/PortRelay.h"

namespace modules::communications {

class MessageStoreRelayClient final : public IMessageStore {
 public:
  explicit MessageStoreRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<base::wire::List<Message>> ListAsync(MessageQuery query,
                                                  base::CancellationToken cancellation) override;
  base::Task<base::wire::List<Attempt>> AttemptsAsync(std::string messageId,
                                                      base::CancellationToken cancellation) override;
  base::Task<base::wire::List<ModuleReport>> ReportAsync(base::DateTimeOffset since,
                                                         base::CancellationToken cancellation) override;

 private:
  PortRelay port_;
};

}  // namespace modules::communications
