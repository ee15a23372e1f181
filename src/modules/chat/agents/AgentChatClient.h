#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/AsyncGenerator.h"
#include "base/CancellationToken.h"
#include "modules/chat/agents/AiMessage.h"
#include "modules/chat/agents/EndpointTrust.h"

namespace modules::chat {

class OpenAiChatClient;

// The chat client an agent runs on: one model on one server, streaming.
class IAgentChatClient {
 public:
  virtual ~IAgentChatClient() = default;
  virtual base::AsyncGenerator<AiUpdate> StreamAsync(std::vector<AiMessage> messages,
                                                     std::vector<AiToolSpec> tools,
                                                     base::CancellationToken token) = 0;
};

// Makes the chat client of an endpoint and a model.
class IAgentChatClientFactory {
 public:
  virtual ~IAgentChatClientFactory() = default;
  virtual std::shared_ptr<IAgentChatClient> Create(const std::optional<ModelEndpoint>& endpoint,
                                                   const std::string& model) = 0;
};

// The default factory: an OpenAI-compatible client over a connection of its own, whose TLS handshake
// applies the endpoint's certificate rule (OpenAiChatClient::ValidateCertificate).
class OpenAiAgentChatClients final : public IAgentChatClientFactory {
 public:
  // Sent for an endpoint without a key: servers that need none still expect the header.
  static constexpr const char* PlaceholderKey = "sk-local";

  // ArgumentNullException naming "endpoint" without one; FormatException for a base address that is
  // not absolute.
  std::shared_ptr<IAgentChatClient> Create(const std::optional<ModelEndpoint>& endpoint,
                                           const std::string& model) override;

  // The client itself, for callers that also list models.
  static std::shared_ptr<OpenAiChatClient> MakeClient(const ModelEndpoint& endpoint);
};

}  // namespace modules::chat
