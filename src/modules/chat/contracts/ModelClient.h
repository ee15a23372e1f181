#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/AsyncGenerator.h"
#include "base/CancellationToken.h"
#include "base/Task.h"
#include "modules/chat/contracts/ChatDelta.h"
#include "modules/chat/contracts/ChatRequest.h"
#include "modules/chat/contracts/ProviderAccount.h"

namespace modules::chat {

using ModelNames = std::vector<std::string>;

// A connection to one model server; released when the last owner lets go.
class IModelClient {
 public:
  virtual ~IModelClient() = default;
  // The reply to a request as it arrives, ending with a delta that carries the finish reason.
  virtual base::AsyncGenerator<ChatDelta> StreamAsync(ChatRequest request,
                                                      base::CancellationToken cancellation) = 0;
  virtual base::Task<ModelNames> ListModelsAsync(base::CancellationToken cancellation) = 0;
};

// Makes a model client for an account and its API key (nothing when there is none).
class IModelClientFactory {
 public:
  virtual ~IModelClientFactory() = default;
  virtual std::shared_ptr<IModelClient> Create(const ProviderAccount& account,
                                               const std::optional<std::string>& apiKey) = 0;
};

// Lists the models an account's server offers.
class IModelProbe {
 public:
  virtual ~IModelProbe() = default;
  virtual base::Task<ModelNames> ListModelsAsync(ProviderAccount account, std::optional<std::string> apiKey,
                                                 base::CancellationToken cancellation) = 0;
};

}  // namespace modules::chat
