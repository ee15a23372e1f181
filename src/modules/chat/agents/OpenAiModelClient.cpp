/*
 * Carries a plain chat over the OpenAI protocol client: the request's messages are converted,
 * non-empty text becomes deltas, and one closing delta carries the finish reason. The factory
 * gives each client it creates an HTTP handler of its own. Nothing is caught here, so a failure
 * reaches whoever awaits the stream.
 */
#include "modules/chat/agents/OpenAiModelClient.h"

#include <utility>

#include "base/http/CurlHttpHandler.h"
#include "modules/chat/agents/AgentChat.h"
#include "modules/chat/agents/OpenAiChatClient.h"

namespace modules::chat {

OpenAiModelClient::OpenAiModelClient(std::shared_ptr<OpenAiChatClient> client) : client_(std::move(client)) {}

base::AsyncGenerator<ChatDelta> OpenAiModelClient::StreamAsync(ChatRequest request,
                                                               base::CancellationToken /*cancellation*/) {
  // The token bound to the enumeration is the one obeyed; the parameter is ignored.
  base::CancellationToken stop = co_await base::EnumeratorCancellation;
  std::vector<AiMessage> messages;
  if (request.Messages)
    for (const ChatMessage& message : *request.Messages) messages.push_back(AgentChat::ToAiMessage(message));
  auto updates = client_->StreamAsync(request.Model, std::move(messages), {}, stop);
  std::optional<std::string> finish;
  while (co_await updates.MoveNextAsync()) {
    AiUpdate& update = updates.Current();
    // Held until the stream ends: an update "Hi", then an empty one with "length", give a delta
    // "Hi" and a last one with "length".
    if (update.FinishReason) finish = update.FinishReason;
    if (update.Text.empty()) continue;
    ChatDelta delta;
    delta.TextDelta = std::move(update.Text);
    co_yield delta;
  }
  ChatDelta last;
  last.FinishReason = finish.value_or("stop");
  co_yield last;
}

base::Task<ModelNames> OpenAiModelClient::ListModelsAsync(base::CancellationToken cancellation) {
  return client_->ListModelsAsync(std::move(cancellation));
}

std::shared_ptr<IModelClient> OpenAiModelClientFactory::Create(const ProviderAccount& account,
                                                               const std::optional<std::string>& apiKey) {
  auto handler = std::make_shared<base::http::CurlHttpHandler>();
  // An empty key counts as none, so no Authorization header is sent for it.
  std::optional<std::string> key = apiKey && !apiKey->empty() ? apiKey : std::nullopt;
  return std::make_shared<OpenAiModelClient>(
      std::make_shared<OpenAiChatClient>(account.BaseUrl.value_or(""), std::move(key), std::move(handler)));
}

}  // namespace modules::chat
