/*
 * Builds a streaming chat client from an endpoint's trust rule, address and key, then binds one
 * model name to it so that callers pass only messages and tools.
 */
#include "modules/chat/agents/AgentChatClient.h"

#include <utility>

#include "base/Exceptions.h"
#include "base/http/CurlHttpHandler.h"
#include "modules/chat/agents/OpenAiChatClient.h"

namespace modules::chat {
namespace {

class BoundClient final : public IAgentChatClient {
 public:
  BoundClient(std::shared_ptr<OpenAiChatClient> client, std::string model)
      : client_(std::move(client)), model_(std::move(model)) {}

  base::AsyncGenerator<AiUpdate> StreamAsync(std::vector<AiMessage> messages, std::vector<AiToolSpec> tools,
                                             base::CancellationToken token) override {
    // The model name is passed without a move because the same client is streamed again for later
    // rounds.
    return client_->StreamAsync(model_, std::move(messages), std::move(tools), std::move(token));
  }

 private:
  std::shared_ptr<OpenAiChatClient> client_;
  std::string model_;
};

}  // namespace

std::shared_ptr<OpenAiChatClient> OpenAiAgentChatClients::MakeClient(const ModelEndpoint& endpoint) {
  base::http::CurlHttpHandler::Options options;
  // The trust value is captured by copy, since the handler keeps this callback after the endpoint
  // reference is gone. An empty certificate span becomes nullopt, so validation sees "no
  // certificate" instead of one of zero length.
  options.ServerCertificate = [trust = endpoint.Trust](std::span<const unsigned char> der, bool chainValid) {
    std::optional<std::span<const unsigned char>> certificate;
    if (!der.empty()) certificate = der;
    return OpenAiChatClient::ValidateCertificate(trust, certificate, chainValid);
  };
  auto handler = std::make_shared<base::http::CurlHttpHandler>(std::move(options));
  // A key that is present but empty counts as missing, so both cases send the placeholder.
  std::string key = endpoint.ApiKey && !endpoint.ApiKey->empty() ? *endpoint.ApiKey : PlaceholderKey;
  return std::make_shared<OpenAiChatClient>(endpoint.BaseUrl, std::move(key), std::move(handler));
}

std::shared_ptr<IAgentChatClient> OpenAiAgentChatClients::Create(const std::optional<ModelEndpoint>& endpoint,
                                                                 const std::string& model) {
  if (!endpoint) throw base::ArgumentNullException("endpoint");
  return std::make_shared<BoundClient>(MakeClient(*endpoint), model);
}

}  // namespace modules::chat
