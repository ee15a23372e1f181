#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "modules/chat/agents/AgentChatClient.h"

namespace modules::chat::test {

// Agent chat clients that answer every run with their model and the first message they were sent (the
// agent's instructions), so a test reads back what an agent was made with.
class EchoAgentClients final : public IAgentChatClientFactory {
 public:
  class Client final : public IAgentChatClient {
   public:
    explicit Client(std::string model) : model_(std::move(model)) {}
    base::AsyncGenerator<AiUpdate> StreamAsync(std::vector<AiMessage> messages, std::vector<AiToolSpec>,
                                               base::CancellationToken) override {
      AiUpdate update;
      update.Text = model_ + " | " + (messages.empty() ? std::string() : messages.front().Text());
      update.FinishReason = "stop";
      co_yield update;
    }

   private:
    std::string model_;
  };

  std::shared_ptr<IAgentChatClient> Create(const std::optional<ModelEndpoint>&,
                                           const std::string& model) override {
    return std::make_shared<Client>(model);
  }
};

}  // namespace modules::chat::test
