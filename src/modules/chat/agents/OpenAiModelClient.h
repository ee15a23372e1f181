#pragma once

#include <memory>
#include <optional>
#include <string>

#include "modules/chat/contracts/ModelClient.h"

namespace modules::chat {

class OpenAiChatClient;

// A provider account's server as the plain chat talks to it: the request's model, its messages, no
// tools; text as it arrives, then the finish reason ("stop" when the server gave none).
class OpenAiModelClient final : public IModelClient {
 public:
  explicit OpenAiModelClient(std::shared_ptr<OpenAiChatClient> client);

  base::AsyncGenerator<ChatDelta> StreamAsync(ChatRequest request,
                                              base::CancellationToken cancellation) override;
  base::Task<ModelNames> ListModelsAsync(base::CancellationToken cancellation) override;

 private:
  std::shared_ptr<OpenAiChatClient> client_;
};

// Makes the client of an account from its base address and key (no Authorization header without a
// key). Certificates are verified as usual: accounts carry no pin.
class OpenAiModelClientFactory final : public IModelClientFactory {
 public:
  std::shared_ptr<IModelClient> Create(const ProviderAccount& account,
                                       const std::optional<std::string>& apiKey) override;
};

}  // namespace modules::chat
