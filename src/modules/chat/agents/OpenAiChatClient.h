#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/AsyncGenerator.h"
#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/http/HttpMessageHandler.h"
#include "modules/chat/agents/AiMessage.h"
#include "modules/chat/agents/EndpointTrust.h"

namespace modules::chat {

// Speaks the OpenAI chat-completions protocol to one server: a streamed reply read as Server-Sent
// Events ("data: " lines up to "[DONE]"), the non-streamed reply, and the model list. The key goes in
// an "Authorization: Bearer" header when there is one. A non-2xx answer fails with
// HttpRequestException naming the status and the server's "error.message" when it sent one; cancelling
// aborts the transfer.
class OpenAiChatClient {
 public:
  // `baseUrl` is absolute ("http://localhost:11434/v1"); FormatException otherwise.
  OpenAiChatClient(std::string baseUrl, std::optional<std::string> apiKey,
                   std::shared_ptr<base::http::HttpMessageHandler> handler);

  const std::string& BaseUrl() const { return baseUrl_; }

  // Text as it arrives; one last update with the finish reason and the tool calls, whose fragments are
  // joined per index.
  base::AsyncGenerator<AiUpdate> StreamAsync(std::string model, std::vector<AiMessage> messages,
                                             std::vector<AiToolSpec> tools, base::CancellationToken token);
  // The whole reply at once ("stream": false).
  base::Task<AiUpdate> CompleteAsync(std::string model, std::vector<AiMessage> messages,
                                     std::vector<AiToolSpec> tools, base::CancellationToken token);
  base::Task<std::vector<std::string>> ListModelsAsync(base::CancellationToken token);

  // Whether a TLS connection may go on: when the chain is valid; otherwise when a certificate was
  // presented and its SHA-256 equals the trust's pin (":" removed, any letter case).
  static bool ValidateCertificate(const std::optional<EndpointTrust>& trust,
                                  std::optional<std::span<const unsigned char>> certificate, bool chainValid);

  // The request body (exposed for the wire tests).
  static std::string RequestBody(const std::string& model, const std::vector<AiMessage>& messages,
                                 const std::vector<AiToolSpec>& tools, bool stream);

 private:
  base::http::HttpRequestMessage Request(std::string method, const std::string& path, std::string body) const;

  std::string baseUrl_;
  std::optional<std::string> apiKey_;
  std::shared_ptr<base::http::HttpMessageHandler> handler_;
};

}  // namespace modules::chat
