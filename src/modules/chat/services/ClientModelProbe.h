#pragma once

#include <memory>

#include "modules/chat/contracts/ModelClient.h"

namespace modules::chat {

// Lists models through a client made by the factory. Without a factory nothing can be reached, and the
// probe says so rather than answering an empty list that would read as a reachable server.
class ClientModelProbe final : public IModelProbe {
 public:
  static constexpr const char* NoClientMessage = "This build has no model client configured.";

  explicit ClientModelProbe(std::shared_ptr<IModelClientFactory> factory = nullptr);

  // Without a factory: NotSupportedException with NoClientMessage. A client failure passes on.
  base::Task<ModelNames> ListModelsAsync(ProviderAccount account, std::optional<std::string> apiKey,
                                         base::CancellationToken cancellation) override;

 private:
  std::shared_ptr<IModelClientFactory> factory_;
};

}  // namespace modules::chat
